#include "MainWindow.h"
#include "shared/DialoguesQt.h"
#include "shared/PressePapiersQt.h"
#include "shared/TApplicationOrvane.h"
#include "shared/WinRegFiche.h"

int main(int argc, char **argv)
{
    orvane::TApplicationOrvane app(argc, argv);
    orvane::TDialoguesQt dialogues;
    orvane::DefinirDialogues(&dialogues);
    orvane::InstallerPressePapiersQt();
    orvane::TFBaseM2 fenetre;
    orvane::DefinirFichePrincipale(&fenetre);
    fenetre.show();
    const int r = app.exec();
    orvane::DefinirPressePapiers(nullptr);
    orvane::DefinirDialogues(nullptr);
    return r;
}
