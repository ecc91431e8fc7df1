#include "app/TFOrvane.h"

#include "app/LectureFiche.h"
#include "app/TFDecalqarc.h"
#include "app/TFGenArc.h"
#include "app/TFImportListes.h"
#include "app/TFsynthese.h"
#include "app/TextesFiche.h"
#include "controls/TModeleDataControl.h"
#include "controls/TdcMemo.h"
#include "document/TFichPb.h"
#include "model/TDonneesAppli.h"
#include "output/IPressePapiers.h"
#include "output/TFParamsClrs.h"
#include "output/TVuePageWB.h"
#include "shared/Curseurs.h"
#include "shared/Dialogues.h"
#include "shared/PressePapiersSysteme.h"

#include <QCursor>
#include <QLabel>
#include <QPushButton>
#include <QToolTip>

namespace orvane {

namespace {

void CopierTexte(const QString &texte)
{
    TContenuPressePapiers c;
    c.Texte = texte;
    PressePapiers().Ecrire(c, true);
}

// The memo's value as its binding gives it: nothing while it shows
// several cases' differing lists.
QString ValeurMemo(const TdcMemo *memo)
{
    return memo->AffichageMultiple() ? QString() : memo->TexteCRLF();
}

} // namespace

void TFOrvane::RemplacerListe(TdcMemo *memo, const QString &texte, const QString &texteUR)
{
    TModeleDataControl *dc = DataControl();
    if (!dc)
        return;
    // A list is replaced only once what is typed elsewhere is in the case.
    if (!TModeleDataControl::EnregistrerTousChangements())
        return;
    dc->DebutModifParBouton(texteUR);
    struct Fin
    {
        TModeleDataControl *dc;
        ~Fin() { dc->FinModifParBouton(); }
    } fin{dc};
    memo->TypeText(QString());
    memo->TypeText(texte);
}

void TFOrvane::CollerListe(TdcMemo *memo, const QString &texteUR)
{
    const QString texte = TextePressePapiers();
    if (!texte.isEmpty())
        RemplacerListe(memo, TexteColle(texte), texteUR);
}

void TFOrvane::BtCollerJointsClick()
{
    CollerListe(MmJoints, QStringLiteral("coller les joints"));
}

void TFOrvane::BtCollerChargesClick()
{
    CollerListe(MmCharges, QStringLiteral("coller les charges"));
}

void TFOrvane::BtCopierJClick()
{
    CopierTexte(ValeurMemo(MmJoints));
}

void TFOrvane::BtCopierChClick()
{
    CopierTexte(ValeurMemo(MmCharges));
}

void TFOrvane::BtDecalquerClick()
{
    TDonneesAppli *DA = DACourant();
    if (!DA || NbObjets() != 1)
        return;
    // The tracing works on the case itself: what is typed goes in first.
    if (!TModeleDataControl::EnregistrerTousChangements())
        return;
    if (!FDecalqarc)
        CreerFDecalqarc(window());
    QString joints;
    if (!FDecalqarc->executer(*DA, joints))
        return;
    RemplacerListe(MmJoints, joints, QStringLiteral("décalquer les joints"));
    // New tracing points change the case even when its joint list stays.
    if (TModeleDataControl *dc = DataControl(); dc && dc->OnDataChanged)
        dc->OnDataChanged();
}

void TFOrvane::BtGenArcClick()
{
    if (!TModeleDataControl::EnregistrerTousChangements())
        return;
    if (!FGenArc)
        new TFGenArc(window());
    const QString joints = FGenArc->executer();
    if (!joints.isEmpty())
        RemplacerListe(MmJoints, joints, QStringLiteral("générer arc"));
}

void TFOrvane::BtImportListesClick()
{
    if (!TModeleDataControl::EnregistrerTousChangements())
        return;
    if (!FImportListes)
        new TFImportListes(window());
    const QString joints = FImportListes->executer();
    if (!joints.isEmpty())
        RemplacerListe(MmJoints, joints, QStringLiteral("importer les joints"));
}

void TFOrvane::PnInfoChClick()
{
    const QString aide = TexteAideCharges();
    PnInfoCh->setToolTip(aide);
    QToolTip::showText(QCursor::pos(), aide, PnInfoCh);
}

void TFOrvane::BtCouleursClick()
{
    if (!FParamsClrs)
        FParamsClrs = new TFParamsClrs(window());
    FParamsClrs->ReDessiner = [] {
        if (FOrvane)
            FOrvane->ReDessiner();
    };
    FParamsClrs->executer();
}

void TFOrvane::BtSyntheseClick()
{
    if (!FichPbActif)
        return;
    if (!TModeleDataControl::EnregistrerTousChangements())
        return;
    // Every case is calculated, under the hourglass as "Calcul"; the frame
    // still shows the one it showed. The summary then waits without it.
    TDonneesAppli *courant = DACourant();
    {
        TCurseurSablier sablier;
        FichPbActif->CalculerTout();
    }
    SetDACourant(courant);
    MontrerStatut(courant);
    if (!Fsynthese)
        new TFsynthese(window());
    Fsynthese->executer();
}

void TFOrvane::BtResulPPClick()
{
    WB->CopierPage();
}

void TFOrvane::BtPlusDInfosClick()
{
    // Figures of an earlier calculation are not those of the present data.
    if (const TDonneesAppli *DA = DACourant(); DA && DA->ResultatsAJour())
        MessageAppli(TextePlusDInfos(DA->Data));
}

void TFOrvane::SBechChargesChange()
{
    Dessiner(DACourant());
}

void TFOrvane::MajBoutons()
{
    BtDecalquer->setEnabled(NbObjets() == 1);
}

} // namespace orvane
