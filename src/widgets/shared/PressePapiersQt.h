#pragma once

#include "output/IPressePapiers.h"

namespace orvane {

// The core's clipboard on the system clipboard: one QMimeData per write
// (text/plain, text/html, the CF_HTML bytes and their zero byte under
// FormatHtmlPressePapiers()).
class TPressePapiersQt : public IPressePapiers
{
public:
    void Ecrire(const TContenuPressePapiers &contenu, bool vider) override;
};

// Makes the core write to the system clipboard for the rest of the run.
void InstallerPressePapiersQt();

} // namespace orvane
