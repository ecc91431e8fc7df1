#include "output/DessinerCas.h"

#include "model/TDonneesAppli.h"
#include "output/CouleurQt.h"
#include "output/CouleursTrace.h"
#include "output/TFrmPbx.h"
#include "output/TraceDonnees.h"

namespace orvane {

void DessinerCas(TFrmPbx &frame, const TDonneesAppli &DA, bool funiRetenu, int positionBarre)
{
    // The retained index is passed as it stands: the writer draws nothing
    // for one that designates no recorded line.
    const int ix = funiRetenu ? DA.Data.IxFuniOptim0 : -1;
    double xmin = 0, ymin = 0, xmax = 0, ymax = 0;
    QString script;
    // Loads, walls and thrust lines only when they belong to the present data.
    TraceDonnees(DA, xmin, ymin, xmax, ymax, script, ix, positionBarre / 100.0, CouleursTrace,
        DA.ResultatsAJour());
    frame.Init(xmin, ymin, xmax, ymax);
    frame.Trace(script, CouleurVersQColor(CouleursTrace[ClrFond]));
}

} // namespace orvane
