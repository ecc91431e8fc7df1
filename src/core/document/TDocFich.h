#pragma once

#include "document/NomsDocument.h"
#include "document/RapportLecture.h"
#include "document/TCtrlFic.h"
#include "shared/Chemins.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace orvane {

class TDoUndo;
class TWinReg;

// Access lock of documents: none, a lock file holding the computer's name, or
// one holding the user's name.
enum TSetVerr { vfAucun, vfNomPC, vfNomUtil };

// Runs the life cycle of the user's document for the window that owns it
// (single-document mode): new, open, close with the save question, save with
// a backup, save as, recent files, command line, start and end, autosave
// copies. It knows nothing of the contents: the owner reads, writes, builds
// and drops its document in the event handlers, which get the record of the
// document as HF.
class TDocFich
{
public:
    using TNvEvent = std::function<void(const QString &PathModele, QString &PF, TCtrlFic *HF,
                                        TDoUndo *&DU, bool &ok)>;
    using TLecEcrEvent = std::function<void(const QString &PF, TCtrlFic *HF, int mode, TDoUndo *&DU,
                                            bool &ok, bool &modif)>;
    using TProcEvent = std::function<void()>;

    // Modes of OnLire and OnEcrire.
    static constexpr int ModeOuvrir = 0;
    static constexpr int ModeEnregistrer = 1;
    static constexpr int ModeEnregistrerSous = 2;
    static constexpr int ModeCopieSvgAuto = 3;
    static constexpr int ModeLectureSeule = 4;
    // Most recent files kept in the settings.
    static constexpr int MaxHistoStocke = 17;

    // --- Settings -------------------------------------------------------------
    QString ExtensionFichiers;       // without the dot
    QString FiltreFichiers;          // "description|pattern|..." of the open dialog
    QString FiltreFichiersEcriture;  // of the save dialog; FiltreFichiers when empty
    int MaxHisto = 8;                // entries of the recent-files menu; 0: no limit
    bool AppliSDI = false;           // only the single-document mode is built
    QString NomHisto;                // settings value of the recent files
    TWinReg *CompWinReg = nullptr;
    QString TitDialOuv;
    QString TitDialEnr;
    TSetVerr VerrouillerAcces = vfAucun;
    bool EnregistrerNouveau = false;
    QString FormatNouveau;           // "Nouveau%d" when empty
    QString NomFicAide;
    bool AutoOuvrirRecent = false;
    bool InstanceUnique = false;     // no single-instance hand-over is built
    bool TransfererParam = false;

    // The menus, shown by the widgets layer: with EltMenuRecents the recent
    // files are kept in Histo(); EltMenuNouveau is the click of the
    // new-document entry, which the submenu of templates then takes over.
    bool EltMenuRecents = false;
    TProcEvent EltMenuNouveau;

    // Command-line parameters, program name excluded; the application's own
    // at creation.
    QStringList Arguments;

    QString ExtBak() const { return FExtBak; }
    void SetExtBak(const QString &valeur);
    // Always ends with the path delimiter once set.
    QString DirDossDefaut() const { return FDirDossDefaut; }
    void SetDirDossDefaut(const QString &valeur);
    QString FiltreModeles() const { return FFiltreModeles; }
    void SetFiltreModeles(const QString &valeur);
    int DelaiSvgAuto() const { return FDelaiSvgAuto / 60000; } // minutes
    int IntervalleSvgAuto() const { return FDelaiSvgAuto; }    // milliseconds
    void SetDelaiSvgAuto(int minutes);

    // --- Events ---------------------------------------------------------------
    TNvEvent OnNouveau;
    TLecEcrEvent OnLire;
    TLecEcrEvent OnEcrire;
    TProcEvent OnInit;
    TProcEvent OnAfterLire;
    TProcEvent OnMaj;
    TProcEvent OnDebutAppli;
    // Asked after a successful read: what the reader found. A damaged
    // document opens read-only, its file out of reach of every write.
    std::function<TRapportLecture()> OnRapportLecture;
    // For the widgets layer: the recent files or the template submenu changed,
    // the autosave period changed (milliseconds, 0: no autosave).
    TProcEvent OnMenusChange;
    std::function<void(int)> OnDelaiSvgAutoChange;

    TDocFich();
    ~TDocFich();
    TDocFich(const TDocFich &) = delete;
    TDocFich &operator=(const TDocFich &) = delete;

    // --- State of the active document ------------------------------------------
    bool DocActif() const { return FFicActif != nullptr; }
    TCtrlFic *FicActif() const { return FFicActif.get(); }
    QString PathFichier() const;
    bool DocNouveau() const;
    bool LectureSeule() const;
    void SetLectureSeule(bool valeur);
    bool Modified();
    void SetModified(bool valeur);

