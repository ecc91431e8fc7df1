#pragma once

namespace orvane {

class TDonneesAppli;

// Checks a case before its calculation: refuses a case without identifier, with
// a mistyped or unusable joint line, or with too few joints (message, False);
// replaces zero strength, friction
// angle and load factors by their defaults, announcing each. Parses the joint
// list again.
bool ValiderCas(TDonneesAppli &DA);

} // namespace orvane
