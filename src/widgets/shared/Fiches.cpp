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

QScreen *EcranLePlusProche(QPoint p)
{
    const int i = EcranLePlusProche(p, Ecrans());
    return i < 0 ? QGuiApplication::primaryScreen() : QGuiApplication::screens().at(i);
}

// Only a window-system resize is the user's; those of the program are not.
class TSuiviTaille : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Resize && e->spontaneous() && o->isWidgetType())
            NoterTailleReglee(static_cast<QWidget *>(o));
        return false;
    }
};

} // namespace

void GarderFicheDansEcran(QWidget *fiche)
{
    if (!fiche)
        return;
    const QRect cadre = fiche->frameGeometry();
    const QPoint centre(cadre.x() + cadre.width() / 2, cadre.y() + cadre.height() / 2);
    QScreen *ecran = EcranLePlusProche(centre);
    if (!ecran)
        return;
    fiche->move(GarderDansLimites(cadre, ecran->virtualGeometry(), ecran->availableGeometry()));
}

void AjusterFicheAEcran(QWidget *fiche)
{
    if (!fiche || !fiche->isWindow() || (fiche->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        return;
    const QRect cadre = fiche->frameGeometry();
    QSize extra = cadre.size() - fiche->size();
    // A window not yet shown has no frame: take that of a window shown.
    if (extra.isNull()) {
        const auto fenetres = QApplication::topLevelWidgets();
        for (const QWidget *w : fenetres) {
            const QSize e = w->frameGeometry().size() - w->size();
            if (w != fiche && w->isVisible() && !e.isNull()) {
                extra = e;
                break;
            }
        }
    }
    // The screens it stood on before it grew itself: it grows right and down
    // from its top-left corner, so those under its own size from there (the
    // user's or the settings'), else under that corner alone; a window grown
    // onto the next screen is thus not let keep it.
    const QSize propre = TailleReglee(fiche);
    const QRect pose(cadre.topLeft(), propre.isEmpty() ? QSize(1, 1) : (propre + extra).boundedTo(cadre.size()));
    const QRect travail = TravailDesEcrans(pose, Ecrans());
    if (!travail.isValid())
        return;
    const QSize taille = TailleDansTravail(fiche->size(), extra, fiche->minimumSize(), propre, travail);
    if (taille == fiche->size())
        return;
    fiche->resize(taille);
    // Inside those screens, not merely the desktop: a window fitted to one
    // screen does not stay astride the next.
    fiche->move(GarderDansLimites(QRect(cadre.topLeft(), taille + extra), travail, travail));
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
    if (fiche)
        fiche->installEventFilter(new TSuiviTaille(fiche));
}

QWidget *FicheParente(QWidget *controle)
{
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
    auto *rangee = new QHBoxLayout;
    rangee->addStretch();
    rangee->addWidget(ok);
    rangee->addWidget(annuler);
    return rangee;
}

} // namespace orvane
