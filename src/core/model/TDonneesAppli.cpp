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
}

void TDonneesAppli::CalCRC()
{
    DA_CRC = CRCChaine(DAToStr());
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

void TDonneesAppli::NoterResultats()
{
    FIssue = icResultats;
    // The validation's corrections of zero inputs leave DA_CRC as it was;
    // the outcome belongs to the inputs as they were given all the same.
    FCRCIssue = DA_CRC;
    FRefus.clear();
}

void TDonneesAppli::NoterRefus(const QString &raison)
{
    FIssue = icRefus;
    FCRCIssue = DA_CRC;
    // A refusal without a message (a field that tells it itself) still says one.
    FRefus = raison.trimmed().isEmpty() ? QStringLiteral("calcul non effectué") : raison;
    // A refusal inside the calculation leaves the stored state as it was;
    // what shows it must still learn of it.
    if (NotificationEtatCalcul)
        NotificationEtatCalcul();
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
    if (IFicheCas *f = FicheCas())
        f->LireFiche(*this);
    NormaliserEntrees(*this);
    CalCRC();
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
