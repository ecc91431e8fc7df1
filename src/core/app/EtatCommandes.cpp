/*
 * Derives which commands and tab-menu entries are enabled from a few flags, and builds the window
 * caption; the functions keep no state and can be called again whenever those flags change.
 */
#include "app/EtatCommandes.h"

namespace orvane {

TEtatCommandes EtatCommandes(bool docOuvert, bool modifie, bool peutDefaire, bool peutRefaire)
{
    TEtatCommandes e;
    e.Enregistrer = docOuvert && modifie;
    e.EnregistrerSous = docOuvert;
    e.Fermer = docOuvert;
    e.Proprietes = docOuvert;
    e.Calcul = docOuvert;
    e.Onglets = docOuvert;
    e.Defaire = docOuvert && peutDefaire;
    e.Refaire = docOuvert && peutRefaire;
    return e;
}

TEtatMenuOnglets EtatMenuOnglets(int nbSel, int premierSel, bool tabsAColler)
{
    TEtatMenuOnglets e;
    // Tab 0 is the memo tab, so a selection starting there enables no editing entry: nbSel 2 with
    // premierSel 0 leaves only Ajouter.
    const bool s = nbSel > 0 && premierSel > 0;
    const bool un = s && nbSel == 1;
    e.Couper = s;
    e.Copier = s;
    e.CollerAvant = s && tabsAColler;
    e.CollerEnFin = s && tabsAColler;
    e.DupliquerEnFin = s;
    e.Supprimer = s;
    e.Ajouter = true;
    e.Inserer = un;
    e.Renommer = un;
    e.EnregistrerCommeDefaut = un;
    return e;
}

QString TitreFenetre(bool docOuvert, const QString &pathF)
{
    return docOuvert ? QStringLiteral("Orvane : ") + pathF
                     : QStringLiteral("Orvane : (rien en cours)");
}

} // namespace orvane
