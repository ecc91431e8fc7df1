#pragma once

#include <functional>

namespace orvane {

// The cursor stack: any routine pushes a cursor around a long task and pops it
// in its clean-up. Cursor identifiers are Qt::CursorShape values; crDefaut
// means "no cursor forced" (the widgets' own cursors show).
constexpr int crDefaut = -1;

void PousserCurseur(int curseur);
// Pops and shows the last pushed cursor; an empty stack does nothing.
void RestaurerCurseur();
void CurseurSablier();  // PousserCurseur(Qt::WaitCursor)
void CurseurFleche();   // PousserCurseur(Qt::ArrowCursor)
int ProfondeurPileCurseurs();

// How the cursor is read and shown: the widgets layer installs the real
// screen cursor at start; without it a plain variable stands in (tests).
struct TAfficheurCurseur
{
    std::function<int()> Lire;
    std::function<void(int)> Afficher;
};
void DefinirAfficheurCurseur(TAfficheurCurseur afficheur);
int CurseurAffiche();

// Pushes the hourglass for the lifetime of the object.
class TCurseurSablier
{
public:
    TCurseurSablier() { CurseurSablier(); }
    ~TCurseurSablier() { RestaurerCurseur(); }
    TCurseurSablier(const TCurseurSablier &) = delete;
    TCurseurSablier &operator=(const TCurseurSablier &) = delete;
};

// Forces no cursor for the lifetime of the object, whatever the caller
// pushed: every widget shows its own (a dialog's arrow, its text field's
// I-beam). The caller's cursor comes back after.
class TCurseursPropres
{
public:
    TCurseursPropres() { PousserCurseur(crDefaut); }
    ~TCurseursPropres() { RestaurerCurseur(); }
    TCurseursPropres(const TCurseursPropres &) = delete;
    TCurseursPropres &operator=(const TCurseursPropres &) = delete;
};

} // namespace orvane
