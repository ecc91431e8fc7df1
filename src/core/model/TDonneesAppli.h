#pragma once

#include "model/TData.h"

#include <QString>

#include <cstdint>
#include <functional>

namespace orvane {

// Values that replace zero search parameters read from a text image; the
// parameter file may change them at start.
extern std::int32_t DefautNbJointsMin;   // 7
extern std::int32_t DefautNbPtsPassage;  // 7
extern std::int32_t DefautNbPasEffort;   // 50
extern double DefautCoefHSup;            // 1.1
extern double DefautCoefHInf;            // 0.9

// Fired, without arguments, each time a case's calculation state is set or
// its calculation refused.
extern std::function<void()> NotificationEtatCalcul;

class TDonneesAppli;

// A case's inputs open for change. Only TDonneesAppli::ModifierEntrees and
// CorrigerEntrees hand one out, so whatever writes through one is followed by
// what the case owes its inputs.
class TEntreesCas
{
public:
    TDonneesAppli &DA;
    QString &Indice;
    QString &DateIndice;
    QString &Repere;
    TData &Data; // its inputs: NivSolFini to CoefHInf, the lists, DataCalq

private:
    friend class TDonneesAppli;
    explicit TEntreesCas(TDonneesAppli &da);
};

// One arch case. Not copyable (CopierDA copies through the text image).
class TDonneesAppli
{
public:
    TDonneesAppli() = default;
    // Its identity (RegistreIds.h) resolves to null once the case is gone.
    ~TDonneesAppli();
    TDonneesAppli(const TDonneesAppli &) = delete;
    TDonneesAppli &operator=(const TDonneesAppli &) = delete;

    std::uint32_t DA_CRCdsk = 0;     // CRC of the image when last read or written
    std::uint32_t DA_CRC = 0;        // CRC of the image as last computed
    bool AffichageEnCours = false;
    std::int8_t FResultatCalcul = 0; // 0 not calculated, 1 admissible line(s), -1 none or invalid
    bool DonneesValides = false;     // written by NoterFinCalcul alone
    void *Calcul_ = nullptr;         // owning case object; untyped, as the model sits below the document's case class
    bool PremierAffichageFait = false;
    QString Indice;
    QString DateIndice;
    QString Repere;
    TData Data;

    std::int8_t ResultatCalcul() const { return FResultatCalcul; }

    void InitDA();
    QString DAToStr(bool dll = false) const;
    // False when S ended inside one of the image's lists (a list block
    // begun without its closing marker); missing lines read as empty.
    bool StrToDA(QString &S, int versionIA = 4);
    void CopierDA(const TDonneesAppli &DA);
    void CalCRC();
    // The way the inputs change: what modif writes is made what the text
    // image stores (rounded as it writes, zero rules) and DA_CRC is retaken,
    // so that results are never shown as those of other inputs. Back on the
    // inputs of the last results (an undo, say), the joints that hold them
    // take the place of those parsed meanwhile, and the results show again.
    void ModifierEntrees(const std::function<void(TEntreesCas &)> &modif);
    // The same for a change of texts alone (a letter replaced in the
    // identifier, a comment, the picture path): the outcome of the last
    // calculation stays while the calculation still reads the same inputs.
    // False when an outcome was lost: the change reached what is calculated.
    bool ModifierTextes(const std::function<void(TEntreesCas &)> &modif);
    // The validation's replacement of zero inputs: made as it stands, DA_CRC
    // left as it was (nothing becomes modified). The outcome that follows
    // belongs to the inputs as calculated, replacements included.
    void CorrigerEntrees(const std::function<void(TEntreesCas &)> &corr);
    // True while DA_CRC is the CRC of the present inputs, or of them before
    // CorrigerEntrees: what shows that no writer went round ModifierEntrees.
    bool CRCSuitEntrees() const;
    // The CRC of the image as it stands: DA_CRC, or after CorrigerEntrees
    // that of the inputs it left, which DA_CRC does not follow.
    std::uint32_t CRCImage() const { return FCorrigees ? FCRCCorrigees : DA_CRC; }
    bool Modified() const { return DA_CRC != DA_CRCdsk; }
    void ClearModified() { DA_CRCdsk = DA_CRC; }
    void SetResultatCalcul(std::int8_t v);

