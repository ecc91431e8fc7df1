/*
 * Shows the default document folder as a field in the parameter dialog. The folder is stored back,
 * from field 0 of the returned values, only when the dialog returns true.
 */
#include "app/ConfigurerAppli.h"

#include "app/TFConfig.h"
#include "document/TDocFich.h"
#include "shared/StringUtils.h"

namespace orvane {

void ConfigurerAppli(TDocFich &DF)
{
    QString valeurs = DF.DirDossDefaut();
    if (ConfigurerParametres(QStringLiteral("Configuration Orvane"),
            QStringLiteral("1") + TParametresConfig::Sep + QStringLiteral("dossier par défaut"), valeurs))
        DF.SetDirDossDefaut(ChampNumCar(0, valeurs, TParametresConfig::Sep));
}

} // namespace orvane
