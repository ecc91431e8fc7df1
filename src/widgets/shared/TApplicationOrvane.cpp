#include "shared/TApplicationOrvane.h"

#include "shared/CurseursQt.h"
#include "shared/Garde.h"
#include "shared/WinRegFiche.h"

#include <QLibraryInfo>
#include <QTranslator>

namespace orvane {

TApplicationOrvane::TApplicationOrvane(int &argc, char **argv)
    : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Orvane"));
    setApplicationVersion(QStringLiteral(ORVANE_VERSION));
    InstallerCurseursQt();
    InstallerToucheReinitialisation();
    TraduireDialoguesQt();
}

// Qt's own buttons and dialogs (Yes/No, file and colour choosers, edit menus)
// speak French like the rest of the program, whatever the user's locale.
void TApplicationOrvane::TraduireDialoguesQt()
{
    auto *traducteur = new QTranslator(this);
    if (traducteur->load(QStringLiteral("qtbase_fr"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(traducteur);
    else
        delete traducteur;
}

bool TApplicationOrvane::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        MontrerExceptionCourante();
    }
    return false;
}

} // namespace orvane
