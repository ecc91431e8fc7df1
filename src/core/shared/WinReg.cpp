/*
 * Keeps the saved settings of each window, grouped per window. Each TWinReg joins a process-wide
 * list when it is built and leaves it when it is destroyed. The main window's component owns the
 * one store of text values. ChargeReg fills that store from QSettings and restores each window's
 * placement; RangeReg has each window put its values, then writes the store back. Other components
 * reach the store through FMainWR, which is found on first need. Until the store has been read,
 * Get returns defaults and Put does nothing. Each value is keyed by the window key, a tab, then
 * the value name.
 */
#include "shared/WinReg.h"

#include "shared/Attente.h"
#include "shared/Dialogues.h"
#include "shared/Nombres.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>

#include <algorithm>
#include <vector>

namespace orvane {

// Starts empty; while no query is installed, a load never resets placements.
std::function<bool()> TWinReg::ToucheReinitialisation;

namespace {

// Every settings component, in the order of creation: the windows the store
// restores and saves.
std::vector<TWinReg *> &Composants()
{
    // Creation order matters: TrouverWinRegPrincipal takes the first main component, and
    // ComposantsParFiche takes the first component of each window.
    static std::vector<TWinReg *> liste;
    return liste;
}

// One component per window: the first created for it.
std::vector<TWinReg *> ComposantsParFiche()
{
    // Components A(f1), B(f1), C(f2) give A and C, so B is neither restored nor saved by ChargeReg
    // or RangeReg. A component with no window is skipped.
    std::vector<TWinReg *> r;
    std::vector<IFicheReg *> vues;
    for (TWinReg *w : Composants()) {
        if (!w->Fiche() || std::find(vues.begin(), vues.end(), w->Fiche()) != vues.end())
            continue;
        vues.push_back(w->Fiche());
        r.push_back(w);
    }
    return r;
}

template<typename F>
void Silencieux(F &&f)
{
    // Any exception is swallowed, so one window's failure does not stop the loop over the others.
    try {
        f();
    } catch (...) {
        // a window that fails to restore or save keeps what was done; the
        // others go on
    }
}

} // namespace

TWinReg::TWinReg(IFicheReg *fiche)
    : FFiche(fiche)
{
    if (fiche) {
        FCleFiche = fiche->NomFiche();
        if (!fiche->EstFiche())
            MessageAppli(QStringLiteral("WinReg : Owner <> TForm : ") + fiche->NomFiche());
    }
    Composants().push_back(this);
}

TWinReg::~TWinReg()
{
    // Components linked to this one lose their link, and their Get and Put then find no store
    // until another main component is found.
    std::erase(Composants(), this);
    for (TWinReg *w : Composants()) {
        if (w->FMainWR == this)
            w->FMainWR = nullptr;
    }
}

std::unique_ptr<QSettings> TWinReg::OuvrirReglages(const QString &organisation,
                                                   const QString &application)
{
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                       organisation, application);
}

QString TWinReg::NomAppliEffectif() const
{
    if (!Rogner(NomAppli).isEmpty())
        return NomAppli;
    if (!QCoreApplication::instance())
        return QString();
    // For an executable "app.bin" this gives "app"; without an application instance the name is
    // empty.
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}

TMagasinReg *TWinReg::Magasin() const
{
    // The store is reachable only after the main component has read it. Before ChargeReg, Get
    // returns the default and Put drops the value.
    if (!FMainWR || !FMainWR->FMagasinLu)
        return nullptr;
    return FMainWR->FMagasin.get();
}

QString TWinReg::GetStr(const QString &nomValeur) const
{
    const TMagasinReg *m = Magasin();
    // For window key "FMain" and value "WinLTWH" the key is "FMain\tWinLTWH".
    return m ? m->Valeur(Cle(nomValeur)) : QString();
}

int TWinReg::GetLong(const QString &nomValeur, int defaut) const
{
    return EntierDef(GetStr(nomValeur), defaut);
}

double TWinReg::GetDouble(const QString &nomValeur, double defaut) const
{
    return ReelDef(GetStr(nomValeur), defaut);
}

