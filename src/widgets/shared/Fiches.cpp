#include "shared/Fiches.h"

#include "shared/Attente.h"
#include "shared/Placement.h"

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
