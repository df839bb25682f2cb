// A colour as three components in 0..1, the form colours take in the fields of worlds.
#pragma once

namespace plotvane {

struct RGBTriple {
    double Red = 0;
    double Green = 0;
    double Blue = 0;
};

inline constexpr RGBTriple kBlack{};

}  // namespace plotvane
