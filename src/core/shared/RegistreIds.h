#pragma once

#include <cstdint>

namespace orvane {

// Objects named inside texts (undo records, tab-strip state) are written as
// small integer identities rather than addresses: an identity is never reused
// during a run, and resolves to null once its object is gone, so a stale text
// can never reach a freed object.

// The identity of p, given on first ask; 0 for null.
std::uint32_t IdentiteObjet(const void *p);
// The object of an identity; null for 0, an unknown identity or a gone object.
void *ObjetIdentite(std::uint32_t id);
// To be called when p goes away (with the same pointer that was named), so
// that its identity resolves to null and its address may be reused.
void OublierObjet(const void *p);

} // namespace orvane
