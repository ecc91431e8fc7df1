#pragma once

#include <functional>

namespace orvane {

// The guard at every slot and handler boundary: runs f; a fault escaping it is
// shown through MessageAppli (its French text) and the program goes on.
// Returns false when f failed.
bool Garder(const std::function<void()> &f);

// Shows the exception being handled (call only inside a catch block).
void MontrerExceptionCourante();

} // namespace orvane
