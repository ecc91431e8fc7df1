/*
 * Turns the exception currently being handled into a French message and shows it, so that a fault
 * stops only the action that raised it.
 */
#include "shared/Garde.h"

#include "shared/Dialogues.h"
#include "shared/Erreur.h"

#include <exception>
#include <new>
#include <stdexcept>

namespace orvane {

QString TexteExceptionCourante()
{
    try {
        // Rethrowing the current exception lets the catch clauses sort it; with no exception
        // current, throw; terminates the program.
        throw;
    } catch (const EErreur &e) {
        return e.Message();
    } catch (const std::bad_alloc &) {
        return QStringLiteral("Mémoire insuffisante");
    } catch (const std::length_error &) {
        // A container asked for more than any memory holds.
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
