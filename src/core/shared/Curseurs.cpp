/*
 * Keeps a stack of earlier cursors: a push saves the cursor now shown and shows the new one, and a
 * restore pops and shows the saved one. Each change is followed by TraiterMessages.
 */
#include "shared/Curseurs.h"

#include "shared/Attente.h"

#include <QList>
#include <Qt>

namespace orvane {

namespace {
QList<int> GPile;
int GCurseurVariable = crDefaut;
TAfficheurCurseur GAfficheur;

void Afficher(int curseur)
{
    if (GAfficheur.Afficher)
        GAfficheur.Afficher(curseur);
    else
        GCurseurVariable = curseur;
}
} // namespace

int CurseurAffiche()
{
    // Lire and Afficher are tested separately, so an afficheur with only one of them reads from
    // one place and shows in the other.
    return GAfficheur.Lire ? GAfficheur.Lire() : GCurseurVariable;
}

void DefinirAfficheurCurseur(TAfficheurCurseur afficheur)
{
    GAfficheur = std::move(afficheur);
}

void PousserCurseur(int curseur)
{
    GPile.append(CurseurAffiche());
    Afficher(curseur);
    TraiterMessages();
}

void RestaurerCurseur()
{
    if (GPile.isEmpty())
        return;
    try {
        Afficher(GPile.takeLast());
        TraiterMessages();
    } catch (...) {
        // restoring a cursor must never disturb the clean-up it runs in
    }
}

void CurseurSablier()
{
    PousserCurseur(Qt::WaitCursor);
}

void CurseurFleche()
{
    PousserCurseur(Qt::ArrowCursor);
}

int ProfondeurPileCurseurs()
{
    return int(GPile.size());
}

} // namespace orvane
