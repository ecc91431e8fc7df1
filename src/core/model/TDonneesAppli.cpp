#include "model/TDonneesAppli.h"

#include "model/CalculCas.h"
#include "model/IFicheCas.h"
#include "model/ValidationCas.h"
#include "shared/Crc32.h"
#include "shared/Format.h"
#include "shared/Nombres.h"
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
} // namespace

IFicheCas *FicheCas()
{
    return gFiche;
}

void DefinirFicheCas(IFicheCas *f)
{
    gFiche = f;
}

void TDonneesAppli::InitDA()
{
    Indice.clear();
    DateIndice.clear();
    Repere.clear();
    SetResultatCalcul(0);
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
    s += Formater(QStringLiteral("%.2f %.2f %.2f %.2f %.2f %.2f %.2f %.2f %d %d %d %.2f %.2f %.2f %d %d"),
                  d.NivSolFini, d.PoiVolRempl, d.PoiVolArc, d.LargeurArc, d.CreuxJoint,
                  d.SigMacoELUMPa, d.CoefPondG, d.CoefPondQ, d.NbJointsMin, d.NbPtsPassage,
                  d.NbPasEffort, d.CoefHSup, d.CoefHInf, d.AngFrottMaxDeg, d.NbClavBloqGD[1],
                  d.NbClavBloqGD[2])
         + CRLF;
    s += DelimiterTexte(d.JointsTxt, false);
    s += DelimiterTexte(d.ChargesTxt, false);
    s += d.DataCalq.PathImage + CRLF;
    s += d.DataCalq.jointspix + CRLF;
    s += QString::number(d.DataCalq.XrefPix) + QLatin1Char(' ') + QString::number(d.DataCalq.YrefPix)
         + QLatin1Char(' ') + QString::number(d.DataCalq.NbPixParM) + QLatin1Char(' ')
         + ReelVersTexte(d.DataCalq.NiveauPtRef);
    return s;
}

void TDonneesAppli::StrToDA(QString &S, int)
{
    TData &d = Data;
    Indice = ExtraireLigne(S);
    DateIndice = ExtraireLigne(S);
    Repere = ExtraireLigne(S);

    QString l = Rogner(ExtraireLigne(S));
    d.NivSolFini = LireReelMot(l);
    d.PoiVolRempl = LireReelMot(l);
    d.PoiVolArc = LireReelMot(l);
    d.LargeurArc = LireReelMot(l);
    d.CreuxJoint = LireReelMot(l);
    d.SigMacoELUMPa = LireReelMot(l);
    d.CoefPondG = LireReelMot(l);
    d.CoefPondQ = LireReelMot(l);
    d.NbJointsMin = LireEntierMot(l, 0);
    d.NbPtsPassage = LireEntierMot(l, 0);
    d.NbPasEffort = LireEntierMot(l, 0);
    d.CoefHSup = LireReelMot(l);
    d.CoefHInf = LireReelMot(l);
    d.AngFrottMaxDeg = LireReelMot(l);
    if (d.AngFrottMaxDeg == 0.0)
        d.AngFrottMaxDeg = 35.0;
    d.NbClavBloqGD[1] = LireEntierMot(l, 0);
    d.NbClavBloqGD[2] = LireEntierMot(l, 0);

    d.JointsTxt = ExtraireTexteDelimite(S, false);
    d.ChargesTxt = ExtraireTexteDelimite(S, false);
    d.DataCalq.PathImage = ExtraireLigne(S);
    d.DataCalq.jointspix = ExtraireLigne(S);

    l = Rogner(ExtraireLigne(S));
    d.DataCalq.XrefPix = LireEntierMot(l, 0);
    d.DataCalq.YrefPix = LireEntierMot(l, 0);
    d.DataCalq.NbPixParM = LireEntierMot(l, 0);
    d.DataCalq.NiveauPtRef = LireReelMot(l);

    if (d.NbJointsMin == 0)
        d.NbJointsMin = DefautNbJointsMin;
    if (d.NbPtsPassage == 0)
        d.NbPtsPassage = DefautNbPtsPassage;
    if (d.NbPasEffort == 0)
        d.NbPasEffort = DefautNbPasEffort;
    if (d.CoefHSup == 0.0)
        d.CoefHSup = DefautCoefHSup;
    if (d.CoefHInf == 0.0)
        d.CoefHInf = DefautCoefHInf;

    CalCRC();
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
    CalCRC();
}

bool TDonneesAppli::ValiderDonnees()
{
    if (IFicheCas *f = FicheCas())
        return f->ValiderDonnees(*this);
    return ValiderCas(*this);
}

void TDonneesAppli::Calculer()
{
    if (IFicheCas *f = FicheCas())
        f->Calculer(*this);
    else
        CalculerCas(*this, 0);
}

} // namespace orvane
