// Leaving the page "Données" of the case frame: the selected case calculated
// with validation, then drawn and painted. A semicircular arch of 101 joints
// with the default search (7 start points, 51 thrusts), every tried line
// recorded and drawn.
#include "app/TFOrvane.h"
#include "controls/TPageControl.h"
#include "document/TCalcul.h"
#include "document/TFichPb.h"
#include "model/TDonneesAppli.h"
#include "output/TFrmPbx.h"
#include "shared/DialoguesScript.h"

#include "ArcsEssai.h"

#include <QComboBox>
#include <QTabWidget>

#include <benchmark/benchmark.h>

#include <memory>

using namespace orvane;

namespace {

void BM_QuitterDonnees(benchmark::State &st)
{
    TDialoguesScriptPortee dialogues;
    QWidget fenetre;
    auto *panneau = new QWidget(&fenetre);
    TFOrvane *frame = CreerFrameAppli(&fenetre, panneau);
    fenetre.resize(1000, 760);
    panneau->resize(1000, 760);
    fenetre.show();
    TFichPb doc;
    FichPbActif = &doc;
    TCalcul c;
    ArcPleinCintreEssai(*c.DAP, 101);
    c.DAP->Data.NbPtsPassage = 7;
    c.DAP->Data.NbPasEffort = 50;
    c.DAP->Data.CoefHSup = 1.1;
    c.DAP->Data.CoefHInf = 0.9;
    doc.Calculs = {&c};
    doc.CalculsSel = {&c};
    c.AfficherDonnees();
    frame->CmBxAffiFuni->setCurrentIndex(2);
    for (auto _ : st) {
        st.PauseTiming();
        frame->PC->setCurrentIndex(TFOrvane::PageDonnees);
        st.ResumeTiming();
        frame->PC->setCurrentIndex(TFOrvane::PageDessin);
        FrmPbx->PBx->repaint();
    }
    st.counters["essais"] = c.DAP->Data.NbFuniTentes;
    st.counters["acceptes"] = c.DAP->Data.NbFuniOk;
    st.counters["joints"] = double(c.DAP->Data.Joints.size());
    if (!dialogues.Messages.isEmpty())
        st.SkipWithError(dialogues.Messages.join(QLatin1Char('|')).toStdString().c_str());
    FichPbActif = nullptr;
    delete frame;
}
BENCHMARK(BM_QuitterDonnees)->Unit(benchmark::kMillisecond);

} // namespace
