/*
 * Builds the main window and registers it as the main window before its child windows are created.
 * The arguments are set on its document component before DebutAppli runs.
 */
#include "app/DemarrageAppli.h"

#include "app/TFBaseM2.h"
#include "app/TFDecalqarc.h"
#include "app/TFGenArc.h"
#include "app/TFImportListes.h"
#include "app/TFsynthese.h"
#include "document/TDocFich.h"
#include "output/TFParamsClrs.h"
#include "shared/WinRegFiche.h"

namespace orvane {

TFBaseM2 *DemarrerAppli(const QStringList &arguments)
{
    auto *f = new TFBaseM2;
    DefinirFichePrincipale(f);
    new TFsynthese(f);
    new TFGenArc(f);
    CreerFDecalqarc(f);
    new TFImportListes(f);
    // The colour window is also kept in FParamsClrs.
    FParamsClrs = new TFParamsClrs(f);
    f->DF->Arguments = arguments;
    f->DebutAppli(false);
    f->show();
    return f;
}

} // namespace orvane
