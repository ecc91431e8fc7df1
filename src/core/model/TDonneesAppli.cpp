#include "model/TDonneesAppli.h"

#include "model/CalculCas.h"
#include "model/EntreesCas.h"
#include "model/IFicheCas.h"
#include "model/ValidationCas.h"
#include "shared/Crc32.h"
#include "shared/Nombres.h"
#include "shared/RegistreIds.h"
#include "shared/StringUtils.h"

namespace orvane {

std::int32_t DefautNbJointsMin = 7;
std::int32_t DefautNbPtsPassage = 7;
std::int32_t DefautNbPasEffort = 50;
double DefautCoefHSup = 1.1;
double DefautCoefHInf = 0.9;

std::function<void()> NotificationEtatCalcul;

namespace {
IFicheCas *gFiche = nullptr;
const QString CRLF = QStringLiteral("\r\n");

// The list block at the front of S. Blank lines where a list would begin
// are no marker: the image ends there, without this list. entiere is false
// only for a list begun and not closed.
QString ExtraireListe(QString &S, bool &entiere)
{
    if (RognerVue(S).isEmpty()) {
        S.clear();
        entiere = true;
        return QString();
    }
    return ExtraireTexteDelimite(S, false, entiere);
}
} // namespace

IFicheCas *FicheCas()
{
    return gFiche;
}

void DefinirFicheCas(IFicheCas *f)
{
    gFiche = f;
}

TEntreesCas::TEntreesCas(TDonneesAppli &da)
    : DA(da)
    , Indice(da.Indice)
    , DateIndice(da.DateIndice)
    , Repere(da.Repere)
    , Data(da.Data)
{
}

TDonneesAppli::~TDonneesAppli()
{
    OublierObjet(this);
}

void TDonneesAppli::InitDA()
{
    Indice.clear();
    DateIndice.clear();
    Repere.clear();
    SetResultatCalcul(0);
    FIssue = icAucune;
    InitJoints(0);

    Data = TData();
    Data.SigMacoELUMPa = 1.0;
    Data.AngFrottMaxDeg = 30.0;
    Data.CoefPondG = 1.35;
    Data.CoefPondQ = 1.5;
    Data.NbJointsMin = 10;
    Data.NbPtsPassage = 5;
    Data.NbPasEffort = 9;
    Data.CoefHSup = 1.1;
    Data.CoefHInf = 0.9;
    Data.DataCalq.NbPixParM = 100;

    CalCRC();
    ClearModified();
}

// The dll flag is kept for the document interface; always off here, it changes nothing.
QString TDonneesAppli::DAToStr(bool) const
{
    const TData &d = Data;
    QString s;
    s += Indice + CRLF;
    s += DateIndice + CRLF;
    s += Repere + CRLF;
    s += LigneEntrees(d) + CRLF;
    s += DelimiterTexte(d.JointsTxt, false);
    s += DelimiterTexte(d.ChargesTxt, false);
    s += d.DataCalq.PathImage + CRLF;
    s += d.DataCalq.jointspix + CRLF;
    s += LigneCalque(d.DataCalq);
    return s;
}

// The case-data version is kept for the document interface; one image layout, so unused.
bool TDonneesAppli::StrToDA(QString &S, int)
{
    TData &d = Data;
    Indice = ExtraireLigne(S);
    DateIndice = ExtraireLigne(S);
    Repere = ExtraireLigne(S);

    LireLigneEntrees(ExtraireLigne(S), d);
    // A list is cut only when its block was begun: an image that stops
    // before a list reads it as empty.
    bool jointsEntiers = false;
    d.JointsTxt = ExtraireListe(S, jointsEntiers);
    bool chargesEntieres = false;
    d.ChargesTxt = ExtraireListe(S, chargesEntieres);
    d.DataCalq.PathImage = ExtraireLigne(S);
    d.DataCalq.jointspix = ExtraireLigne(S);

    LireLigneCalque(ExtraireLigne(S), d.DataCalq);
    NormaliserEntrees(*this);

    CalCRC();
    // Missing lines read as empty, as older files may hold them; a list
    // that does not close has taken what followed it.
    return jointsEntiers && chargesEntieres;
}

void TDonneesAppli::CopierDA(const TDonneesAppli &DA)
{
    if (&DA == this)
        return; // the reset would lose the source
    InitDA();
    QString s = DA.DAToStr();
    StrToDA(s, 4);
    DA_CRC = DA.DA_CRC;
    DA_CRCdsk = DA.DA_CRCdsk;
    FCorrigees = DA.FCorrigees;
    FCRCCorrigees = DA.FCRCCorrigees;
}

void TDonneesAppli::CalCRC()
{
    DA_CRC = CRCChaine(DAToStr());
    FCorrigees = false;
}

void TDonneesAppli::ModifierEntrees(const std::function<void(TEntreesCas &)> &modif)
{
    const auto finir = [this] {
        NormaliserEntrees(*this);
        CalCRC();
        ReprendreJointsDeCote();
    };
    TEntreesCas e(*this);
    try {
        modif(e);
    } catch (...) {
        // A change cut short still counts: what was written no longer holds
        // the results.
        finir();
        throw;
    }
    finir();
}

bool TDonneesAppli::ModifierTextes(const std::function<void(TEntreesCas &)> &modif)
{
    const TIssue issue = IssuePresente();
    const QString lues = EntreesLues();
    ModifierEntrees(modif);
    if (issue == icAucune)
        return true;
    if (EntreesLues() != lues)
        return false;
    // The same inputs calculated: the outcome is theirs under the new image.
    FCRCIssue = CRCImage();
    return true;
}

QString TDonneesAppli::EntreesLues() const
{
    return LigneEntrees(Data) + CRLF + SansCommentaires(Data.JointsTxt, true) + CRLF
        + SansCommentaires(Data.ChargesTxt, true) + CRLF + (Repere.isEmpty() ? u'0' : u'1');
}

void TDonneesAppli::CorrigerEntrees(const std::function<void(TEntreesCas &)> &corr)
{
    TEntreesCas e(*this);
    corr(e);
    FCorrigees = true;
    FCRCCorrigees = CRCChaine(DAToStr());
}

bool TDonneesAppli::CRCSuitEntrees() const
{
    const std::uint32_t crc = CRCChaine(DAToStr());
    return crc == DA_CRC || (FCorrigees && crc == FCRCCorrigees);
}

std::int8_t TDonneesAppli::ResultatPresent() const
{
    switch (IssuePresente()) {
    case icResultats:
        return FResultatCalcul;
    case icRefus:
        return -1;
    default:
        return 0;
    }
}

TDonneesAppli::TIssue TDonneesAppli::IssuePresente() const
{
    if (FIssue == icAucune || FCRCIssue != CRCImage())
        return icAucune;
    return FIssue == icResultats && FJeuIssue != FJeuJoints ? icAucune : FIssue;
}

void TDonneesAppli::NoterFinCalcul(TFinCalcul fin, const QString &raison)
{
    const bool resultats = fin == fcLignes || fin == fcAucuneLigne;
    FIssue = resultats ? icResultats : icRefus;
    // Keyed on the inputs as calculated: a zero the validation replaced is
    // no longer in them, though DA_CRC still counts it.
    FCRCIssue = CRCImage();
    FJeuIssue = FJeuJoints;
    // A refusal without a message (a field that tells it itself) still says one.
    FRefus = resultats ? QString()
             : raison.trimmed().isEmpty() ? QStringLiteral("calcul non effectué")
                                          : raison;
    // The search runs on validated data only; a fault leaves it as it was.
    if (resultats)
        DonneesValides = true;
    else if (fin == fcRefus)
        DonneesValides = false;
    switch (fin) {
    case fcLignes:
        SetResultatCalcul(1);
        break;
    case fcAucuneLigne:
    case fcRefus:
        SetResultatCalcul(-1);
        break;
    case fcArret:
        // The stored state stays; what shows it must still learn of the stop.
        if (NotificationEtatCalcul)
            NotificationEtatCalcul();
        break;
    }
}

void TDonneesAppli::SetResultatCalcul(std::int8_t v)
{
    FResultatCalcul = v;
    if (NotificationEtatCalcul)
        NotificationEtatCalcul();
}

void TDonneesAppli::AfficherDonnees()
{
    AffichageEnCours = true;
    struct Fin
    {
        bool &b;
        ~Fin() { b = false; }
    } fin{AffichageEnCours};
    if (IFicheCas *f = FicheCas())
        f->AfficherDonnees(*this);
}

void TDonneesAppli::LireFiche()
{
    ModifierEntrees([](TEntreesCas &e) {
        if (IFicheCas *f = FicheCas())
            f->LireFiche(e);
    });
}

bool TDonneesAppli::ValiderDonnees(QString *refus)
{
    QString raison;
    const bool valide = FicheCas() ? FicheCas()->ValiderDonnees(*this, raison) : ValiderCas(*this, &raison);
    if (refus)
        *refus = raison;
    return valide;
}

void TDonneesAppli::Calculer()
{
    if (IFicheCas *f = FicheCas())
        f->Calculer(*this);
    else
        CalculerCas(*this, 0);
}

} // namespace orvane
