#pragma once

#include <QString>

namespace orvane {

class TDonneesAppli;
class TEntreesCas;

// What a case forwards to the data-entry frame. The frame implements it and
// installs itself; without a frame, validation and calculation run on the
// case alone and display and read-back do nothing.
class IFicheCas
{
public:
    virtual ~IFicheCas() = default;
    virtual void AfficherDonnees(TDonneesAppli &DA) = 0;
    // Writes the frame's values into the case's inputs.
    virtual void LireFiche(TEntreesCas &E) = 0;
    // False when refused, with why in refus (empty when a field told it).
    virtual bool ValiderDonnees(TDonneesAppli &DA, QString &refus) = 0;
    virtual void Calculer(TDonneesAppli &DA) = 0;
};

// The frame in force, or null.
IFicheCas *FicheCas();
// Installs f (not owned); null removes it.
void DefinirFicheCas(IFicheCas *f);

} // namespace orvane
