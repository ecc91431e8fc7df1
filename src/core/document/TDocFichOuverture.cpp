/*
 * Starts new documents and opens files for TDocFich: it picks the next free name, shows the open
 * dialog, reads a file through OnLire with its lock and read-only choices, and handles clicks on
 * recent files and on the template submenu. Ouvrir, ClicHisto and AutoOuvrir all end in
 * OuvrirFichier, which builds a fresh TCtrlFic, has the owner read it, and puts it in FFicActif
 * only when the read succeeds; Nouveau does the same through OnNouveau. In the single-document
 * mode the save question and FermerDocument come before anything replaces the active record. Each
 * public entry calls Maj at its end, before rethrowing too, so the owner's update always runs.
 */
#include "document/TDocFich.h"

#include "document/NomsDocument.h"
#include "shared/Chemins.h"
#include "shared/Dialogues.h"
#include "shared/Erreur.h"
#include "shared/Format.h"
#include "shared/Nombres.h"
#include "shared/Verrous.h"

#include <QDateTime>
#include <QFileInfo>

#include <climits>

namespace orvane {

// FNumNouveau is never reset here, so each call starts past the last number tried; a name is
// returned as soon as no file has it, and DirDossDefaut already ends with the delimiter, so plain
// concatenation gives a full path.
QString TDocFich::NomNouveauSuivant()
{
    const QString format = FormatNouveau.isEmpty() ? QStringLiteral("Nouveau%d") : FormatNouveau;
    QString precedent;
    while (true) {
        // The counter stops at INT_MAX instead of overflowing; the name then repeats and the check
        // below ends the loop.
        if (FNumNouveau < INT_MAX)
            ++FNumNouveau;
        const QString nom = FDirDossDefaut + Formater(format, FNumNouveau) + u'.' + ExtensionFichiers;
        // A format without a number, or the counter at its end, gives the
        // same name again: take it rather than loop for ever.
        if (!QFileInfo::exists(nom) || nom == precedent)
            return nom;
        precedent = nom;
    }
}

// Returns true once a record is active, or, with EnregistrerNouveau, once its first save
// succeeded; false when the save question is cancelled, when OnNouveau is unset or when it
// refuses.
bool TDocFich::Nouveau()
{
    bool resultat = false;
    try {
        if (!AppliSDI || DemanderEnregistrement()) {
            if (AppliSDI)
                FermerDocument();
            auto rec = std::make_unique<TCtrlFic>();
            // A blank template choice means no template; otherwise a part of the template filter
            // is joined to the chosen name to give the path handed to OnNouveau.
            const QString modele = Rogner(FModeleNouveau).isEmpty()
                ? QString()
                : PartieNomFichier(FFiltreModeles, 5) + Rogner(FModeleNouveau);
            rec->PathNv = NomNouveauSuivant();
            bool ok = true;
            if (OnNouveau)
                OnNouveau(modele, rec->PathNv, rec.get(), rec->FCompDoUndo, ok);
            // Without OnNouveau nothing is kept, even though ok started true.
            if (OnNouveau && ok) {
                rec->FDocNouveau = true;
                rec->FLectureSeule = false;
                rec->SetModified(false);
                FFicActif = std::move(rec);
                resultat = EnregistrerNouveau ? EnregistrerAvecBak(*FFicActif) : true;
            }
        }
    } catch (...) {
        Maj();
        throw;
    }
    Maj();
    return resultat;
}

// An empty Nom shows the open dialog at the default folder; when no default was set, the folder of
// the file opened becomes it. The result is whether any document is active, not whether this
// opening succeeded.
bool TDocFich::Ouvrir(const QString &Nom)
{
    try {
        if (!AppliSDI || DemanderEnregistrement()) {
            if (AppliSDI)
                FermerDocument();
            if (!Nom.isEmpty()) {
                OuvrirFichier(CheminComplet(Nom));
            } else {
                QString chemin = FDirDossDefaut;
                const QString titre = TitDialOuv.isEmpty() ? QStringLiteral("ouvrir le document") : TitDialOuv;
                if (Dialogues().OuvrirFichier(titre, FiltreDialogue(FiltreFichiers), chemin)) {
                    const QString path = CheminComplet(chemin);
                    if (OuvrirFichier(path) && FDirDossDefaut.isEmpty())
                        SetDirDossDefaut(PartieNomFichier(path, 5));
                }
            }
        }
    } catch (...) {
        Maj();
        throw;
    }
    Maj();
    return DocActif();
}

// OnLire gets ModeLectureSeule when the file is read-only on disk, is already the active document,
// or cannot be locked; each case first asks, and a refusal leaves ok false with no message.
// Returns whether a record was read and made active.
bool TDocFich::OuvrirFichier(const QString &path)
{
    bool ok = false;
    try {
        const QFileInfo fi(path);
        if (OnLire && fi.exists() && !fi.isFile()) {
            // A pipe, a device, a folder: said, nothing taken. A missing file
            // opens nothing, silently.
            FichierPresent(path);
        } else if (fi.isFile() && OnLire) {
            auto rec = std::make_unique<TCtrlFic>();
            ok = true;
            int mode = ModeOuvrir;
            bool verrouille = false;
            // The order matters: a lock is only tried on a writable file that is not already open,
            // so the read-only cases never hold one.
            if (EstEnLectureSeule(path)) {
                ok = Dialogues().Confirmer(QStringLiteral("le fichier est en lecture seule, ouvrir quand même?"));
                rec->FLectureSeule = true;
                mode = ModeLectureSeule;
            } else if (Path2HF(path)) {
                ok = Dialogues().Confirmer(path + QStringLiteral(" :\r") + QStringLiteral("document déjà ouvert\r")
                                           + QStringLiteral("voulez-vous l'ouvrir en double?"));
                rec->FLectureSeule = true;
                mode = ModeLectureSeule;
            } else if (QString raison; VerrouillerAcces != vfAucun
                       && !(verrouille = VerrouillerAccesAuFichier(path, ModeVerrou(), raison))) {
                // "In use" only when another owner holds the lock.
                const QString cause = raison.isEmpty()
                                          ? QStringLiteral("document en cours d'utilisation, ne peut être ouvert")
                                          : QStringLiteral("le document ne peut être verrouillé : ") + raison;
                ok = Dialogues().Confirmer(
                    path + QStringLiteral(" :\r") + cause + u'\r'
                    + QStringLiteral("voulez-vous l'ouvrir en lecture seule?\r")
                    + QStringLiteral("Remarque : vos modifications ne seront pas enregistrées"));
                rec->FLectureSeule = true;
                mode = ModeLectureSeule;
            }
            if (ok) {
                bool modif = false;
                QString raison;
                try {
                    // An exception from the reader does not leave here: it becomes a failed read,
                    // and its reason goes into the message below.
                    OnLire(path, rec.get(), mode, rec->FCompDoUndo, ok, modif);
                } catch (...) {
                    ok = false;
                    raison = RaisonCourante();
                }
                TRapportLecture rapport;
                if (ok && OnRapportLecture)
                    rapport = OnRapportLecture();
                // The report is asked for only after a successful read; a failed read is never
                // marked as damaged.
                const bool endommage = ok && rapport.Etat == TEtatLecture::Endommage;
                if (endommage) {
                    // What was read must never silently replace the file: the
                    // engineer may look and copy, and save only under another
                    // name.
                    rec->FLectureSeule = true;
                    rec->FPathEndommage = path;
                }
                // Nothing of a file refused or read-only stays locked, not even
                // while its message is shown.
                if (verrouille && (!ok || rec->FLectureSeule)) {
                    LibererAccesAuFichier(path);
                    verrouille = false;
                }
                if (ok) {
                    // A copy of this run opened is the engineer's document:
                    // the end of the run must not delete it.
                    CopieDevenueDocument(path);
                    rec->FDocNouveau = false;
                    AjouterHisto(path);
                    rec->FPathF = path;
                    rec->SetModified(modif);
                    // Only one record is kept: one replaced without a close
                    // (a second opening) must not keep its lock for ever.
                    if (FFicActif && !FFicActif->FLectureSeule && VerrouillerAcces != vfAucun)
                        LibererAccesAuFichier(FFicActif->FPathF);
                    FFicActif = std::move(rec);
                    if (endommage)
                        MessageAppli(TexteDocumentEndommage(path, rapport));
                    // Announced once the new record is active, so its message follows any damage
                    // message.
                    AnnoncerCopiesAnciennes(path);
                } else {
                    MessageAppli(TexteLectureImpossible(path, raison));
                }
            }
            if (!ok && verrouille)
                LibererAccesAuFichier(path);
            // OnAfterLire runs only after a successful read.
            if (ok && OnAfterLire)
                OnAfterLire();
        }
    } catch (...) {
        Maj();
        throw;
    }
    Maj();
    return ok;
}

// Tells a missing path apart from one that exists but is not a regular file, and gives each its
// own reason.
bool TDocFich::FichierPresent(const QString &path)
{
    const QFileInfo fi(path);
    if (fi.isFile())
        return true;
    MessageAppli(TexteLectureImpossible(path, fi.exists() ? QStringLiteral("ce n'est pas un fichier")
                                                          : QStringLiteral("le fichier n'existe pas")));
    return false;
}

QString TDocFich::TexteLectureImpossible(const QString &path, const QString &raison)
{
    QString t = path + QStringLiteral(" :\rle document n'a pas pu être lu");
    if (!Rogner(raison).isEmpty())
        t += u'\r' + raison;
    return t;
}

// Finds the existing autosave copies for path, drops this run's own and those already taken as
// documents, and lists the rest with their modification date and time in one message; nothing is
// shown when none remain.
void TDocFich::AnnoncerCopiesAnciennes(const QString &path)
{
    QStringList anciennes = NomsCopiesPresentes(NomCopieSvgAuto(path, ExtensionFichiers));
    anciennes.removeIf([this](const QString &c) { return FSLSVG.contains(c) || FSvgPrises.contains(c); });
    if (anciennes.isEmpty())
        return;
    QString t;
    for (const QString &c : std::as_const(anciennes)) {
        const QDateTime quand = QFileInfo(c).lastModified();
        t += c + QStringLiteral(" :\rcopie automatique de ce document laissée par une autre exécution du programme, "
                                "modifiée le %1 à %2.\r")
                     .arg(quand.toString(QStringLiteral("dd/MM/yyyy")), quand.toString(QStringLiteral("HH:mm")));
    }
    t += anciennes.size() == 1
        ? QStringLiteral("Elle peut être ouverte par « Ouvrir » pour récupérer le travail qu'elle contient.")
        : QStringLiteral("Elles peuvent être ouvertes par « Ouvrir » pour récupérer le travail qu'elles contiennent.");
    MessageAppli(t);
}

// Only the single active record is checked; full paths are compared in upper case, so "a.ovr"
// matches "A.OVR", and a blank PF never matches.
TCtrlFic *TDocFich::Path2HF(const QString &PF) const
{
    if (!FFicActif)
        return nullptr;
    const QString cherche = Rogner(CheminComplet(PF)).toUpper();
    return !cherche.isEmpty() && CheminComplet(FFicActif->FPathF).toUpper() == cherche ? FFicActif.get() : nullptr;
}

void TDocFich::ClicHisto(const QString &path)
{
    // A recent file moved or deleted since: say so before the document in
    // front is closed for nothing.
    if (!FichierPresent(path))
        return;
    // The presence check comes first, so a refusal keeps the current document open.
    if (AppliSDI) {
        if (!DemanderEnregistrement())
            return;
        FermerDocument();
    }
    OuvrirFichier(path);
}

// EltMenuNouveau is copied at call time, so a handler set later takes effect only after another
// call.
void TDocFich::CreerSousMenuNouveau()
{
    if (!EltMenuNouveau)
        return;
    NouveauClic = EltMenuNouveau;
    FSousMenuNouveau = true;
    MenusChange();
}

// ListerFichiers gives a count and a CRLF-separated list; a blank filter or a count of zero or
// less gives an empty list.
QStringList TDocFich::ListerModeles() const
{
    if (Rogner(FFiltreModeles).isEmpty())
        return {};
    QString liste;
    if (ListerFichiers(FFiltreModeles, faArchive, liste) <= 0)
        return {};
    return liste.split(QStringLiteral("\r\n"));
}

// The choice is stored before the handler runs, so Nouveau reads it as FModeleNouveau, and it
// stays in force for later new documents until the next click.
void TDocFich::ClicModeleNouveau(const QString &nom)
{
    try {
        FModeleNouveau = nom;
        if (NouveauClic)
            NouveauClic();
    } catch (...) {
        Maj();
        throw;
    }
    Maj();
}

} // namespace orvane
