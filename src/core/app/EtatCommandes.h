#pragma once

#include <QString>

namespace orvane {

// Enabling of the main window's commands, from the open document.
struct TEtatCommandes
{
    bool Nouveau = true;
    bool Ouvrir = true;
    bool Enregistrer = false;
    bool EnregistrerSous = false;
    bool Fermer = false;
    bool Proprietes = false;
    bool Calcul = false;
    bool Onglets = false;
    bool Defaire = false;
    bool Refaire = false;
};

// The save command follows the document's modified state alone; undo and
// redo follow the panel's history, and only while a document is open.
TEtatCommandes EtatCommandes(bool docOuvert, bool modifie, bool peutDefaire, bool peutRefaire);

// Enabling of the tab menu from the selection when it opens.
struct TEtatMenuOnglets
{
    bool Couper = false;
    bool Copier = false;
    bool CollerAvant = false;
    bool CollerEnFin = false;
    bool DupliquerEnFin = false;
    bool Supprimer = false;
    bool Ajouter = true;
    bool Inserer = false;
    bool Renommer = false;
    bool EnregistrerCommeDefaut = false;
};

// nbSel tabs selected, the first of them at premierSel (tab 0 is the memo
// tab); tabsAColler when cut or copied tabs wait to be pasted.
TEtatMenuOnglets EtatMenuOnglets(int nbSel, int premierSel, bool tabsAColler);

// The window's caption: "Orvane : " and the document's path, or
// "Orvane : (rien en cours)".
QString TitreFenetre(bool docOuvert, const QString &pathF);

} // namespace orvane
