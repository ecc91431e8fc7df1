#pragma once

#include <QString>

#include <cstdint>
#include <initializer_list>
#include <variant>

namespace orvane {

// One argument of FormatTexte.
using TArgFormat = std::variant<std::int64_t, double, QString>;

// printf-style formatting, locale-free ('.' always): %d %u %x %X %s %f %e %g %%,
// with flags (- + 0 space), width and precision ("%2.2d", "%10.10d", "%6.2f",
// "%5.2f", "%.0f"). Exact halves round away from zero (0.125 -> "0.13",
// 12.5 -> "13"); "%f" without precision writes two decimals, so "%0f" does too.
QString FormatTexte(const QString &format, std::initializer_list<TArgFormat> args);

template<typename... A>
QString Formater(const QString &format, const A &...args)
{
    [[maybe_unused]] auto conv = [](const auto &a) -> TArgFormat {
        using T = std::decay_t<decltype(a)>;
        if constexpr (std::is_floating_point_v<T>)
            return double(a);
        else if constexpr (std::is_integral_v<T>)
            return std::int64_t(a);
        else
            return QString(a);
    };
    return FormatTexte(format, {conv(args)...});
}

} // namespace orvane
