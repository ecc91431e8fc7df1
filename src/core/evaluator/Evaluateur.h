#pragma once

#include "evaluator/Tvaleur.h"

#include <QString>

#include <functional>
#include <memory>

namespace orvane {

// Host hooks: a variable by name, and an identifier that is not built in (or
// any name written after "?") with its arguments. Returning none means the
// name is unknown; a value returned becomes the evaluator's.
using TRappelVariable = std::function<std::unique_ptr<Tvaleur>(const QString &nom)>;
using TRappelIdentificateur =
    std::function<std::unique_ptr<Tvaleur>(const QString &nom, const TValArray &arguments)>;

// Evaluates the expression at the start of texte (blanks allowed, no host
// hooks). True and resultat set when the text begins with a complete
// expression; the rest of the text is ignored. False, resultat unchanged,
// otherwise. Integer division by zero, string arguments read as numbers and
// wrong array indices raise.
bool EvaluerExpression(Tvaleur &resultat, const QString &texte);

// Evaluates the expression that starts at pos (1-based). On success pos
// stands after it and after the blanks that follow; on failure at the first
// non-blank character at or after its value on entry. With blancsFinissent,
// a blank at the outer level ends the expression.
bool EvaluerDepuis(Tvaleur &resultat, const QString &texte, int &pos,
                   const TRappelVariable &rappelVariable = {},
                   const TRappelIdentificateur &rappelIdentificateur = {},
                   bool blancsFinissent = false);

} // namespace orvane
