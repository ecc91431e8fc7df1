// From nothing to the main window shown with an example document open: the
// windows built in their start order, the settings loaded, the document read
// into its case tabs, then the window painted once.
#include "app/DemarrageAppli.h"
#include "app/TFBaseM2.h"
#include "app/TFinfoRev.h"
#include "document/TFichPb.h"
#include "shared/DialoguesScript.h"
#include "shared/RepartiteurRepos.h"
#include "shared/WinRegFiche.h"

#include <QApplication>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

using namespace orvane;

namespace {

void BM_DemarrageAvecExemple(benchmark::State &st)
{
    TDialoguesScriptPortee dialogues;
    QTemporaryDir dir;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.filePath(QStringLiteral("reglages")));
    const QString doc = dir.filePath(QStringLiteral("PlusieursCas.OVR"));
    QFile::copy(QStringLiteral(ORVANE_EXAMPLES "/PlusieursCas.OVR"), doc);
    QFile::setPermissions(doc, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    for (auto _ : st) {
        std::unique_ptr<TFBaseM2> f(DemarrerAppli({doc}));
        f->repaint();
        if (!FichPbActif)
            st.SkipWithError("the example did not open");
        st.PauseTiming();
        if (FInfoRev)
            FInfoRev->reject();
        dialogues.ReponsesQuestion = {IDialogues::Non};
        f->close();
        f.reset();
        DefinirFichePrincipale(nullptr);
        TRepartiteurRepos::Instance().Executer();
        QApplication::processEvents();
        st.ResumeTiming();
    }
}
BENCHMARK(BM_DemarrageAvecExemple)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
