/*
 * Writes and reads a case's general-data line and tracing line, with fields in one fixed order
 * that both directions must share. Normalisation passes the inputs through that text form to round
 * them as saved, then replaces zero parameters by defaults, then rounds again.
 */
#include "model/EntreesCas.h"

#include "model/TDonneesAppli.h"
#include "shared/Format.h"
#include "shared/Nombres.h"
#include "shared/StringUtils.h"

namespace orvane {

namespace {

// Rounds through the image's own texts, so the rounding can never drift from
// what is written.
void Arrondir(TData &d)
{
    // Writing then reading the line leaves each real with two decimals, e.g. 0.126 becomes 0.13.
    LireLigneEntrees(LigneEntrees(d), d);
    LireLigneCalque(LigneCalque(d.DataCalq), d.DataCalq);
}

void RemplacerZeros(TData &d)
{
    // Only an exact zero is replaced; a negative value is kept.
    if (d.AngFrottMaxDeg == 0.0)
        d.AngFrottMaxDeg = 35.0;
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
}

} // namespace

QString LigneEntrees(const TData &d)
{
    // The sixteen fields must stay in the order LireLigneEntrees reads them; reals keep two
    // decimals, so saving rounds them.
    return Formater(QStringLiteral("%.2f %.2f %.2f %.2f %.2f %.2f %.2f %.2f %d %d %d %.2f %.2f %.2f %d %d"),
                    d.NivSolFini, d.PoiVolRempl, d.PoiVolArc, d.LargeurArc, d.CreuxJoint,
                    d.SigMacoELUMPa, d.CoefPondG, d.CoefPondQ, d.NbJointsMin, d.NbPtsPassage,
                    d.NbPasEffort, d.CoefHSup, d.CoefHInf, d.AngFrottMaxDeg, d.NbClavBloqGD[1],
                    d.NbClavBloqGD[2]);
}

void LireLigneEntrees(QString l, TData &d)
{
    // Fields are read word by word from the left, in the order LigneEntrees writes them.
    l = Rogner(l);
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
    d.NbClavBloqGD[1] = LireEntierMot(l, 0);
    d.NbClavBloqGD[2] = LireEntierMot(l, 0);
}

QString LigneCalque(const TDataCalq &c)
{
    // The trailing space of the format separates the third integer from the level, which is
    // written with its own real format rather than two decimals.
    return Formater(QStringLiteral("%d %d %d "), c.XrefPix, c.YrefPix, c.NbPixParM)
           + ReelVersTexte(c.NiveauPtRef);
}

void LireLigneCalque(QString l, TDataCalq &c)
{
    l = Rogner(l);
    c.XrefPix = LireEntierMot(l, 0);
    c.YrefPix = LireEntierMot(l, 0);
    c.NbPixParM = LireEntierMot(l, 0);
    c.NiveauPtRef = LireReelMot(l);
}

void NormaliserEntrees(TDonneesAppli &DA)
{
    TData &d = DA.Data;
    // Rounding comes before the zero test, so a value too small for two decimals counts as zero: a
    // friction angle of 0.004 is written as 0.00 and then replaced by 35.
    Arrondir(d);
    RemplacerZeros(d);
    // A default from the parameter file may hold more decimals than written.
    Arrondir(d);
}

} // namespace orvane
