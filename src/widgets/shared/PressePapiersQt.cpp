/*
 * Connects the core's clipboard interface to the system clipboard. Ecrire puts each form the
 * content carries into one TEcrivainPressePapiers and publishes them together.
 * InstallerPressePapiersQt registers one static instance with the core, which lives for the rest
 * of the run.
 */
#include "shared/PressePapiersQt.h"

#include "shared/PressePapiersSysteme.h"

namespace orvane {

void TPressePapiersQt::Ecrire(const TContenuPressePapiers &contenu, bool vider)
{
    TEcrivainPressePapiers e;
    if (contenu.Texte)
        e.Texte(*contenu.Texte);
    if (contenu.Html)
        e.Html(*contenu.Html);
    if (!contenu.FormatHtml.isEmpty())
        e.Octets(FormatHtmlPressePapiers(), contenu.FormatHtml);
    if (!vider)
        e.GarderContenuActuel();
    e.Publier();
}

void InstallerPressePapiersQt()
{
    static TPressePapiersQt pp;
    DefinirPressePapiers(&pp);
}

} // namespace orvane
