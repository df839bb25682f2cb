// The chart window's thirteen view buttons, shared by the window and its web page: each selects
// the viewpoint whose description is its tag. Button k (from 1) shows the icon view<k>.png.
#pragma once

#include <vector>

namespace plotvane {

struct ViewButton {
    const char* key;
    const char* tag;  // the viewpoint's description
    const char* toolTip;
};

const std::vector<ViewButton>& ChartViewButtons();

}  // namespace plotvane
