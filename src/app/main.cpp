#include "MainWindow.h"
#include "shared/TApplicationOrvane.h"

int main(int argc, char **argv)
{
    orvane::TApplicationOrvane app(argc, argv);
    orvane::TFBaseM2 fenetre;
    fenetre.show();
    return app.exec();
}
