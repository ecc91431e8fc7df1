#pragma once

#include <QString>
#include <stdexcept>

namespace orvane {

// One base for every fault the program raises; it carries the exact French
// text that the user is shown.
class EErreur : public std::runtime_error
{
public:
    explicit EErreur(const QString &message);
    const QString &Message() const noexcept { return FMessage; }

private:
    QString FMessage;
};

// Fault in a table or array routine.
class EErrTbl : public EErreur
{
public:
    using EErreur::EErreur;
};

} // namespace orvane
