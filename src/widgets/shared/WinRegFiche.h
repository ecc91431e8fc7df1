#pragma once

#include "shared/WinReg.h"

class QWidget;

namespace orvane {

// The window whose settings component holds the store (the main window).
void DefinirFichePrincipale(QWidget *fiche);
QWidget *FichePrincipale();

// A window as the settings component sees it: its objectName is its key in
// the store, its normal geometry its placement.
class TFicheRegQt : public IFicheReg
{
public:
    explicit TFicheRegQt(QWidget *fiche) : FFiche(fiche) {}
    QString NomFiche() const override;
    bool EstFiche() const override;
    bool EstPrincipale() const override;
    TPlacementFiche Placement() const override;
    void EtatNormal() override;
    void RestaurerBornes(const QString &texte) override;
    void Maximiser() override;
    void Minimiser() override;
    void GarderDansEcran() override;

private:
    QWidget *FFiche;
};

// The settings component "WR" of a window, a member of it (TWinRegFiche
// WR{this};); the window's objectName, read at its first restore or save, is
// its key in the store.
class TWinRegFiche : private TFicheRegQt, public TWinReg
{
public:
    explicit TWinRegFiche(QWidget *fiche) : TFicheRegQt(fiche), TWinReg(this) {}
};

// Makes the settings store see the Ctrl key held at start as the request to
// reset the window placements.
void InstallerToucheReinitialisation();

} // namespace orvane
