#pragma once

#include "shared/MagasinReg.h"
#include "shared/Placement.h"

#include <QString>

#include <functional>
#include <memory>

class QSettings;

namespace orvane {

// What the settings component needs of the window it belongs to; the widgets
// layer implements it over a QWidget, tests with a fake.
class IFicheReg
{
public:
    virtual ~IFicheReg() = default;
    virtual QString NomFiche() const = 0;
    virtual bool EstFiche() const { return true; }  // a top-level window
    virtual bool EstPrincipale() const = 0;          // the application's main window
    virtual TPlacementFiche Placement() const = 0;
    virtual void EtatNormal() = 0;
    // Reads the normal-state bounds "left top width height" from texte and
    // gives them to the window, fitted to the screens; nothing when fewer than
    // four integers are read.
    virtual void RestaurerBornes(const QString &texte) = 0;
    virtual void Maximiser() = 0;
    virtual void Minimiser() = 0;
    virtual void GarderDansEcran() = 0;
};

struct TAutoFile
{
    QString _1ext;            // document extension
    bool NoAutoAssoc = false;
};

// The settings component of a window. One store of text values for the whole
// program, grouped by window, held by the main window's component (loaded by
// ChargeReg at start, written by RangeReg at the end); the other components
// reach it through their link. Per user, organisation "KAV" (read fallback
// "Oleb"), application NomAppli, configuration subgroup "CONFIG_n".
class TWinReg
{
public:
    explicit TWinReg(IFicheReg *fiche);
    ~TWinReg();
    TWinReg(const TWinReg &) = delete;
    TWinReg &operator=(const TWinReg &) = delete;

    QString NomAppli;                  // blank: the executable's name
    bool OuvrirReduit = false;
    int PixelsPerInchDsgn = 0;
    TAutoFile AutoFile1, AutoFile2, AutoFile3;
    std::function<void()> OnChargeReg; // the window's values were restored
    std::function<void()> OnRangeReg;  // the window puts its values

    QString CleConfig() const { return FCleConfig; }
    int NumConfig() const { return FNumConfig; }
    bool LoadOK() const { return FLoadOK; }
    QString CleFiche() const { return FCleFiche; }
    bool InitAlign() const { return FInitAlign; }
    IFicheReg *Fiche() const { return FFiche; }

    // Values of this window; "" / defaut when absent or before the load.
    QString GetStr(const QString &nomValeur) const;
    int GetLong(const QString &nomValeur, int defaut) const;
    double GetDouble(const QString &nomValeur, double defaut) const;
    // Nothing before the load; the store is written later.
    void PutStr(const QString &nomValeur, const QString &donnees);
    void PutLong(const QString &nomValeur, int donnees);
    void PutDouble(const QString &nomValeur, double donnees);

    void ChargeReg(int numcfg);
    void RangeReg(int numcfg);   // -1 keeps the configuration of the load
    void ChargeRegLocal(int numcfg);
    void RangeRegLocal(int numcfg);
    void ChargeFenReg(const QString &cleFicheForcee);
    void RangeFenReg();

    // Tells whether the placements are to be reset (left Ctrl held at load);
    // the widgets layer installs the keyboard query.
    static std::function<bool()> ToucheReinitialisation;
    // Opens the per-user settings of organisation/application (tests point
    // QSettings at a temporary folder).
    static std::unique_ptr<QSettings> OuvrirReglages(const QString &organisation,
                                                     const QString &application);

private:
    QString NomAppliEffectif() const;
    TMagasinReg *Magasin() const;
    bool TrouverWinRegPrincipal();
    void DefinirConfig(int numcfg);
    void ChargerLeRegistre();
    void RangerLeRegistre();
    QString Cle(const QString &nomValeur) const { return FCleFiche + u'\t' + nomValeur; }

    IFicheReg *FFiche;
    TWinReg *FMainWR = nullptr;
    std::unique_ptr<TMagasinReg> FMagasin;
    bool FMagasinLu = false;
    QString FCleConfig;
    int FNumConfig = 0;
    bool FLoadOK = false;
    bool FInitAlign = false;
    QString FCleFiche;
};

} // namespace orvane
