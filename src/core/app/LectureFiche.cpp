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

void FinirLectureFiche(TDonneesAppli &DA)
{
    TData &d = DA.Data;
    d.SigJtELUui = d.SigMacoELUMPa * 100000;
    d.JointsTxt = TabsEnBlanc(d.JointsTxt);
    DA.StrToJoints(d.JointsTxt);
    d.ChargesTxt = TabsEnBlanc(d.ChargesTxt);
}

} // namespace orvane
