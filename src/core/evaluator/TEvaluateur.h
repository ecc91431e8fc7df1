#pragma once

#include "evaluator/Evaluateur.h"
#include "evaluator/TLecteur.h"
#include "evaluator/Tvaleur.h"

namespace orvane {

// One evaluation: the reader over the text, the host hooks, and the readers of
// expressions and operands, which call each other through parentheses,
// arguments and indices.
class TEvaluateur
{
public:
    TEvaluateur(const QString &texte, qsizetype pos0, const TRappelVariable &rappelVariable,
                const TRappelIdentificateur &rappelIdentificateur)
        : lecteur(texte, pos0)
        , rappelVariable(rappelVariable)
        , rappelIdentificateur(rappelIdentificateur)
    {
    }

    // Each returns lecOK, lecFin or lecErreur.
    int LireExpression(Tvaleur &resultat, bool blancsFinissent);
    int LireOperande(Tvaleur &operande, bool blancsFinissent);
    int LireVariable(Tvaleur &operande);

    TLecteur lecteur;
    const TRappelVariable &rappelVariable;
    const TRappelIdentificateur &rappelIdentificateur;

private:
    int lireTermes(TPileTD &OTs, TPileTD &ODs, bool blancsFinissent);

    int FProfondeur = 0;
};

} // namespace orvane
