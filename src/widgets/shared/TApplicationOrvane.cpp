#include "shared/TApplicationOrvane.h"

#include "shared/CurseursQt.h"
#include "shared/Garde.h"
#include "shared/WinRegFiche.h"

namespace orvane {

TApplicationOrvane::TApplicationOrvane(int &argc, char **argv)
    : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Orvane"));
    setApplicationVersion(QStringLiteral(ORVANE_VERSION));
    InstallerCurseursQt();
    InstallerToucheReinitialisation();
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
