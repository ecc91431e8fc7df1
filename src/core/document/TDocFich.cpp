/*
 * Runs the active document's file steps: asking to save, saving in place with a backup, saving
 * under a new name, closing, and keeping the recent-files list. Saving in place goes through
 * EnregistrerAvecBak, which falls back to EnregistrerSous when there is no usable path. Both end
 * in EcrireFichier, which takes and releases locks, calls the owner's OnEcrire and updates the
 * record. At each step, a file the document was read damaged from (FPathEndommage) is kept from
 * being written over. EcrireFichier, the save methods and FermerDocument call Maj on their way
 * out, also when an exception passes.
 */
#include "document/TDocFich.h"

#include "document/NomsDocument.h"
#include "document/TCopieBak.h"
#include "document/TDoUndo.h"
#include "shared/Chemins.h"
#include "shared/Dialogues.h"
#include "shared/Erreur.h"
#include "shared/Nombres.h"
#include "shared/StringUtils.h"
#include "shared/Verrous.h"
#include "shared/WinReg.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace orvane {

// The reason of the exception being handled, for the user.
QString TDocFich::RaisonCourante()
{
    // Rethrows the exception being handled, so this may only be called from inside a catch block.
    // An EErreur gives its message, a standard exception its what() text read in the local 8-bit
    // encoding, and anything else an empty text.
    try {
        throw;
    } catch (const EErreur &e) {
        return e.Message();
    } catch (const std::exception &e) {
        return QString::fromLocal8Bit(e.what());
    } catch (...) {
        return QString();
    }
}

namespace {

QString TexteEchec(const QString &path, const QString &quoi, const QString &raison)
{
    QString t = path + QStringLiteral(" :\r") + quoi;
    // The reason gets a line of its own only when Rogner leaves something of it.
    if (!Rogner(raison).isEmpty())
        t += u'\r' + raison;
    return t;
}

} // namespace

bool TDocFich::FichierEndommage(const QString &path, const TCtrlFic &rec, bool dire)
{
    // Only a record read damaged guards anything, and only the very file it was read from, however
    // its path is written.
    if (rec.FPathEndommage.isEmpty())
        return false;
    if (!MemeChemin(path, rec.FPathEndommage))
        return false;
    if (dire)
        MessageAppli(path + QStringLiteral(" :\rce fichier ne sera pas remplacé : le document en a été lu "
                                           "endommagé, et ce qui n'a pas pu être lu n'existe plus que dans ce "
                                           "fichier.\rEnregistrez sous un autre nom."));
    return true;
}

TChoixNom TDocFich::ChoixCopie(const TCtrlFic &rec, const QStringList &ecrits)
{
    // Accepts a name that is free or one this run already wrote (listed in ecrits), and never the
    // damaged file. The callable keeps references to rec and ecrits, so it must not outlive them.
    return [&rec, &ecrits](const QString &nom, bool pris) {
        return (!pris || ecrits.contains(nom)) && !FichierEndommage(nom, rec, false);
    };
}

TDocFich::TDocFich()
{
    // The command-line arguments without the program name, taken only when an application object
    // exists.
    if (QCoreApplication::instance())
        Arguments = QCoreApplication::arguments().mid(1);
}

TDocFich::~TDocFich() = default;

void TDocFich::Maj()
{
    if (OnMaj)
        OnMaj();
}

void TDocFich::MenusChange()
{
    if (OnMenusChange)
        OnMenusChange();
}

void TDocFich::SetExtBak(const QString &valeur)
{
    FExtBak = Rogner(valeur);
}

void TDocFich::SetDirDossDefaut(const QString &valeur)
{
    FDirDossDefaut = AvecDelimiteurFinal(NormaliserRepertoire(valeur));
}

void TDocFich::SetFiltreModeles(const QString &valeur)
{
    FFiltreModeles = CheminComplet(valeur);
}

void TDocFich::SetDelaiSvgAuto(int minutes)
{
    // Milliseconds of a timer interval; a negative period means none.
    const int borne = INT_MAX / 60000;
    // Minutes become timer milliseconds, and zero or less gives 0. Capping at INT_MAX / 60000
    // (35791 minutes) keeps the product within int, so 10 gives 600000. The owner is told the new
    // value.
    FDelaiSvgAuto = minutes <= 0 ? 0 : (minutes > borne ? borne : minutes) * 60000;
    if (OnDelaiSvgAutoChange)
        OnDelaiSvgAutoChange(FDelaiSvgAuto);
}

