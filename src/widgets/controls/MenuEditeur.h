#pragma once

class QMenu;

namespace orvane {

// The edit control's own menu without its undo and redo. Our editors keep no
// undo of their own: a bound one's changes belong to the program's history
// ("Défaire", "Refaire"), which an undo beside it would go round.
void RetirerAnnulationEditeur(QMenu *menu);

} // namespace orvane
