/*
 * Answers whether one open document is modified, handing both the question and the flag to its
 * tracker when one is attached.
 */
#include "document/TCtrlFic.h"

#include "document/TDoUndo.h"

namespace orvane {

bool TCtrlFic::Modified()
{
    if (FCompDoUndo)
        return FCompDoUndo->Modified();
    if (OnCheckModified)
        OnCheckModified();
    return FModified;
}

void TCtrlFic::SetModified(bool valeur)
{
    if (FCompDoUndo)
        FCompDoUndo->SetModified(valeur);
    else
        FModified = valeur;
}

} // namespace orvane