QString TDocFich::PathFichier() const
{
    return FFicActif ? FFicActif->FPathF : QString();
}

bool TDocFich::DocNouveau() const
{
    return FFicActif && FFicActif->FDocNouveau;
}

bool TDocFich::LectureSeule() const
{
    return FFicActif && FFicActif->FLectureSeule;
}

void TDocFich::SetLectureSeule(bool valeur)
{
    if (FFicActif)
        FFicActif->FLectureSeule = valeur;
}

bool TDocFich::Modified()
{
    return FFicActif && FFicActif->Modified();
}

void TDocFich::SetModified(bool valeur)
{
    if (FFicActif)
        FFicActif->SetModified(valeur);
}

bool TDocFich::DemanderEnregistrement()
{
    // There is nothing to ask without an active, modified document, and true lets the caller go
    // on.
    if (!FFicActif || !FFicActif->Modified())
        return true;
    // A new document is named by its proposed path, since FPathF stays empty until it is written.
    const QString nom = FFicActif->FDocNouveau ? FFicActif->PathNv : FFicActif->FPathF;
    const IDialogues::Reponse r = Dialogues().QuestionOuiNonAnnuler(
        nom + QStringLiteral(" : \r") + QStringLiteral("  les modifications de ce document ne sont pas enregistrées ;\r\n")
        + QStringLiteral("  faut-il les enregistrer ?"));
    switch (r) {
    case IDialogues::Oui:
        // Yes saves, and a read-only document goes through the save dialog. The answer is then
        // whether the save succeeded, so a failed or cancelled save stops the caller just as
        // Cancel does.
        return FFicActif->FLectureSeule ? EnregistrerSous() : Enregistrer();
    case IDialogues::Non:
        return true;
    default:
        return false;
    }
}

void TDocFich::FermerDocument()
{
    try {
        if (FFicActif) {
            // The record leaves FFicActif first, so OnInit runs with no active document and the
            // record is destroyed at the end of this block whatever happens.
            std::unique_ptr<TCtrlFic> rec = std::move(FFicActif);
            // The lock goes with the record, even when a step fails.
            const QString verrou = rec->FLectureSeule ? QString() : rec->FPathF;
            try {
                // With a tracker, this clears its counts and calls its OnClearModified.
                rec->SetModified(false);
                if (OnInit)
                    OnInit();
            } catch (...) {
                LibererAccesAuFichier(verrou);
                throw;
            }
            LibererAccesAuFichier(verrou);
        }
    } catch (...) {
        Maj();
        throw;
    }
    Maj();
}

bool TDocFich::Fermer(bool CheckSiModifie)
{
    // false means the user cancelled or the save failed; the document then stays open.
    if (CheckSiModifie && !DemanderEnregistrement()) {
        Maj();
        return false;
    }
    FermerDocument();
    Maj();
    return true;
}

bool TDocFich::EcrireFichier(const QString &pathDemande, TCtrlFic &rec)
{
    bool resultat = false;
    try {
        // A blank requested path means saving in place under FPathF in ModeEnregistrer; any other
        // path is a save under a new name.
        const bool nouveauNom = !SupprimerEspaces(pathDemande).isEmpty();
        const QString path = nouveauNom ? pathDemande : rec.FPathF;
        // Without an OnEcrire handler, or when the path is the damaged file (the user is then
        // told), nothing is written and false is returned.
        if (OnEcrire && !FichierEndommage(path, rec, true)) {
            // The lock of the new name is taken first; the former one is let
            // go only once the document is written under the new name.
            bool verrouNouveau = false;
            bool pret = true;
            // The new name is locked only when access locking is on; if that lock fails, nothing
            // is written.
            if (nouveauNom && VerrouillerAcces != vfAucun) {
                QString raison;
                verrouNouveau = VerrouillerAccesAuFichier(path, ModeVerrou(), raison);
                if (!verrouNouveau) {
                    // Only another owner means "in use"; any other cause is told as it is.
                    MessageAppli(raison.isEmpty()
                                     ? QStringLiteral("document en cours d'utilisation, ne peut être remplacé")
                                     : TexteEchec(path, QStringLiteral("le document n'a pas pu être enregistré"), raison));
                    pret = false;
                }
            }
            if (pret) {
                bool ok = true;
                bool modif = false;
                QString raison;
                try {
                    OnEcrire(path, &rec, nouveauNom ? ModeEnregistrerSous : ModeEnregistrer,
                             rec.FCompDoUndo, ok, modif);
                } catch (...) {
                    // An exception from the handler counts as a failed write, and its reason is
                    // kept for the message, with a generic text when it has none.
                    ok = false;
                    raison = RaisonCourante();
                    if (raison.isEmpty())
                        raison = QStringLiteral("erreur d'écriture");
                }
                if (ok) {
                    resultat = true;
                    rec.FDocNouveau = false;
                    // modif comes from the handler: true keeps the document modified (with a
                    // tracker a count is added), false clears it.
                    rec.SetModified(modif);
                    // The clear set the tracker's count back to 0: the count of
                    // the last copy must follow, or the next copy may be skipped.
                    if (!modif)
                        rec.NbModifsFichierSvg = 0;
                    CopieDevenueDocument(path);
                    AjouterHisto(path);
                    // The record takes the new path and is no longer read-only. The former file's
                    // lock is released only if one had been taken, that is when the record was not
                    // read-only and locking is on.
                    if (nouveauNom) {
                        const QString ancien = rec.FPathF;
                        const bool ancienVerrou = !rec.FLectureSeule && VerrouillerAcces != vfAucun;
                        rec.FPathF = path;
                        rec.FLectureSeule = false;
                        if (ancienVerrou)
                            LibererAccesAuFichier(ancien);
                    }
                } else {
                    // The new name's lock is let go on failure, so a failed save under a new name
                    // leaves the record on its former file and lock.
                    if (verrouNouveau)
                        LibererAccesAuFichier(path);
                    MessageAppli(TexteEchec(path, QStringLiteral("le document n'a pas pu être enregistré"), raison));
                }
            }
        }
    } catch (...) {
        Maj();
        throw;
    }
    Maj();
    return resultat;
}

