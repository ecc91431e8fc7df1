/*
 * Creates and binds the case frame. When the drawing frame exists, it is moved into the case
 * frame; the parameters are read last.
 */
#include "app/InitialiserAppli.h"

#include "app/ParametresAppli.h"
#include "app/TFOrvane.h"
#include "output/TFrmPbx.h"

namespace orvane {

void InitialiserAppli(QWidget *fichePrincipale, QWidget *panneau, TModeleDataControl *DC)
{
    TFOrvane *f = CreerFrameAppli(fichePrincipale, panneau);
    f->Lier(DC);
    if (FrmPbx)
        FrmPbx->SetParents(fichePrincipale, f->PnDessin);
    ChargerParametresAppli();
}

} // namespace orvane
