/*
 * Keeps top-level windows on the screens: it restores saved bounds, shrinks a window to the work
 * areas of the screens under it or moves it inside them, and keeps the size the user or the
 * settings chose as a property of the window. TravailDeFiche takes that noted size, with the frame
 * added, to pick the work areas. So restoring notes the size before fitting, and a filter keeps it
 * current after the user's resizes. Also builds the OK/Annuler button row.
 */
#include "shared/Fiches.h"

#include "shared/Attente.h"
#include "shared/Placement.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QWidget>

namespace orvane {

void RestaurerBornesFiche(const QString &texte, QWidget *fiche)
{
    QRect bornes;
    if (!fiche || !LireBornes(texte, bornes))
        return;
    fiche->setGeometry(bornes);
    // Noted before fitting, so that AjusterFicheAEcran picks the work areas by the restored size.
    NoterTailleReglee(fiche);
    AjusterFicheAEcran(fiche);
    TraiterMessages();
}

namespace {

const char *const ProprieteTailleReglee = "orvaneTailleReglee";

QList<TEcran> Ecrans()
{
    QList<TEcran> e;
    const auto ecrans = QGuiApplication::screens();
    for (const QScreen *s : ecrans)
        e.append({s->geometry(), s->availableGeometry()});
    return e;
}

// What the frame adds to the client size. A window not yet shown has no
// frame: take that of a window shown.
QSize CadreEnPlus(const QWidget *fiche)
{
    // Null when frame and client sizes match; then the frame of another visible window is
    // borrowed, and null comes back when no window has one.
    const QSize extra = fiche->frameGeometry().size() - fiche->size();
    if (!extra.isNull())
        return extra;
    const auto fenetres = QApplication::topLevelWidgets();
    for (const QWidget *w : fenetres) {
        const QSize e = w->frameGeometry().size() - w->size();
        if (w != fiche && w->isVisible() && !e.isNull())
            return e;
    }
    return extra;
}

// The work areas of the screens the window stands on, by its own size.
QRect TravailDeFiche(const QWidget *fiche, QSize extra)
{
    const QSize propre = TailleReglee(fiche);
    // An empty noted size stays empty rather than becoming just the frame size.
    return TravailSousFiche(fiche->frameGeometry(), propre.isEmpty() ? propre : propre + extra, Ecrans());
}

// Only a window-system resize is the user's; those of the program are not.
class TSuiviTaille : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        // Returning false lets the resize still reach the window.
        if (e->type() == QEvent::Resize && e->spontaneous() && o->isWidgetType())
            NoterTailleReglee(static_cast<QWidget *>(o));
        return false;
    }
};

} // namespace

void GarderFicheDansEcran(QWidget *fiche)
{
    const QScreen *primaire = QGuiApplication::primaryScreen();
    if (!fiche || !primaire)
        return;
    const QRect travail = TravailDeFiche(fiche, CadreEnPlus(fiche));
    // An invalid work area leaves the window where it is.
    if (travail.isValid())
        fiche->move(GarderDansLimites(fiche->frameGeometry(), primaire->virtualGeometry(), travail));
}

void AjusterFicheAEcran(QWidget *fiche)
{
    if (!fiche || !fiche->isWindow() || (fiche->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        return;
    const QSize extra = CadreEnPlus(fiche);
    const QRect travail = TravailDeFiche(fiche, extra);
    if (!travail.isValid())
        return;
    const QSize taille = TailleDansTravail(fiche->size(), extra, fiche->minimumSize(), travail);
    if (taille == fiche->size())
        return;
    // The frame's corner is read before resizing, so that the move starts from where the window
    // stood.
    const QPoint coin = fiche->frameGeometry().topLeft();
    fiche->resize(taille);
    // Inside those screens, not merely the desktop: a window fitted to one
    // screen does not stay astride the next.
    fiche->move(GarderDansLimites(QRect(coin, taille + extra), travail, travail));
}

QSize TailleReglee(const QWidget *fiche)
{
    return fiche ? fiche->property(ProprieteTailleReglee).toSize() : QSize();
}

void NoterTailleReglee(QWidget *fiche)
{
    if (fiche)
        fiche->setProperty(ProprieteTailleReglee, fiche->size());
}

void SuivreTailleReglee(QWidget *fiche)
{
    // The filter is a child of the window and is deleted with it.
    if (fiche)
        fiche->installEventFilter(new TSuiviTaille(fiche));
}

QWidget *FicheParente(QWidget *controle)
{
    // Starts at the parent, so controle itself never counts; nullptr for a null control or one
    // with no window above it.
    for (QWidget *w = controle ? controle->parentWidget() : nullptr; w; w = w->parentWidget()) {
        if (w->isWindow())
            return w;
    }
    return nullptr;
}

QHBoxLayout *RangeeOkAnnuler(QWidget *fiche, QPushButton *&ok, QPushButton *&annuler)
{
    ok = new QPushButton(QStringLiteral("OK"), fiche);
    annuler = new QPushButton(QStringLiteral("Annuler"), fiche);
    ok->setDefault(true);
    // The layout is created without a parent; it belongs to whatever layout the caller adds it to.
    auto *rangee = new QHBoxLayout;
    rangee->addStretch();
    rangee->addWidget(ok);
    rangee->addWidget(annuler);
    return rangee;
}

} // namespace orvane
