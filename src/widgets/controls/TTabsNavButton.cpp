#include "controls/TTabsNavButton.h"

#include "shared/Garde.h"

#include <QIcon>
#include <QMouseEvent>
#include <QPixmap>
#include <QTimer>

// Resources of a static library must be registered by hand.
static void InitRessourcesControles()
{
    Q_INIT_RESOURCE(controls);
}

namespace orvane {

namespace {

const char *const NomsBoutons[] = {"DEB", "PREC", "SVT", "FIN"};

// Each picture holds the normal glyph, then the disabled one.
QIcon IconeBouton(const QString &ressource)
{
    QIcon icone;
    const QPixmap image(QStringLiteral(":/") + ressource);
    if (image.isNull())
        return icone;
    const int l = image.width() / 2;
    icone.addPixmap(image.copy(0, 0, l, image.height()), QIcon::Normal);
    icone.addPixmap(image.copy(l, 0, l, image.height()), QIcon::Disabled);
    return icone;
}

} // namespace

TTabsNavButton::TTabsNavButton(int index, QWidget *parent)
    : QToolButton(parent)
    , FIndex(index)
{
    InitRessourcesControles();
    const QString suffixe = QString::fromLatin1(NomsBoutons[qBound(1, index, 4) - 1]);
    setObjectName(QStringLiteral("TABSNAVBUTTON_") + suffixe);
    setIcon(IconeBouton(QStringLiteral("TABSZQ_") + suffixe));
    setIconSize(QSize(16, 16));
    setFixedSize(17, 17);
    setAutoRaise(true);
    setFocusPolicy(Qt::NoFocus);
    connect(this, &QToolButton::clicked, this, Garde([this] { emit Naviguer(FIndex); }));
}

void TTabsNavButton::mousePressEvent(QMouseEvent *e)
{
    QToolButton::mousePressEvent(e);
    if (e->button() != Qt::LeftButton)
        return;
    if (!FRepeatTimer) {
        FRepeatTimer = new QTimer(this);
        connect(FRepeatTimer, &QTimer::timeout, this, &TTabsNavButton::Repeter);
    }
    FRepeatTimer->start(400);
}

void TTabsNavButton::mouseReleaseEvent(QMouseEvent *e)
{
    if (FRepeatTimer)
        FRepeatTimer->stop();
    QToolButton::mouseReleaseEvent(e);
}

void TTabsNavButton::Repeter()
{
    FRepeatTimer->setInterval(100);
    // isDown() is false once the pointer has left the pressed button.
    if (!isDown())
        return;
    // A failing repetition stops the repeating.
    if (!Garder([this] { emit Naviguer(FIndex); }))
        FRepeatTimer->stop();
}

} // namespace orvane
