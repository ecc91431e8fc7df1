/*
 * Records each dialog call in public lists and answers it from the front of the matching queue.
 * Once a queue is empty, the answer is cancel, no or Annuler. Every call runs Attendre, where a
 * test's PendantDialogue hook acts while the dialog is up.
 */
#include "shared/DialoguesScript.h"

namespace orvane {

void TDialoguesScript::Message(const QString &texte)
{
    Messages.append(texte);
    Sujets.append(SujetMessages());
    if (PendantMessage)
        PendantMessage(texte);
    Attendre();
}

void TDialoguesScript::Attendre()
{
    if (PendantDialogue)
        PendantDialogue();
}

bool TDialoguesScript::Confirmer(const QString &texte)
{
    Questions.append(texte);
    Attendre();
    return ReponsesConfirmer.isEmpty() ? false : ReponsesConfirmer.takeFirst();
}

IDialogues::Reponse TDialoguesScript::QuestionOuiNonAnnuler(const QString &texte)
{
    Questions.append(texte);
    Attendre();
    return ReponsesQuestion.isEmpty() ? Annuler : ReponsesQuestion.takeFirst();
}

// An empty queue or a null QVariant means cancel and leaves valeur as it was; otherwise valeur
// gets the answer's text.
bool TDialoguesScript::ReponseTexte(QList<QVariant> &file, QString &valeur)
{
    if (file.isEmpty())
        return false;
    const QVariant r = file.takeFirst();
    if (r.isNull())
        return false;
    valeur = r.toString();
    return true;
}

bool TDialoguesScript::SaisirTexte(const QString &titre, const QString &invite, QString &valeur)
{
    Questions.append(invite);
    Attendre();
    return ReponseTexte(ReponsesSaisie, valeur);
}

bool TDialoguesScript::OuvrirFichier(const QString &titre, const QString &filtre, QString &chemin)
{
    Questions.append(titre);
    // The starting path is recorded before the answer may overwrite chemin.
    CheminsProposes.append(chemin);
    Attendre();
    return ReponseTexte(ReponsesFichier, chemin);
}

bool TDialoguesScript::EnregistrerFichier(const QString &titre, const QString &filtre, QString &chemin)
{
    Questions.append(titre);
    CheminsProposes.append(chemin);
    Attendre();
    return ReponseTexte(ReponsesFichier, chemin);
}

bool TDialoguesScript::ChoisirDossier(const QString &titre, QString &dossier)
{
    // Folder choices share ReponsesFichier with both file choosers, so queued answers are used up
    // across all three in call order.
    Questions.append(titre);
    Attendre();
    return ReponseTexte(ReponsesFichier, dossier);
}

bool TDialoguesScript::ChoisirCouleur(quint32 &couleur)
{
    Attendre();
    if (ReponsesCouleur.isEmpty())
        return false;
    const QVariant r = ReponsesCouleur.takeFirst();
    if (r.isNull())
        return false;
    couleur = r.toUInt();
    return true;
}

} // namespace orvane
