#include "document/TDocFich.h"

#include "document/LigneCommande.h"
#include "document/NomsDocument.h"
#include "document/TDoUndo.h"
#include "shared/Chemins.h"
#include "shared/Dialogues.h"
#include "shared/FichiersOrdinaires.h"
#include "shared/Nombres.h"
#include "shared/Verrous.h"
#include "shared/WinReg.h"

#include <QFile>
#include <QFileInfo>

#include <utility>

namespace orvane {

namespace {

// Shown at once, maybe over a question of the command the pass runs in: the
// copy concerns the document, not the case that command's messages name.
void SignalerEchecCopie()
{
    TSujetMessages sujet{QString()};
    MessageAppli(QStringLiteral("erreur à la sauvegarde automatique"));
}

} // namespace

void TDocFich::DebutAppli(QChar modeInstance)
{
    const TLigneCommande lc = AnalyserLigneCommande(Arguments);
    FParamsLC = lc.ParamsLC;
    FFichiersAOuvrir = lc.FichiersAOuvrir;

    // Several instances may run side by side: the mode is noted, nothing more.
    if (modeInstance != u' ')
        InstanceUnique = modeInstance == u'U';

    if (!Rogner(NomFicAide).isEmpty())
        FFichierAide = RepertoireAppli() + NomFicAide;

    FConfigActive = 0;
    if (CompWinReg) {
        FConfigActive = EntierDef(ValeurParamLC(FParamsLC, QStringLiteral("CFG")), 0);
        CompWinReg->ChargeReg(FConfigActive);
    }

    CreerSousMenuNouveau();
    if (OnDebutAppli)
        OnDebutAppli();

    if (!FFichiersAOuvrir.isEmpty()) {
        // The engineer named this document: say why it does not open, as
        // the open command does.
        if (FichierPresent(FFichiersAOuvrir))
            OuvrirFichier(FFichiersAOuvrir);
    }
    else if (AutoOuvrirRecent && !FHisto.isEmpty())
        ClicHisto(FHisto.first());
    Maj();
}

void TDocFich::FinAppli()
{
    if (CompWinReg)
        CompWinReg->RangeReg(FConfigActive);
    CederCopiesPrises();
    for (const QString &f : std::as_const(FSLSVG))
        if (!FFicActif || !FichierEndommage(f, *FFicActif, false))
            QFile::remove(f);
    FSLSVG.clear();
    FSvgEcrites.clear();
}

void TDocFich::AutoOuvrir(const QString &PF)
{
    OuvrirFichier(PF);
}

bool TDocFich::Switch(const QString &nom) const
{
    bool present = false;
    const QString valeur = ValeurParamLC(FParamsLC, nom, &present);
    return present && valeur.isEmpty();
}

void TDocFich::PasseSauvegardeAuto()
{
    if (!NeedSvg)
        return;
    NeedSvg = false;
    SauvegarderAuto(FFicActif.get());
}

void TDocFich::CopieDevenueDocument(const QString &path)
{
    for (qsizetype i = FSLSVG.size() - 1; i >= 0; --i) {
        if (MemeChemin(FSLSVG.at(i), path)) {
            FSvgEcrites.remove(FSLSVG.at(i));
            FSvgPrises.append(FSLSVG.takeAt(i));
        }
    }
}

bool TDocFich::CopieEncoreNotre(const QString &nom) const
{
    // Open for writing in another run: its document now, saved or not yet.
    if (AccesTenuAilleurs(nom))
        return false;
    // Deleted since: it held no one's work, and the name may serve again.
    const QFileInfo fi(nom);
    if (!fi.exists() && !fi.isSymLink())
        return true;
    // Nothing written there (the write failed): whatever came since is not ours.
    const auto ecrit = FSvgEcrites.constFind(nom);
    if (ecrit == FSvgEcrites.cend())
        return false;
    // Only the very file written, a plain one still holding the bytes
    // written: nothing else at the name (a link, a pipe, another file) is
    // opened, and a rewrite is seen however coarse the file system's clock.
    return FichierTenuEnPlace(nom, *ecrit);
}

void TDocFich::CederCopiesPrises()
{
    for (qsizetype i = FSLSVG.size() - 1; i >= 0; --i) {
        if (!CopieEncoreNotre(FSLSVG.at(i))) {
            FSvgEcrites.remove(FSLSVG.at(i));
            FSvgCedees.append(FSLSVG.takeAt(i));
        }
    }
}

bool TDocFich::CopieSvgDue(TCtrlFic &rec)
{
    TDoUndo &du = *rec.FCompDoUndo;
    if (std::int64_t(rec.NbModifsFichierSvg) != du.NbModifsFichierCumulees())
        return true;
    // Renamed since the last copy: a save as then an edit may give back
    // the fingerprint of that copy, which went under the former name.
    const bool renomme = rec.PathFSvg && *rec.PathFSvg != rec.FPathF;
    if (!renomme && !du.OnDemandeEmpreinte)
        return false;
    // Text still being typed counts: the copy holds it.
    if (!rec.Modified() && !(du.OnDemandeSaisieEnCours && du.OnDemandeSaisieEnCours()))
        return false;
    // The owner's edits are not counted by the tracker: its fingerprint tells
    // whether what it holds, unsaved, differs from the last copy.
    return renomme || rec.EmpreinteSvg != du.OnDemandeEmpreinte();
}

void TDocFich::SauvegarderAuto(TCtrlFic *rec)
{
    if (!rec || !OnEcrire || !rec->FCompDoUndo || !CopieSvgDue(*rec))
        return;
    // Another program may put its file at the name in the moment after the
    // write: that name is given up, and the copy written once more beside it.
    for (int essai = 1; essai <= 2; ++essai) {
        // A copy this run did not write may hold the work a crash lost, and
        // one it wrote may have been taken by another run since: they are
        // left as they are, and this run's copy goes beside them.
        CederCopiesPrises();
        const TChoixNom notre = ChoixCopie(*rec, FSLSVG);
        const QString nom = NomCopieLibre(NomCopieSvgAuto(rec->FPathF, ExtensionFichiers),
                                          [this, &notre](const QString &n, bool pris) {
                                              return !FSvgCedees.contains(n) && notre(n, pris);
                                          });
        if (nom.isEmpty()) {
            SignalerEchecCopie();
            return;
        }
        if (!FSLSVG.contains(nom))
            FSLSVG.append(nom);
        try {
            // A copy is no save, and may come inside any command: the owner's
            // write changes nothing of the document, its modified state included.
            bool ok = false;
            bool modif = false;
            rec->CopieEcrite = {};
            OnEcrire(nom, rec, ModeCopieSvgAuto, rec->FCompDoUndo, ok, modif);
            if (!ok)
                return;
            // Known by the file written, never by what the name shows after.
            TFichierEcrit ecrite = std::exchange(rec->CopieEcrite, {});
            if (OnCopieEcrite)
                OnCopieEcrite(nom);
            if (ecrite.Tenu) {
                FSvgEcrites.insert(nom, ecrite);
                if (!CopieEncoreNotre(nom))
                    continue;
            } else {
                FSvgEcrites.remove(nom);
            }
            if (rec->FCompDoUndo) {
                rec->NbModifsFichierSvg = std::int32_t(std::uint32_t(
                    std::uint64_t(rec->FCompDoUndo->NbModifsFichierCumulees()) & 0xFFFFFFFFu));
                rec->PathFSvg = rec->FPathF;
                if (rec->FCompDoUndo->OnDemandeEmpreinte)
                    rec->EmpreinteSvg = rec->FCompDoUndo->OnDemandeEmpreinte();
            }
            return;
        } catch (...) {
            SignalerEchecCopie();
            return;
        }
    }
}

} // namespace orvane
