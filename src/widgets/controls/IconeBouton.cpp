#include "controls/IconeBouton.h"

#include <QPixmap>

// Resources of a static library must be registered by hand.
static void InitRessourcesControles()
{
    Q_INIT_RESOURCE(controls);
}

namespace orvane {

QIcon IconeBouton(const QString &ressource)
{
    InitRessourcesControles();
    QIcon icone;
    const QPixmap image(QStringLiteral(":/") + ressource);
    if (image.isNull())
        return icone;
    const int l = image.width() / 2;
    icone.addPixmap(image.copy(0, 0, l, image.height()), QIcon::Normal);
    icone.addPixmap(image.copy(l, 0, l, image.height()), QIcon::Disabled);
    return icone;
}

} // namespace orvane
