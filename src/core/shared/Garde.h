#pragma once

#include <QString>

#include <functional>
#include <type_traits>
#include <utility>

namespace orvane {

// The guard at every slot and handler boundary: runs f; a fault escaping it is
// shown through MessageAppli (its French text) and the program goes on.
// Returns false when f failed.
bool Garder(const std::function<void()> &f);

// Shows the exception being handled (call only inside a catch block).
void MontrerExceptionCourante();
// Its French text, as shown.
QString TexteExceptionCourante();

// Wraps a slot so that its faults are shown, e.g.
//   connect(bouton, &QPushButton::clicked, this, Garde([this] { Enregistrer(); }));
// The signal's arguments are passed on when the slot takes them.
template<typename F>
auto Garde(F f)
{
    return [f = std::move(f)](auto &&...args) mutable {
        Garder([&] {
            if constexpr (std::is_invocable_v<F &, decltype(args)...>)
                f(std::forward<decltype(args)>(args)...);
            else
                f();
        });
    };
}

} // namespace orvane