bool TDocFich::EnregistrerAvecBak(TCtrlFic &rec)
{
    bool resultat = false;
    try {
        // With no path, a read-only document or the damaged file itself, the save goes through the
        // dialog instead of being written in place.
        if (SupprimerEspaces(rec.FPathF).isEmpty() || rec.FLectureSeule
            || FichierEndommage(rec.FPathF, rec, false)) {
            resultat = EnregistrerSous();
        } else {
            TCopieBak copie;
            bool avecBak = false;
            bool bakManque = false;
            // The usual backup replaces the previous one; one beside a damaged
            // backup replaces only the one this run put there before.
            QString bak = NomBak(rec.FPathF, FExtBak);
            const bool cote = FichierEndommage(bak, rec, false);
            // When that backup is the damaged file, a " (n)" name is taken instead, such as
            // "pont.OVR (2).bak", reusing one this run wrote before (FBaksAutres). An empty answer
            // means no backup.
            if (cote)
                bak = NomCopieAutre(bak, ChoixCopie(rec, FBaksAutres));
            // A rule giving the document's own name would overwrite it.
            if (!FExtBak.isEmpty() && bak != rec.FPathF && QFileInfo(rec.FPathF).isFile()) {
                // The former file is set aside before the write. If the write fails, copie's
                // destructor drops it and the previous backup stays.
                avecBak = !bak.isEmpty() && copie.Preparer(rec.FPathF, bak);
                // A backup that could not be prepared does not stop the save; it is reported once
                // the write succeeds.
                bakManque = !avecBak;
            }
            resultat = EcrireFichier(QString(), rec);
            // Told only of a save that went on without it: a failed write
            // left the former file as it was, and says so itself.
            if (resultat && avecBak && !copie.Valider())
                bakManque = true;
            else if (resultat && avecBak && cote && !FBaksAutres.contains(bak))
                FBaksAutres.append(bak);
            if (resultat && bakManque)
                MessageAppli(QStringLiteral("erreur à la création du bak de ") + rec.FPathF);
        }
    } catch (...) {
        Maj();
        throw;
    }
    Maj();
    return resultat;
}

bool TDocFich::Enregistrer()
{
    // With no active document there is nothing to save, and that counts as success.
    bool resultat = true;
    try {
        if (FFicActif)
            resultat = EnregistrerAvecBak(*FFicActif);
    } catch (...) {
        Maj();
        throw;
    }
    Maj();
    return resultat;
}

