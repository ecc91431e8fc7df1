/*
 * Starts the program: Qt dialogues and clipboard installed, the main window started on the
 * command-line arguments, the event loop run, then the main form, clipboard and dialogues set back
 * to null.
 */
#include "app/DemarrageAppli.h"
#include "app/TFBaseM2.h"
#include "shared/DialoguesQt.h"
#include "shared/PressePapiersQt.h"
#include "shared/TApplicationOrvane.h"
#include "shared/WinRegFiche.h"

#include <memory>

int main(int argc, char **argv)
{
    orvane::TApplicationOrvane app(argc, argv);
    orvane::TDialoguesQt dialogues;
    orvane::DefinirDialogues(&dialogues);
    orvane::InstallerPressePapiersQt();
    orvane::InstallerToucheReinitialisation();
    int r = 0;
    {
        // Scoped so the window is destroyed before the services below are set back to null.
        std::unique_ptr<orvane::TFBaseM2> fenetre(
            orvane::DemarrerAppli(QCoreApplication::arguments().mid(1)));
        r = app.exec();
    }
    orvane::DefinirFichePrincipale(nullptr);
    orvane::DefinirPressePapiers(nullptr);
    orvane::DefinirDialogues(nullptr);
    return r;
}
