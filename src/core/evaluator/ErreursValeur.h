#pragma once

#include "shared/Erreur.h"

namespace orvane {

// A value read or written as a type that it cannot give or take.
class EErrAffectation : public EErreur
{
public:
    EErrAffectation();
};

// Wrong indices on an array value.
class EErrIndice : public EErreur
{
public:
    using EErreur::EErreur;

    static EErrIndice NombreIndices();
    static EErrIndice Depassement();
    static EErrIndice AuDelaDesLimites();
};

} // namespace orvane
