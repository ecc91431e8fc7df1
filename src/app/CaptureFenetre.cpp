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

#include <QFile>
#include <QPixmap>
#include <QSettings>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

int main(int argc, char **argv)
{
    // The offscreen screen is 800 x 800 by default, and windows never grow
    // past their screen: give it room for the picture's size.
    QTemporaryDir ecran;
    QFile config(ecran.filePath(QStringLiteral("ecran.json")));
    if (!config.open(QIODevice::WriteOnly)
        || config.write("{\"screens\":[{\"name\":\"capture\",\"x\":0,\"y\":0,\"width\":1400,"
                        "\"height\":1100,\"logicalDpi\":96,\"logicalBaseDpi\":96,\"dpr\":1}]}")
               < 0) {
        std::fputs("orvane-capture: cannot write the screen description\n", stderr);
        return 1;
    }
    config.close();
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config.fileName()).toLocal8Bit());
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
