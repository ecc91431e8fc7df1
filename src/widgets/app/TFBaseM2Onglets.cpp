// The main window's case tab strip: its events, its menu and the
// calculation of its cases.
#include "app/TFBaseM2.h"

#include "app/EtatCommandes.h"
#include "controls/TDataControl.h"
#include "controls/TdcTabControl.h"
#include "document/TCalcul.h"
#include "document/TFichPb.h"
#include "shared/Garde.h"

#include <QMenu>
#include <QPainter>

namespace orvane {

QList<TCalcul *> TFBaseM2::CasDuBandeau(bool selection) const
{
    QList<TCalcul *> l;
    for (void *p : TC->ExclurePG(selection ? TC->ObjTabsSel() : TC->ObjTabs()))
        if (auto *c = dynamic_cast<TCalcul *>(static_cast<TObjTab *>(p)))
            l.append(c);
    return l;
}

void TFBaseM2::MajObjetsOnglets()
{
    if (!FichPbActif)
        return;
    FichPbActif->Calculs = CasDuBandeau(false);
    FichPbActif->CalculsSel = CasDuBandeau(true);
}

void TFBaseM2::RafraichirOnglets()
{
    TC->update();
}

void TFBaseM2::CalculerLesResultats(bool tout, bool AvecValidation)
{
    if (!FichPbActif)
        return;
    MajObjetsOnglets();
    try {
        // By index over the strip: a message of a case lets the idle passes
        // run, and none of them changes the strip.
        for (int ix = 1; ix < TC->TabsCount(); ++ix) {
            if (!tout && !TC->GetSelection(ix))
                continue;
            auto *c = dynamic_cast<TCalcul *>(static_cast<TObjTab *>(TC->GetObjet(ix)));
            if (c && !c->Calculer(AvecValidation))
                break;
        }
    } catch (...) {
        // A fault stops the loop and is shown; the cases after it stay as
        // they were.
        MontrerExceptionCourante();
    }
    RafraichirOnglets();
}

void TFBaseM2::TCChangeSel()
{
    int premier = -1;
    int nb = 0;
    bool contigue = false;
    TC->InfoSelection(premier, nb, contigue);
    AfficherPanneau(nb == 0 ? u' ' : premier == 0 ? u'T' : u'F');
    MajObjetsOnglets();
    MajEtatCommandes();
    DC->Afficher();
}

void TFBaseM2::TCChange()
{
    // Also after undo, redo and drag: the document lists what the strip shows.
    MajObjetsOnglets();
    if (FichPbActif)
        FichPbActif->CalCRCTabs(TC->TCtoStr(false));
    MajEtatCommandes();
    DC->Afficher();
}

void TFBaseM2::TCSelectTab(int, bool &CanSelect)
{
    // A value that does not convert keeps its field (and its tab) in front.
    CanSelect = TModeleDataControl::EnregistrerTousChangements();
}

void TFBaseM2::TCDrawTab(int ix, QPainter &Cv, bool &)
{
    if (ix <= 0)
        return;
    auto *c = dynamic_cast<TCalcul *>(static_cast<TObjTab *>(TC->GetObjet(ix)));
    if (!c)
        return;
    // Read at each paint: the inputs may have changed since the state was set.
    switch (c->EtatCalcul()) {
    case -1:
        Cv.setPen(QColor(0xFF, 0, 0));
        break;
    case 1:
        Cv.setPen(QColor(0, 0x80, 0));
        break;
    default:
        Cv.setPen(QColor(0, 0, 0));
        break;
    }
}

void TFBaseM2::PPmTabPopup()
{
    int premier = -1;
    int nb = 0;
    bool contigue = false;
    TC->InfoSelection(premier, nb, contigue);
    const TEtatMenuOnglets e = EtatMenuOnglets(nb, premier, TC->TabsAColler());
    MITbCouper->setEnabled(e.Couper);
    MITbCopier->setEnabled(e.Copier);
    MITbCollerAvant->setEnabled(e.CollerAvant);
    MITbCollerEnFin->setEnabled(e.CollerEnFin);
    MiTbDupliquerEnFin->setEnabled(e.DupliquerEnFin);
    MITbSupprimer->setEnabled(e.Supprimer);
    MITbAjouter->setEnabled(e.Ajouter);
    MITbInserer->setEnabled(e.Inserer);
    MITbRenommer->setEnabled(e.Renommer);
    MIEnregistrerOngletCommeDefaut->setEnabled(e.EnregistrerCommeDefaut);
}

void TFBaseM2::CommandeOnglets(const std::function<void()> &f, bool majListes)
{
    Commande([&] {
        f();
        if (majListes) {
            MajObjetsOnglets();
            if (FichPbActif)
                FichPbActif->CalCRCTabs(TC->TCtoStr(false));
        }
        TC->update();
        MajEtatCommandes();
    });
}

} // namespace orvane