void TWinReg::PutStr(const QString &nomValeur, const QString &donnees)
{
    if (TMagasinReg *m = Magasin())
        m->Definir(Cle(nomValeur), donnees);
}

void TWinReg::PutLong(const QString &nomValeur, int donnees)
{
    PutStr(nomValeur, QString::number(donnees));
}

void TWinReg::PutDouble(const QString &nomValeur, double donnees)
{
    PutStr(nomValeur, ReelVersTexte(donnees));
}

void TWinReg::DefinirConfig(int numcfg)
{
    // Configuration 3 selects subgroup "CONFIG_3"; configuration 0 reads and writes at the top
    // level.
    FCleConfig = numcfg != 0 ? QStringLiteral("CONFIG_") + QString::number(numcfg) : QString();
}

bool TWinReg::TrouverWinRegPrincipal()
{
    if (FMainWR)
        return true;
    // The link is cached, so after the first success the list is no longer searched.
    for (TWinReg *w : Composants()) {
        if (w->FFiche && w->FFiche->EstPrincipale()) {
            FMainWR = w;
            return true;
        }
    }
    return false;
}

void TWinReg::ChargeReg(int numcfg)
{
    // Only a message: the caller still becomes the holder of the store.
    if (!FFiche || !FFiche->EstPrincipale())
        MessageAppli(QStringLiteral("erreur CWinReg : seule MainForm peut appeler ChargeReg"));
    FMainWR = this;
    FLoadOK = false;
    DefinirConfig(numcfg);
    FNumConfig = numcfg;
    ChargerLeRegistre();
    // Every window's first component, this one included, is linked to this store before it is
    // restored.
    for (TWinReg *w : ComposantsParFiche()) {
        w->FMainWR = this;
        w->ChargeFenReg(QString());
    }
    FLoadOK = true;
    if (OuvrirReduit && FFiche)
        FFiche->Minimiser();
}

void TWinReg::ChargerLeRegistre()
{
    // The reset key is read once per load; when it is set, ChargeFenReg skips the placement
    // values.
    FInitAlign = ToucheReinitialisation && ToucheReinitialisation();
    if (!FMagasin)
        FMagasin = std::make_unique<TMagasinReg>();
    // Emptied first, so a reload under another configuration keeps no values of the previous one.
    FMagasin->Vider();

    const QString appli = NomAppliEffectif();
    std::unique_ptr<QSettings> s = OuvrirReglages(QStringLiteral("KAV"), appli);
    // The fallback organisation is read only when the primary one has no keys at all. Writes
    // always go to the primary one, so after the first save the fallback is no longer read.
    if (s->allKeys().isEmpty())
        s = OuvrirReglages(QStringLiteral("Oleb"), appli);
    if (!FCleConfig.isEmpty()) {
        for (const QString &g : s->childGroups()) {
            // The group is matched without regard to case. When none matches, the store is read
            // from the top level.
            if (g.compare(FCleConfig, Qt::CaseInsensitive) == 0) {
                s->beginGroup(g);
                break;
            }
        }
    }
    FMagasin->Charger(*s);
    FMagasinLu = true;
    FLoadOK = true;
    if (FInitAlign)
        MessageAppli(QStringLiteral("réinitialisation des positions de fenêtres ; redémarrez ")
                     + appli);
}

void TWinReg::RangerLeRegistre()
{
    // Nothing is written before a read, so an empty store never replaces the saved settings.
    if (!FMagasin || !FMagasinLu)
        return;
    std::unique_ptr<QSettings> s = OuvrirReglages(QStringLiteral("KAV"), NomAppliEffectif());
    if (!FCleConfig.isEmpty())
        s->beginGroup(FCleConfig);
    FMagasin->Ranger(*s);
    s->sync();
}

