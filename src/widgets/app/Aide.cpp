/*
 * Builds the personal-help menu and opens the help file. The help file path lives in a
 * function-local string: DefinirFichierAide sets it, and AfficherAide reads it through
 * NomFichierAide.
 */
#include "app/Aide.h"

#include "app/AidePerso.h"
#include "shared/Dialogues.h"
#include "shared/Garde.h"
#include "shared/OuvrirDocument.h"

#include <QMenu>

namespace orvane {

namespace {
QString &FichierAide()
{
    // Empty until DefinirFichierAide is called, and AfficherAide then only shows a message.
    static QString f;
    return f;
}
} // namespace

QAction *CreerMenuAidePerso(QMenu *parent, const QString &caption, const QString &masque)
{
    const QString dossier = DossierAidePerso();
    const QStringList noms = ListerAidePerso(dossier, masque);
    // With no matching file, a plain item shows a message naming the folder instead of opening a
    // submenu.
    if (noms.isEmpty()) {
        QAction *a = parent->addAction(caption);
        QObject::connect(a, &QAction::triggered, parent, Garde([dossier] { MessageAppli(TexteAidePersoVide(dossier)); }));
        return a;
    }
    QMenu *menu = parent->addMenu(caption);
    for (const QString &nom : noms) {
        // '&' is refused in the names, so the caption shows them unchanged.
        QAction *a = menu->addAction(nom);
        // Each item captures the folder and its own name, and opens their concatenation when
        // chosen.
        QObject::connect(a, &QAction::triggered, menu, Garde([dossier, nom] {
            OuvrirDocumentParams(QString(), dossier + nom, QString(), true);
        }));
    }
    return menu->menuAction();
}

QString NomFichierAide()
{
    return FichierAide();
}

void DefinirFichierAide(const QString &chemin)
{
    FichierAide() = chemin;
}

void AfficherAide()
{
    const QString f = NomFichierAide();
    if (f.isEmpty()) {
        MessageAppli(QStringLiteral("aucun fichier d'aide"));
        return;
    }
    OuvrirDocument(QString(), f, QString(), true);
}

} // namespace orvane
