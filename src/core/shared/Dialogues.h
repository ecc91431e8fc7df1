#pragma once

#include <QString>
#include <QStringList>

namespace orvane {

// Everything the program asks of the user goes through this interface: the
// application shows real dialogs, tests script the answers. The core never
// opens a window itself.
class IDialogues
{
public:
    enum Reponse { Oui, Non, Annuler };

    virtual ~IDialogues() = default;

    // The program's one message routine: a modal message box.
    virtual void Message(const QString &texte) = 0;
    // Yes/No question; true for Yes.
    virtual bool Confirmer(const QString &texte) = 0;
    // Yes/No/Cancel question.
    virtual Reponse QuestionOuiNonAnnuler(const QString &texte) = 0;
    // Input of one text; false when the user cancels.
    virtual bool SaisirTexte(const QString &titre, const QString &invite, QString &valeur) = 0;
    // File and folder choosers; false when the user cancels. The filter is in
    // Qt's form ("Documents (*.ovr);;Tous les fichiers (*)"); the path in is
    // where the chooser starts.
    virtual bool OuvrirFichier(const QString &titre, const QString &filtre, QString &chemin) = 0;
    virtual bool EnregistrerFichier(const QString &titre, const QString &filtre, QString &chemin) = 0;
    virtual bool ChoisirDossier(const QString &titre, QString &dossier) = 0;
    // Colour as a 0x00BBGGRR value; false when the user cancels.
    virtual bool ChoisirCouleur(quint32 &couleur) = 0;
};

// The dialogs in force; never null (a recording fake until the application
// installs its own). Each call waits with no cursor forced, so that every
// widget of the dialog shows its own, and gives the caller's cursor back
// after.
IDialogues &Dialogues();
// Installs d (not owned); null restores the default.
void DefinirDialogues(IDialogues *d);

// Shorthand for Dialogues().Message(texte).
void MessageAppli(const QString &texte);

// While it lives, the messages shown concern one case, whose name titles
// them (several cases are calculated at once).
class TSujetMessages
{
public:
    explicit TSujetMessages(const QString &sujet);
    ~TSujetMessages();
    TSujetMessages(const TSujetMessages &) = delete;
    TSujetMessages &operator=(const TSujetMessages &) = delete;

private:
    QString FAvant;
};

// The name of the case the messages shown now concern; empty for none.
QString SujetMessages();

} // namespace orvane
