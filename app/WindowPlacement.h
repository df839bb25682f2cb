// Where the main window opens: inside the area of a screen that is free for windows (not under a
// panel or a task bar), at the size and place it had when it was last closed, or at a first start
// at a size that holds its windows. Sizes are in logical pixels, rectangles the window's outer
// edges (its frame, with the title bar).
#pragma once

#include <optional>
#include <span>

namespace plotvane {

class SettingsStore;

namespace placement {

struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    int Right() const { return left + width; }
    int Bottom() const { return top + height; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

struct Size {
    int width = 0;
    int height = 0;
};

// The main window's frame. `screens` are the screens' free areas, the primary screen first. A
// remembered frame stays on the screen it overlaps most (the primary screen when it overlaps
// none, as when its screen is gone); at a first start (`remembered` empty) the frame is
// `firstSize` centred on the primary screen. Either way it is made smaller where it does not fit
// and moved until it lies wholly inside that screen's free area.
Rect MainWindowFrame(const std::optional<Rect>& remembered, Size firstSize,
                     std::span<const Rect> screens);

// The frame and state remembered from the last run, in section "MainWindow" of the settings
// store; none when nothing (or nothing sensible) is kept there.
struct Remembered {
    Rect frame;
    bool maximized = false;
};
std::optional<Remembered> ReadMainWindowPlace(const SettingsStore& store);
void WriteMainWindowPlace(SettingsStore& store, const Remembered& place);

}  // namespace placement
}  // namespace plotvane
