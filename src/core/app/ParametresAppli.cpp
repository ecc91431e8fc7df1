#include "app/ParametresAppli.h"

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
    if (inf > 0 && inf <= 1)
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
