#include "shared/Garde.h"

#include "shared/Dialogues.h"
#include "shared/Erreur.h"

#include <exception>
#include <new>

namespace orvane {

QString TexteExceptionCourante()
{
    try {
        throw;
    } catch (const EErreur &e) {
        return e.Message();
    } catch (const std::bad_alloc &) {
        return QStringLiteral("Mémoire insuffisante");
    } catch (const std::exception &e) {
        return QString::fromLocal8Bit(e.what());
    } catch (...) {
        return QStringLiteral("Erreur inattendue");
    }
}

void MontrerExceptionCourante()
{
    MessageAppli(TexteExceptionCourante());
}

bool Garder(const std::function<void()> &f)
{
    try {
        f();
        return true;
    } catch (...) {
        MontrerExceptionCourante();
        return false;
    }
}

} // namespace orvane
