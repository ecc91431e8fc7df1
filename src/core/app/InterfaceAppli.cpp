#include "app/InterfaceAppli.h"

#include "document/TFichPb.h"

namespace orvane {

std::function<void(bool, bool)> CalculerLesResultats;

void CalculerAppli()
{
    if (CalculerLesResultats) {
        CalculerLesResultats(false, true);
        return;
    }
    if (!FichPbActif)
        return;
    try {
        FichPbActif->ExecCalculs();
    } catch (...) {
        // The later cases stay not calculated, as in the shell's loop.
    }
}

} // namespace orvane
