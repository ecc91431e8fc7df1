#pragma once

#include "output/PressePapiers.h"

namespace orvane {

// The core's clipboard on the system clipboard: one QMimeData per write
// (text/plain, text/html, the CF_HTML bytes under FormatHtmlPressePapiers()).
// Installed by main().
class TPressePapiersQt : public IPressePapiers
{
public:
    void Ecrire(const TContenuPressePapiers &contenu, bool vider) override;
};

} // namespace orvane
