#pragma once

#include "shared/Dialogues.h"

#include <QMessageBox>

namespace orvane {

// The dialogs of the running application: Qt's message, input, file, folder
// and colour dialogs, parented to the active window. Installed by main();
// tests keep the scripted ones (a modal loop would block them).
class TDialoguesQt : public IDialogues
{
public:
    void Message(const QString &texte) override;
    bool Confirmer(const QString &texte) override;
    Reponse QuestionOuiNonAnnuler(const QString &texte) override;
    bool SaisirTexte(const QString &titre, const QString &invite, QString &valeur) override;
    bool OuvrirFichier(const QString &titre, const QString &filtre, QString &chemin) override;
    bool EnregistrerFichier(const QString &titre, const QString &filtre, QString &chemin) override;
    bool ChoisirDossier(const QString &titre, QString &dossier) override;
    bool ChoisirCouleur(quint32 &couleur) override;
};

// A message box of the given kind and buttons opened at the mouse, kept on the
// primary screen, showing its own cursor (the arrow) with no cursor forced
// while it shows; returns the button.
QMessageBox::StandardButton MessageAuCurseur(const QString &msg, QMessageBox::Icon type,
                                             QMessageBox::StandardButtons boutons);

// The program's texts break lines with CR (or CR LF); a Qt label wants LF.
QString TexteAffichable(const QString &texte);

} // namespace orvane
