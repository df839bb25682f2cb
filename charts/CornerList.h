// The corner numbers of a face or a polyline as the series units write them in coordIndex lists.
#pragma once

#include <initializer_list>
#include <string>

namespace plotvane {

// "a, b, c, ": every number followed by ", ".
inline std::string CornerList(std::initializer_list<int> corners) {
    std::string text;
    for (int corner : corners) {
        text += std::to_string(corner);
        text += ", ";
    }
    return text;
}

}  // namespace plotvane
