#pragma once

#include "evaluator/Tvaleur.h"

namespace orvane {

class TEvaluateur;

// Reads a name at the evaluator's position (a built-in function or constant,
// or an identifier for the host, always so after "?") with its arguments,
// and computes it. lecOK, lecFin or lecErreur; on lecErreur the position is
// back at the start so that the caller can read the name as a variable.
int LireFonction(TEvaluateur &ev, Tvaleur &operande);

} // namespace orvane
