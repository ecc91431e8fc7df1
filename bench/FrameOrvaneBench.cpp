// Leaving the page "Données" of the case frame: the selected case calculated
// with validation, then drawn and painted. A semicircular arch of 101 joints
// with the default search (7 start points, 51 thrusts), every tried line
// recorded and drawn. Then the page "Résultats": the note of 19 or 101 joints.
#include "app/TFOrvane.h"
#include "controls/TDataControl.h"
#include "controls/TPageControl.h"
#include "document/TCalcul.h"
#include "document/TFichPb.h"
#include "model/TDonneesAppli.h"
#include "output/TFrmPbx.h"
#include "shared/DialoguesScript.h"
#include "shared/RepartiteurRepos.h"

#include "ArcsEssai.h"

#include <QComboBox>
#include <QTabWidget>

#include <benchmark/benchmark.h>

#include <memory>

using namespace orvane;

namespace {

// The frame in a window with its binding panel, showing one case.
struct TBanc
{
    QWidget fenetre;
    TDataControl *DC = new TDataControl(&fenetre);
    QWidget *panneau = new QWidget(&fenetre);
    TFOrvane *frame = nullptr;
    TFichPb doc;
    TCalcul c;

    explicit TBanc(int nbJoints)
    {
        frame = CreerFrameAppli(&fenetre, panneau);
        frame->Lier(DC);
        fenetre.resize(1000, 760);
        panneau->resize(1000, 760);
        fenetre.show();
        FichPbActif = &doc;
        ArcPleinCintreEssai(*c.DAP, nbJoints);
        c.DAP->Data.NbPtsPassage = 7;
        c.DAP->Data.NbPasEffort = 50;
        c.DAP->Data.CoefHSup = 1.1;
        c.DAP->Data.CoefHInf = 0.9;
        doc.Calculs = {&c};
        doc.CalculsSel = {&c};
        DC->OnGetObjetsAEditer = [] { return ArrayOfPointer{FichPbActif->CalculsSel[0]}; };
        DC->OnAfficher = [](void *p) {
            if (p)
                static_cast<TCalcul *>(p)->AfficherDonnees();
        };
        DC->OnLireFiche = [](void *p) {
            if (p)
                static_cast<TCalcul *>(p)->LireFiche();
        };
        DC->Afficher();
        TRepartiteurRepos::Instance().Executer();
    }
    ~TBanc()
    {
        FichPbActif = nullptr;
        delete frame;
        TRepartiteurRepos::Instance().Executer();
    }
};

void BM_QuitterDonnees(benchmark::State &st)
{
    TDialoguesScriptPortee dialogues;
    TBanc b(101);
    b.frame->CmBxAffiFuni->setCurrentIndex(2);
    for (auto _ : st) {
        st.PauseTiming();
        b.frame->PC->setCurrentIndex(TFOrvane::PageDonnees);
        st.ResumeTiming();
        b.frame->PC->setCurrentIndex(TFOrvane::PageDessin);
        FrmPbx->PBx->repaint();
    }
    const TData &d = b.c.DAP->Data;
    st.counters["essais"] = d.NbFuniTentes;
    st.counters["acceptes"] = d.NbFuniOk;
    st.counters["joints"] = double(d.Joints.size());
    if (!dialogues.Messages.isEmpty() || d.NbFuniTentes == 0)
        st.SkipWithError(("not calculated: " + dialogues.Messages.join(QLatin1Char('|')).toStdString()).c_str());
}
BENCHMARK(BM_QuitterDonnees)->Unit(benchmark::kMillisecond);

// From the drawing to the results: the calculation note written and laid out.
void BM_AfficherResultats(benchmark::State &st)
{
    TDialoguesScriptPortee dialogues;
    TBanc b(int(st.range(0)));
    b.frame->PC->setCurrentIndex(TFOrvane::PageDessin);
    for (auto _ : st) {
        b.frame->PC->setCurrentIndex(TFOrvane::PageResultats);
        st.PauseTiming();
        b.frame->PC->setCurrentIndex(TFOrvane::PageDessin);
        st.ResumeTiming();
    }
    st.counters["joints"] = double(b.c.DAP->Data.Joints.size());
    if (b.c.DAP->Data.NbFuniTentes == 0)
        st.SkipWithError("not calculated");
}
BENCHMARK(BM_AfficherResultats)->Arg(19)->Arg(101)->Unit(benchmark::kMillisecond);

} // namespace
