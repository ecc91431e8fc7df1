/*
 * Adapts TEvaluateur to 1-based positions: the position becomes an index, one expression is read,
 * and the final index becomes a position again, on failure as on success.
 */
#include "evaluator/Evaluateur.h"

#include "evaluator/TEvaluateur.h"

#include <algorithm>

namespace orvane {

bool EvaluerDepuis(Tvaleur &resultat, const QString &texte, int &pos,
                   const TRappelVariable &rappelVariable,
                   const TRappelIdentificateur &rappelIdentificateur, bool blancsFinissent)
{
    // Out-of-range positions are clamped first: 0 or less starts at the first character, anything
    // past size+1 at the end of the text.
    const qsizetype debut = std::clamp<qsizetype>(pos, 1, texte.size() + 1) - 1;
    TEvaluateur ev(texte, debut, rappelVariable, rappelIdentificateur);
    Tvaleur valeur;
    const int code = ev.LireExpression(valeur, blancsFinissent);
    pos = static_cast<int>(ev.lecteur.pos + 1);
    if (code != lecOK)
        return false;
    resultat = std::move(valeur);
    return true;
}

bool EvaluerExpression(Tvaleur &resultat, const QString &texte)
{
    int pos = 1;
    return EvaluerDepuis(resultat, texte, pos, {}, {}, false);
}

} // namespace orvane
