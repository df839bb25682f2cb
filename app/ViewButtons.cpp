/*
 * Holds the thirteen view buttons in one function-local static list, built on the first call and
 * shared by every caller. The order gives each button's number: entry k (from 1) has the key VIEWk
 * and the icon view<k>.png.
 */
#include "app/ViewButtons.h"

namespace plotvane {

const std::vector<ViewButton>& ChartViewButtons() {
    // The const char* fields point at string literals, which last for the whole program, so the
    // returned reference never dangles.
    static const std::vector<ViewButton> buttons = {
        {"VIEW1", "Front view", "View of the chart from the front"},
        {"VIEW2", "Front right view", "View of the chart from front right"},
        {"VIEW3", "Right view", "View of the chart from the right"},
        {"VIEW4", "Front left view", "View of the chart from the front left"},
        {"VIEW5", "Left view", "View of the chart from the left"},
        {"VIEW6", "Top front view", "View of the chart from the top front"},
        {"VIEW7", "Top front right view", "View of the chart from the top right corner"},
        {"VIEW8", "Top right view", "View of the chart from the top right"},
        {"VIEW9", "Top front left view", "View of the chart from the top left corner"},
        {"VIEW10", "Top left view", "View of the chart from the top left"},
        {"VIEW11", "Top back view", "View of the chart from the top back"},
        {"VIEW12", "Top view", "View of the chart from the top"},
        {"VIEW13", "Bottom view", "View of the chart from the bottom"},
    };
    return buttons;
}

}  // namespace plotvane
