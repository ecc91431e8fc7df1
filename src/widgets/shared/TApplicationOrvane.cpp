#include "shared/TApplicationOrvane.h"

#include "shared/CurseursQt.h"
#include "shared/Garde.h"
#include "shared/RepartiteurRepos.h"
#include "shared/WinRegFiche.h"

#include <QLibraryInfo>
#include <QPointer>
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

namespace {

// Events by which the user types, clicks, pastes or drops into a window.
bool EstSaisie(QEvent::Type type)
{
    switch (type) {
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::InputMethod:
    case QEvent::Drop:
    case QEvent::TouchBegin:
    case QEvent::TabletPress:
        return true;
    default:
        return false;
    }
}

} // namespace

bool TApplicationOrvane::notify(QObject *receiver, QEvent *event)
{
    try {
        // Input already queued comes before the idle timer: a display pass
        // asked for by the command before it must run first, or it would
        // rewrite what this key or click is about to type.
        if (EstSaisie(event->type())) {
            const QPointer<QObject> destinataire(receiver);
            TRepartiteurRepos::Instance().ExecuterAvantSaisie();
            if (!destinataire)
                return false;
        }
        return QApplication::notify(receiver, event);
    } catch (...) {
        MontrerExceptionCourante();
    }
    return false;
}

} // namespace orvane
