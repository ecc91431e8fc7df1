#pragma once

#include "shared/Dialogues.h"

#include <QList>
#include <QVariant>

#include <functional>

namespace orvane {

// Scripted dialogs for tests and headless runs: records every text shown and
// answers from queues; an empty queue answers "cancel" / "no".
class TDialoguesScript : public IDialogues
{
public:
    QStringList Messages;   // texts of Message, in order
    QStringList Sujets;     // SujetMessages() at each Message
    QStringList Questions;  // texts of every question asked, in order
    QStringList CheminsProposes; // the path each file dialog opened on, in order
    // Runs while a message is up, where a real box runs its own event loop.
    std::function<void(const QString &)> PendantMessage;
    // Runs while any message, question or chooser is up (after
    // PendantMessage): where timers and idle work get their turn.
    std::function<void()> PendantDialogue;

    QList<bool> ReponsesConfirmer;
    QList<Reponse> ReponsesQuestion;
    QList<QVariant> ReponsesSaisie;  // QString, or null QVariant for cancel
    QList<QVariant> ReponsesFichier; // QString path, or null QVariant for cancel
    QList<QVariant> ReponsesCouleur; // quint32, or null QVariant for cancel

    void Message(const QString &texte) override;
    bool Confirmer(const QString &texte) override;
    Reponse QuestionOuiNonAnnuler(const QString &texte) override;
    bool SaisirTexte(const QString &titre, const QString &invite, QString &valeur) override;
    bool OuvrirFichier(const QString &titre, const QString &filtre, QString &chemin) override;
    bool EnregistrerFichier(const QString &titre, const QString &filtre, QString &chemin) override;
    bool ChoisirDossier(const QString &titre, QString &dossier) override;
    bool ChoisirCouleur(quint32 &couleur) override;

private:
    void Attendre();
    bool ReponseTexte(QList<QVariant> &file, QString &valeur);
};

// Installs a script for the lifetime of the object (tests).
class TDialoguesScriptPortee : public TDialoguesScript
{
public:
    TDialoguesScriptPortee() { DefinirDialogues(this); }
    ~TDialoguesScriptPortee() override { DefinirDialogues(nullptr); }
};

} // namespace orvane
