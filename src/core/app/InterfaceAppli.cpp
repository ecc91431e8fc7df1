#include "app/InterfaceAppli.h"

#include "document/TDocFich.h"
#include "document/TFichPb.h"
#include "shared/Dialogues.h"

namespace orvane {

std::function<void(bool, bool)> CalculerLesResultats;

void CalculerAppli()
{
    if (CalculerLesResultats) {
        CalculerLesResultats(false, true);
        return;
    }
    if (!FichPbActif)
        return;
    try {
        FichPbActif->ExecCalculs();
    } catch (...) {
        // The later cases stay not calculated, as in the shell's loop.
    }
}

void ConfigurerAppli(TDocFich &DF)
{
    QString dossier = DF.DirDossDefaut();
    if (Dialogues().ChoisirDossier(QStringLiteral("Configuration Orvane"), dossier))
        DF.SetDirDossDefaut(dossier);
}

} // namespace orvane