    // Joints.
    void InitJoints(int nj);
    void StrToJoints(const QString &txj);

    // Loads. False after the first refused line (its message shown, its
    // text in refus when given).
    bool AnalyserCharges(double HtRepart, QString *refus = nullptr);
    void RepartirChargesSurClaveau(double x1, double x2, double &effCP, double &effQ) const;
    void RepartirChargesDHebergesSurClaveau(TClaveau &C);

    // The outcome of the last calculation belongs to the inputs it was made
    // on, and to the joints it wrote its lines into: it counts only while the
    // case holds exactly those. Its key is CRCImage, so that the validation's
    // replacements are part of what was calculated.
    enum TIssue : std::uint8_t { icAucune, icResultats, icRefus };
    // What holds for the present inputs: the results of the search, its
    // refusal, or nothing.
    TIssue IssuePresente() const;
    bool ResultatsAJour() const { return IssuePresente() == icResultats; }
    // Why the present inputs were refused; empty when they were not.
    QString RefusCalcul() const { return IssuePresente() == icRefus ? FRefus : QString(); }
    // The state as it holds for the present inputs: 1 or -1 with current
    // results, -1 while the present inputs stand refused, 0 when they were
    // not calculated. The stored state is left as it is.
    std::int8_t ResultatPresent() const;

    // How a calculation of the present inputs ended.
    enum TFinCalcul : std::uint8_t {
        fcLignes,      // the search found admissible lines: state 1
        fcAucuneLigne, // the search found none: state -1
        fcArret,       // stopped by a fault: state kept
        fcRefus,       // data refused (validation, load list): state -1
    };
    // The one place a calculation's end is noted: the outcome, and from it
    // DonneesValides and the calculation state (which notifies once). raison
    // says why it stopped or was refused.
    void NoterFinCalcul(TFinCalcul fin, const QString &raison = {});

    // Forwarded to the data-entry frame when one is installed.
    void AfficherDonnees();
    void LireFiche();
    // False when refused; why, in refus when given (empty when the frame's
    // own field told it).
    bool ValiderDonnees(QString *refus = nullptr);
    void Calculer();

private:
    TIssue FIssue = icAucune;
    std::uint32_t FCRCIssue = 0; // CRCImage of the inputs the outcome was reached on
    std::uint64_t FJeuIssue = 0; // the joints the results were written into
    QString FRefus;
    // Which set of joints the case holds: fresh joints hold no thrust line.
    std::uint64_t FJeuJoints = 0;
    std::uint64_t FJeuxFaits = 0;
    // The joints the results were written into, set aside while the case
    // holds joints parsed afresh, so that the results show again once the
    // inputs are back to those calculated.
    bool FDeCote = false;
    std::uint64_t FJeuDeCote = 0;
    std::vector<TJoint> FJointsDeCote;
    // The CRC of the inputs as CorrigerEntrees left them, while DA_CRC is
    // still that of the inputs before.
    bool FCorrigees = false;
    std::uint32_t FCRCCorrigees = 0;

    // The joints as last parsed and what they were parsed from: a calculation
    // validates its case more than once, and the text seldom changes between.
    bool FJointsLus = false;
    QString FJointsTxtLu;
    double FLargDefLue = 0.0;
    std::vector<TJoint> FJointsParses;

    // What a calculation reads of the inputs: the numbers, the lists without
    // their comments, whether there is an identifier.
    QString EntreesLues() const;

    // Before the joints are replaced: those holding the present results are
    // set aside; a set no outcome holds any longer is dropped.
    void MettreJointsDeCote();
    // After a change of the inputs, back to those of the results set aside.
    void ReprendreJointsDeCote();
};

} // namespace orvane
