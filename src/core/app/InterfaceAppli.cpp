/*
 * Calculates the selected cases through the shell's installed callback, else through the active
 * document.
 */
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
    if (FichPbActif)
        FichPbActif->ExecCalculs();
}

} // namespace orvane