    // --- Life cycle --------------------------------------------------------------
    bool Fermer(bool CheckSiModifie);
    bool Enregistrer();
    bool EnregistrerSous();
    bool Nouveau();
    // The result tells whether a document is active afterwards.
    bool Ouvrir(const QString &Nom);
    bool OuvrirFichier(const QString &path);
    TCtrlFic *Path2HF(const QString &PF) const;

    bool DemanderEnregistrement();
    void FermerDocument();
    bool EcrireFichier(const QString &path, TCtrlFic &rec);
    bool EnregistrerAvecBak(TCtrlFic &rec);

    // --- Recent files and templates ------------------------------------------------
    const QStringList &Histo() const { return FHisto; }
    void AjouterHisto(const QString &path);
    void ClicHisto(const QString &path);
    void GetHistoF();
    void PutHistoF();
    void CreerSousMenuNouveau();
    bool SousMenuNouveau() const { return FSousMenuNouveau; }
    // Names of the template files matching FiltreModeles.
    QStringList ListerModeles() const;
    // A click in the new-document submenu: nom is "" for the plain "Nouveau".
    void ClicModeleNouveau(const QString &nom);
    QString ModeleNouveau() const { return FModeleNouveau; }
    int NumNouveau() const { return FNumNouveau; }

    // --- Start and end of the application --------------------------------------------
    void DebutAppli(QChar modeInstance);
    void FinAppli();
    void AutoOuvrir(const QString &PF);
    const QStringList &ParamsLC() const { return FParamsLC; }
    QString FichiersAOuvrir() const { return FFichiersAOuvrir; }
    int ConfigActive() const { return FConfigActive; }
    QString FichierAide() const { return FFichierAide; }
    bool Switch(const QString &nom) const;

    // --- Autosave copies ------------------------------------------------------------
    bool NeedSvg = false;
    // The period elapsed: the next idle pass writes a copy when one is due.
    void TimerSvgAuto() { NeedSvg = true; }
    // The idle pass: a copy of the active document when a period elapsed.
    void PasseSauvegardeAuto();
    void SauvegarderAuto(TCtrlFic *rec);
    // This run's copies that no document took since: deleted at the end.
    const QStringList &SLSVG() const { return FSLSVG; }
    // Called once a copy is at its name, before this run takes it as its own:
    // another program may act in that very moment (tests act there).
    std::function<void(const QString &nom)> OnCopieEcrite;

private:
    std::unique_ptr<TCtrlFic> FFicActif;
    QString FExtBak;
    QString FDirDossDefaut;
    QString FFiltreModeles;
    int FDelaiSvgAuto = 0;
    QStringList FHisto;
    bool FSousMenuNouveau = false;
    TProcEvent NouveauClic;
    QString FModeleNouveau;
    int FNumNouveau = 0;
    QStringList FParamsLC;
    QString FFichiersAOuvrir;
    int FConfigActive = 0;
    QString FFichierAide;
    QStringList FSLSVG;
    // What this run last wrote at a name of FSLSVG: the file, kept open, and
    // its bytes.
    QHash<QString, TFichierEcrit> FSvgEcrites;
    // This run's copies that became a document's path: the engineer's now.
    QStringList FSvgPrises;
    // This run's copies another run rewrote or holds: never written again.
    QStringList FSvgCedees;
    QStringList FBaksAutres; // backups this run put beside a damaged one

    void Maj();
    void MenusChange();
    static QString RaisonCourante();
    // path, then why it could not be read.
    static QString TexteLectureImpossible(const QString &path, const QString &raison);
    // True when path is a file; otherwise says why it cannot be opened.
    bool FichierPresent(const QString &path);
    // The guard of every write, rename and deletion of the document's files:
    // whether path is the damaged file rec was read from; said when dire.
    static bool FichierEndommage(const QString &path, const TCtrlFic &rec, bool dire);
    // Where a backup or autosave copy of this run may go: no file, or one
    // this run wrote (ecrits); never the damaged file rec was read from.
    static TChoixNom ChoixCopie(const TCtrlFic &rec, const QStringList &ecrits);
    // The autosave copies of path that this run did not write, said.
    void AnnoncerCopiesAnciennes(const QString &path);
    // path is now a document's: no copy of this run to delete at the end.
    void CopieDevenueDocument(const QString &path);
    // Whether nom still holds only what this run last wrote there (or nothing),
    // no other run holding it open for writing.
    bool CopieEncoreNotre(const QString &nom) const;
    // The names of FSLSVG that another run took leave it for good.
    void CederCopiesPrises();
    // A period elapsed: whether rec changed since its last copy.
    static bool CopieSvgDue(TCtrlFic &rec);
    int ModeVerrou() const { return VerrouillerAcces == vfNomPC ? 1 : 2; }
    QString NomNouveauSuivant();
};

// The settings of this program's document component: documents "OVR" listed
// in either case, backup "+bak", new documents "Orvane01.OVR"..., recent files
// in "HistoFichiers" without a menu limit, lock files holding the user's name,
// autosave every ten minutes.
void AppliquerReglagesOrvane(TDocFich &DF);

} // namespace orvane
