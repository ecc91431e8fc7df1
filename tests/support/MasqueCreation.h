#pragma once

#include <sys/stat.h>

namespace orvane::test {

// The permission bits new files do not get, for a scope.
class TMasqueCreation
{
public:
    explicit TMasqueCreation(mode_t masque) : FAncien(::umask(masque)) {}
    ~TMasqueCreation() { ::umask(FAncien); }
    TMasqueCreation(const TMasqueCreation &) = delete;
    TMasqueCreation &operator=(const TMasqueCreation &) = delete;

private:
    mode_t FAncien;
};

} // namespace orvane::test
