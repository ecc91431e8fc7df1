/*
 * Fills the component's recent-files menu and its new-document menu with actions that call back
 * into the component. The component calls MajRecents through OnMenusChange whenever its history
 * changes, and the new-document menu is rebuilt each time it is about to show. Every action first
 * asks AvantClic, when one is set, and only on true hands its path or template name to the
 * component.
 */
#include "document/TMenusDocFich.h"

#include "document/TDocFich.h"
#include "shared/Garde.h"

#include <QMenu>

namespace orvane {

TMenusDocFich::TMenusDocFich(TDocFich &DF, QMenu *menuNouveau, QMenu *menuRecents, QObject *parent)
    : QObject(parent), FDF(DF), FMenuNouveau(menuNouveau), FMenuRecents(menuRecents)
{
    // Tells the component whether a recent-files menu exists to keep up to date.
    FDF.EltMenuRecents = FMenuRecents != nullptr;
    FDF.OnMenusChange = [this] { MajRecents(); };
    if (FMenuNouveau)
        connect(FMenuNouveau, &QMenu::aboutToShow, this, &TMenusDocFich::ListerModeles);
    MajRecents();
    ListerModeles();
}

TMenusDocFich::~TMenusDocFich()
{
    // Cleared so that the component no longer calls back into this object once it is destroyed.
    FDF.OnMenusChange = nullptr;
}

void TMenusDocFich::MajRecents()
{
    if (!FMenuRecents)
        return;
    FMenuRecents->clear();
    for (const QString &path : FDF.Histo()) {
        // Each '&' is doubled so that a path such as "A&B" shows as written rather than marking a
        // shortcut key.
        QAction *a = FMenuRecents->addAction(QString(path).replace(u'&', QStringLiteral("&&")));
        connect(a, &QAction::triggered, this, [this, path] {
            Garder([&] {
                if (!AvantClic || AvantClic())
                    FDF.ClicHisto(path);
            });
        });
    }
    FMenuRecents->setEnabled(!FDF.Histo().isEmpty());
}

void TMenusDocFich::ListerModeles()
{
    if (!FMenuNouveau)
        return;
    FMenuNouveau->clear();
    auto ajouter = [this](const QString &libelle, const QString &nom) {
        QAction *a = FMenuNouveau->addAction(QString(libelle).replace(u'&', QStringLiteral("&&")));
        connect(a, &QAction::triggered, this, [this, nom] {
            Garder([&] {
                if (!AvantClic || AvantClic())
                    FDF.ClicModeleNouveau(nom);
            });
        });
    };
    // The plain entry passes no template name (an empty string) to ClicModeleNouveau.
    ajouter(QStringLiteral("Nouveau"), QString());
    const QStringList modeles = FDF.ListerModeles();
    if (!modeles.isEmpty())
        FMenuNouveau->addSeparator();
    for (const QString &m : modeles)
        ajouter(m, m);
}

} // namespace orvane
