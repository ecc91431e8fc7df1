/*
 * Gives each distinct non-null pointer a numeric identity from a counter starting at 1. It keeps
 * two maps, pointer to identity and identity to pointer, which IdentiteObjet fills and
 * OublierObjet clears together, so ObjetIdentite resolves only entries that are still registered.
 */
#include "shared/RegistreIds.h"

#include <unordered_map>

namespace orvane {

namespace {

struct TRegistre
{
    std::unordered_map<const void *, std::uint32_t> ids;
    std::unordered_map<std::uint32_t, const void *> objets;
    std::uint32_t suivant = 1;
};

TRegistre &Registre()
{
    // Never destroyed: objects that outlive the other statics still forget
    // themselves safely at exit.
    static TRegistre *r = new TRegistre;
    return *r;
}

} // namespace

std::uint32_t IdentiteObjet(const void *p)
{
    if (!p)
        return 0;
    TRegistre &r = Registre();
    auto it = r.ids.find(p);
    if (it != r.ids.end())
        return it->second;
    // The counter only grows, so a forgotten identity is never handed out again; a pointer that is
    // forgotten and then asked for again gets a new identity.
    const std::uint32_t id = r.suivant++;
    r.ids.emplace(p, id);
    r.objets.emplace(id, p);
    return id;
}

void *ObjetIdentite(std::uint32_t id)
{
    if (id == 0)
        return nullptr;
    TRegistre &r = Registre();
    auto it = r.objets.find(id);
    return it == r.objets.end() ? nullptr : const_cast<void *>(it->second);
}

void OublierObjet(const void *p)
{
    if (!p)
        return;
    TRegistre &r = Registre();
    auto it = r.ids.find(p);
    if (it == r.ids.end())
        return;
    r.objets.erase(it->second);
    r.ids.erase(it);
}

} // namespace orvane