bool TDocFich::EnregistrerSous()
{
    bool resultat = false;
    try {
        if (FFicActif) {
            TCtrlFic &rec = *FFicActif;
            // The dialog starts from the written path, or from the proposed path of a new
            // document, made full.
            QString propose = CheminComplet(rec.FPathF.isEmpty() ? rec.PathNv : rec.FPathF);
            // What was read of a damaged file goes beside it, never over it.
            if (FichierEndommage(propose, rec, false))
                propose = NomRecupere(propose, ExtensionFichiers);
            const QString filtre = FiltreFichiersEcriture.isEmpty() ? FiltreFichiers : FiltreFichiersEcriture;
            const QString titre = TitDialEnr.isEmpty() ? QStringLiteral("enregistrer le document") : TitDialEnr;
            QString chemin = propose;
            QString nom;
            bool choisi = false;
            // The dialog refuses a file that may not be written.
            while ((choisi = Dialogues().EnregistrerFichier(titre, FiltreDialogue(filtre), chemin))) {
                nom = NomEnregistrerSous(CheminComplet(chemin), filtre, 1);
                if (FichierEndommage(nom, rec, true)) {
                    chemin = propose;
                    continue;
                }
                if (!QFileInfo::exists(nom) || !EstEnLectureSeule(nom))
                    break;
                MessageAppli(nom + QStringLiteral(" :\rce fichier est en lecture seule"));
            }
            // choisi is false only when the dialog was cancelled, and the answer is then false.
            if (choisi) {
                // An existing file is written over only once the user confirms.
                const bool remplacer = !QFileInfo::exists(nom)
                    || Dialogues().Confirmer(nom + QStringLiteral(" :\r ce fichier existe déjà ; voulez-vous le remplacer?"));
                if (remplacer)
                    resultat = EcrireFichier(nom, rec);
            }
        }
    } catch (...) {
        Maj();
        throw;
    }
    Maj();
    return resultat;
}

void TDocFich::AjouterHisto(const QString &path)
{
    if (!EltMenuRecents)
        return;
    // Paths compare without case, so "pont.OVR" and "PONT.ovr" share one entry, which moves to the
    // front.
    const QString bas = path.toLower();
    qsizetype trouve = -1;
    for (qsizetype i = 0; i < FHisto.size(); ++i) {
        if (FHisto.at(i).toLower() == bas) {
            trouve = i;
            break;
        }
    }
    // A new entry into a full list drops the oldest: with MaxHisto 5 and five entries, the list is
    // cut to four before the prepend. MaxHisto 0 sets no limit.
    if (trouve >= 0)
        FHisto.removeAt(trouve);
    else if (MaxHisto > 0 && FHisto.size() >= MaxHisto)
        FHisto.resize(MaxHisto - 1);
    FHisto.prepend(path);
    MenusChange();
}

void TDocFich::PutHistoF()
{
    if (!CompWinReg || !EltMenuRecents || NomHisto.isEmpty())
        return;
    // Only the first MaxHistoStocke entries are stored, as comma text.
    CompWinReg->PutStr(NomHisto, TexteVirgule(FHisto.mid(0, MaxHistoStocke)));
}

void TDocFich::GetHistoF()
{
    if (!CompWinReg || !EltMenuRecents || NomHisto.isEmpty())
        return;
    const QStringList entrees = ListeVirgule(CompWinReg->GetStr(NomHisto));
    // Entries are read from the last one back, since each is put in front, so the list ends in the
    // stored order; blank entries are skipped.
    for (qsizetype i = entrees.size() - 1; i >= 0; --i) {
        if (!Rogner(entrees.at(i)).isEmpty())
            AjouterHisto(entrees.at(i));
    }
}

// Sets the file settings of this program's documents. MaxHisto 0 leaves the recent list unbounded
// in memory, and the autosave delay of 10 minutes becomes 600000 ms.
void AppliquerReglagesOrvane(TDocFich &DF)
{
    DF.ExtensionFichiers = QStringLiteral("OVR");
    DF.SetExtBak(QStringLiteral("+bak"));
    // File names match with case here: both spellings of the extension.
    DF.FiltreFichiers = QStringLiteral("fichiers OVR (*.OVR *.ovr)|*.OVR;*.ovr|tous fichiers (*.*)|*.*");
    DF.FiltreFichiersEcriture.clear();
    DF.MaxHisto = 0;
    DF.AppliSDI = true;
    DF.NomHisto = QStringLiteral("HistoFichiers");
    DF.VerrouillerAcces = vfNomUtil;
    DF.EnregistrerNouveau = false;
    DF.FormatNouveau = QStringLiteral("Orvane%2.2d");
    DF.NomFicAide = QStringLiteral("Orvane.chm");
    DF.AutoOuvrirRecent = false;
    DF.InstanceUnique = false;
    DF.TransfererParam = false;
    DF.EltMenuRecents = true;
    DF.SetDelaiSvgAuto(10);
}

} // namespace orvane
