// Writes a picture of the main window on a calculated example, made offscreen
// by the program itself: the window built as main() builds it, the example
// opened, its first case calculated and drawn. Used for the README.
//   orvane-capture document.OVR picture.png
#include "app/DemarrageAppli.h"
#include "app/TFBaseM2.h"
#include "app/TFOrvane.h"
#include "app/TFinfoRev.h"
#include "controls/TPageControl.h"
#include "controls/TdcTabControl.h"
#include "document/TFichPb.h"
#include "shared/DialoguesScript.h"
#include "shared/RepartiteurRepos.h"
#include "shared/TApplicationOrvane.h"
#include "shared/WinRegFiche.h"

#include <QPixmap>
#include <QSettings>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    orvane::TApplicationOrvane app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 3) {
        std::fputs("orvane-capture document.OVR image.png\n", stderr);
        return 2;
    }
    // Fresh settings: the picture does not depend on the user's.
    QTemporaryDir reglages;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, reglages.path());
    orvane::TDialoguesScriptPortee dialogues;
    int r = 1;
    {
        std::unique_ptr<orvane::TFBaseM2> f(orvane::DemarrerAppli({args.at(1)}));
        if (orvane::FInfoRev)
            orvane::FInfoRev->reject();
        f->resize(1100, 860);
        auto passe = [] {
            QCoreApplication::processEvents();
            orvane::TRepartiteurRepos::Instance().Executer();
            QCoreApplication::processEvents();
        };
        passe();
        if (orvane::FichPbActif && f->TC->TabsCount() > 1 && orvane::FOrvane) {
            f->MiCalcul->trigger();
            f->TC->DeSelect();
            f->TC->SetSelection(1, true);
            f->TC->ChangeSel();
            passe();
            orvane::FOrvane->PC->setCurrentIndex(orvane::TFOrvane::PageDessin);
            passe();
            r = f->grab().save(args.at(2)) ? 0 : 1;
        }
        dialogues.ReponsesQuestion = {orvane::IDialogues::Non};
        f->close();
    }
    orvane::DefinirFichePrincipale(nullptr);
    return r;
}
