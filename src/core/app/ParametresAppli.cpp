#include "app/ParametresAppli.h"

#include "model/EntreesCas.h"
#include "model/TDonneesAppli.h"
#include "shared/Chemins.h"
#include "shared/Erreur.h"
#include "shared/FichiersTexte.h"
#include "shared/StringUtils.h"

#include <QFileInfo>
#include <QStandardPaths>

#include <cmath>

namespace orvane {

const QString NomFichierParametres = QStringLiteral("ORVANE.PRM.TXT");

namespace {

// These counts size the search's loops.
constexpr int MinComptage = 2;
constexpr int MaxComptage = 100000;

void LireComptage(const QString &nom, const QString &texte, std::int32_t &defaut)
{
    const int v = ValeurCleEntier(nom, texte, defaut);
    if (v >= MinComptage && v <= MaxComptage)
        defaut = v;
}

// The factor as a case holds it once its inputs are rounded.
double CoefHInfArrondi(double v)
{
    TData d;
    d.CoefHInf = v;
    LireLigneEntrees(LigneEntrees(d), d);
    return d.CoefHInf;
}

} // namespace

void LireParametresAppli(const QString &texte)
{
    const QString t = SansCommentaires(texte, false);
    LireComptage(QStringLiteral("NbJointsMin"), t, DefautNbJointsMin);
    LireComptage(QStringLiteral("NbPtsPassage"), t, DefautNbPtsPassage);
    const double sup = ValeurCleReel(QStringLiteral("CoefHSup"), t, DefautCoefHSup);
    if (std::isfinite(sup) && sup >= 1)
        DefautCoefHSup = sup;
    const double inf = ValeurCleReel(QStringLiteral("CoefHInf"), t, DefautCoefHInf);
    // A case left at 0 takes this default and then rounds it: it must stay
    // above 0 once rounded.
    if (inf > 0 && inf <= 1 && CoefHInfArrondi(inf) > 0)
        DefautCoefHInf = inf;
    LireComptage(QStringLiteral("NbPasEffort"), t, DefautNbPasEffort);
}

QString CheminParametresAppli(const QString &dossierAppli, const QString &dossierConfig)
{
    for (const QString &dossier : {dossierAppli, dossierConfig}) {
        if (dossier.isEmpty())
            continue;
        const QString chemin = AvecDelimiteurFinal(dossier) + NomFichierParametres;
        if (QFileInfo(chemin).isFile())
            return chemin;
    }
    return {};
}

QString DossierConfigAppli()
{
    // Where the settings store keeps the program's settings file.
    return AvecDelimiteurFinal(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        + QStringLiteral("KAV");
}

void ChargerParametresAppli()
{
    const QString chemin = CheminParametresAppli(RepertoireAppli(), DossierConfigAppli());
    if (chemin.isEmpty())
        return;
    QString texte;
    try {
        ChargerTexte(chemin, texte);
    } catch (const EErreur &) {
        return;
    }
    LireParametresAppli(texte);
}

} // namespace orvane
