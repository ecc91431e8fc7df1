/*
 * Keeps the QString message beside the std::string that what() returns.
 */
#include "shared/Erreur.h"

namespace orvane {

EErreur::EErreur(const QString &message)
    : std::runtime_error(message.toStdString())
    , FMessage(message)
{
}

} // namespace orvane