void TWinReg::ChargeFenReg(const QString &cleFicheForcee)
{
    if (!FFiche)
        return;
    Silencieux([&] {
        TraiterMessages();
        if (!TrouverWinRegPrincipal())
            return;
        // A forced key is kept for RangeFenReg, which fills FCleFiche only when it is empty.
        FCleFiche = cleFicheForcee.isEmpty() ? FFiche->NomFiche() : cleFicheForcee;
        if (!FMainWR->FInitAlign) {
            const int ppi = GetLong(QStringLiteral("PixelsPerInchDsgn"), 0);
            // 0 means absent or unreadable, and the current value is kept.
            if (ppi != 0)
                PixelsPerInchDsgn = ppi;
            const QString texte = GetStr(QStringLiteral("WinLTWH"));
            if (!texte.isEmpty()) {
                const TWinLTWHLu lu = LireWinLTWH(texte);
                // The window returns to its normal state before the bounds are applied, so they
                // set its normal geometry; it is then maximised or minimised.
                FFiche->EtatNormal();
                FFiche->RestaurerBornes(lu.Bornes);
                if (lu.Maximisee)
                    FFiche->Maximiser();
                else if (lu.Minimisee)
                    FFiche->Minimiser();
                else
                    FFiche->GarderDansEcran();
            }
        }
        TraiterMessages();
        // The padding keeps positions 0 to 2 valid. A stored "T" becomes "TFFF": the first is
        // true, the others false.
        const QString assoc = GetStr(QStringLiteral("NoAutoAssociation")) + QStringLiteral("FFF");
        AutoFile1.NoAutoAssoc = assoc.at(0) == u'T';
        AutoFile2.NoAutoAssoc = assoc.at(1) == u'T';
        AutoFile3.NoAutoAssoc = assoc.at(2) == u'T';
        if (OnChargeReg)
            OnChargeReg();
    });
}

void TWinReg::RangeFenReg()
{
    if (!FFiche)
        return;
    Silencieux([&] {
        if (!TrouverWinRegPrincipal())
            return;
        if (FCleFiche.isEmpty())
            FCleFiche = FFiche->NomFiche();
        PutLong(QStringLiteral("PixelsPerInchDsgn"), PixelsPerInchDsgn);
        PutStr(QStringLiteral("WinLTWH"), TexteWinLTWH(FFiche->Placement()));
        // The flags are written only when at least one extension is set.
        if (!AutoFile1._1ext.isEmpty() || !AutoFile2._1ext.isEmpty() || !AutoFile3._1ext.isEmpty()) {
            auto tf = [](const TAutoFile &a) { return a.NoAutoAssoc ? u'T' : u'F'; };
            PutStr(QStringLiteral("NoAutoAssociation"),
                   QString(QChar(tf(AutoFile1))) + QChar(tf(AutoFile2)) + QChar(tf(AutoFile3)));
        }
        if (OnRangeReg)
            OnRangeReg();
    });
}

void TWinReg::RangeReg(int numcfg)
{
    // Nothing is saved unless a load has completed.
    if (!FLoadOK)
        return;
    if (!FFiche || !FFiche->EstPrincipale())
        MessageAppli(QStringLiteral("erreur CWinReg : seule MainForm peut appeler RangeReg"));
    // -1 keeps the configuration of the load.
    if (numcfg > -1)
        DefinirConfig(numcfg);
    // The windows put their values first; the store is written only afterwards.
    for (TWinReg *w : ComposantsParFiche())
        w->RangeFenReg();
    RangerLeRegistre();
}

void TWinReg::ChargeRegLocal(int numcfg)
{
    // Restores this window alone from the store already in memory. The configuration set here
    // counts only on the component that holds the store, because RangerLeRegistre uses that
    // component's key.
    FLoadOK = false;
    DefinirConfig(numcfg);
    FNumConfig = numcfg;
    ChargeFenReg(QString());
    FLoadOK = true;
}

void TWinReg::RangeRegLocal(int numcfg)
{
    if (!FLoadOK)
        return;
    if (numcfg > -1)
        DefinirConfig(numcfg);
    RangeFenReg();
    // Writes the whole store, which holds every window's values, not only this one's.
    if (FMainWR)
        FMainWR->RangerLeRegistre();
}

} // namespace orvane
