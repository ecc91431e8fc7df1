#pragma once

#include <cstdint>
#include <vector>

namespace orvane {

// One traced joint in picture pixels (x to the right, y downwards).
struct TJtPix
{
    std::int32_t xi = 0;  // intrados
    std::int32_t yi = 0;
    std::int32_t xe = 0;  // extrados
    std::int32_t ye = 0;
    bool operator==(const TJtPix &) const = default;
};

using TJtsPix = std::vector<TJtPix>;

} // namespace orvane
