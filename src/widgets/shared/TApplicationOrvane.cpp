#include "shared/TApplicationOrvane.h"

#include "shared/Dialogues.h"
#include "shared/Erreur.h"

namespace orvane {

TApplicationOrvane::TApplicationOrvane(int &argc, char **argv)
    : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Orvane"));
    setApplicationVersion(QStringLiteral(ORVANE_VERSION));
}

bool TApplicationOrvane::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const EErreur &e) {
        MessageAppli(e.Message());
    } catch (const std::exception &e) {
        MessageAppli(QString::fromLocal8Bit(e.what()));
    } catch (...) {
        MessageAppli(QStringLiteral("Erreur inattendue"));
    }
    return false;
}

} // namespace orvane
