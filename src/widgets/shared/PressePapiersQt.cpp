#include "shared/PressePapiersQt.h"

#include "shared/PressePapiers.h"

namespace orvane {

void TPressePapiersQt::Ecrire(const TContenuPressePapiers &contenu, bool vider)
{
    TEcrivainPressePapiers e;
    if (contenu.Texte)
        e.Texte(*contenu.Texte);
    if (contenu.Html)
        e.Html(*contenu.Html);
    if (!contenu.FormatHtml.isEmpty())
        e.Donnees(FormatHtmlPressePapiers(), contenu.FormatHtml);  // carries its zero already
    if (!vider)
        e.GarderContenuActuel();
    e.Publier();
}

} // namespace orvane
