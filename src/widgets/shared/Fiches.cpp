#include "shared/Fiches.h"

#include "shared/Attente.h"
#include "shared/Placement.h"

#include <QApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QWidget>

#include <limits>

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

QScreen *EcranLePlusProche(QPoint p)
{
    if (QScreen *s = QGuiApplication::screenAt(p))
        return s;
    QScreen *meilleur = QGuiApplication::primaryScreen();
    qint64 distance = std::numeric_limits<qint64>::max();
    for (QScreen *s : QGuiApplication::screens()) {
        const QRect g = s->geometry();
        const qint64 dx = p.x() < g.left() ? qint64(g.left()) - p.x()
                          : p.x() > g.right() ? qint64(p.x()) - g.right() : 0;
        const qint64 dy = p.y() < g.top() ? qint64(g.top()) - p.y()
                          : p.y() > g.bottom() ? qint64(p.y()) - g.bottom() : 0;
        if (dx * dx + dy * dy < distance) {
            distance = dx * dx + dy * dy;
            meilleur = s;
        }
    }
    return meilleur;
}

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
    QScreen *ecran = EcranLePlusProche(QPoint(cadre.x() + cadre.width() / 2, cadre.y() + cadre.height() / 2));
    if (!ecran)
        return;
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
    const QSize taille = TailleDansTravail(fiche->size(), extra, fiche->minimumSize(), ecran->availableGeometry());
    if (taille == fiche->size())
        return;
    fiche->resize(taille);
    GarderFicheDansEcran(fiche);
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
