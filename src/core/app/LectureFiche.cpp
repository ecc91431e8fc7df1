/*
 * Cleans the frame's list texts of TABs and finishes reading a case's fields back.
 */
#include "app/LectureFiche.h"

#include "model/TDonneesAppli.h"

namespace orvane {

QString TabsEnBlanc(const QString &texte)
{
    QString r = texte;
    r.replace(QLatin1Char('\t'), QLatin1Char(' '));
    return r;
}

QString TexteColle(const QString &texte)
{
    QString r = texte;
    r.replace(QLatin1Char('\t'), QLatin1String("  "));
    return r;
}

void FinirLectureFiche(TEntreesCas &E)
{
    TData &d = E.Data;
    // SigMacoELUMPa is in MPa; 1 MPa is 100000 daN/m2, so 2 MPa gives 200000.
    d.SigJtELUui = d.SigMacoELUMPa * 100000;
    d.JointsTxt = TabsEnBlanc(d.JointsTxt);
    E.DA.StrToJoints(d.JointsTxt);
    d.ChargesTxt = TabsEnBlanc(d.ChargesTxt);
}

} // namespace orvane
