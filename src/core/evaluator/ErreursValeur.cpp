/*
 * Builds the messages of the value errors: one fixed message for a failed assignment, and three
 * named constructors of the index error, each returning an error with its own message.
 */
#include "evaluator/ErreursValeur.h"

namespace orvane {

EErrAffectation::EErrAffectation()
    : EErreur(QStringLiteral("impossible d'affecter la valeur à cette variable"))
{
}

EErrIndice EErrIndice::NombreIndices()
{
    return EErrIndice(QStringLiteral("valeur scalaire ou nombre d'indices incorrect sur valeur tableau"));
}

EErrIndice EErrIndice::Depassement()
{
    return EErrIndice(QStringLiteral("dépassement d'indice sur valeur tableau"));
}

EErrIndice EErrIndice::AuDelaDesLimites()
{
    return EErrIndice(QStringLiteral("accès au-delà des limites du tableau"));
}

} // namespace orvane
