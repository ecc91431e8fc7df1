#pragma once

#include "output/PressePapiers.h"

namespace orvane {

// The listings' clipboard on the system clipboard: each write is one
// QMimeData holding every form it carries.
class TPressePapiersQt : public IPressePapiers
{
public:
    void Ecrire(const TContenuPressePapiers &contenu, bool vider) override;
};

// Makes the listings write to the system clipboard for the rest of the run.
void InstallerPressePapiersQt();

} // namespace orvane
