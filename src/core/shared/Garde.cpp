#include "shared/Garde.h"

#include "shared/Dialogues.h"
#include "shared/Erreur.h"

#include <exception>
#include <new>

namespace orvane {

void MontrerExceptionCourante()
{
    try {
        throw;
    } catch (const EErreur &e) {
        MessageAppli(e.Message());
    } catch (const std::bad_alloc &) {
        MessageAppli(QStringLiteral("Mémoire insuffisante"));
    } catch (const std::exception &e) {
        MessageAppli(QString::fromLocal8Bit(e.what()));
    } catch (...) {
        MessageAppli(QStringLiteral("Erreur inattendue"));
    }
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
