/*
 * Chooses the main window's frame from a remembered frame and the screens' free areas, shrinking
 * it to fit one area and moving it wholly inside. The remembered frame and maximized flag are kept
 * as five keys in section "MainWindow" of the settings store, written as decimal text and read
 * back only when all four numbers parse and the size is at least 1 × 1.
 */
#include "app/WindowPlacement.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "base/SettingsStore.h"

namespace plotvane::placement {

namespace {

constexpr const char* kSection = "MainWindow";

// Area of the intersection, 0 when the rectangles only touch or are apart: {0,0,100,100} and
// {50,50,100,100} give 50 × 50 = 2500.
int Overlap(const Rect& a, const Rect& b) {
    const int width = std::min(a.Right(), b.Right()) - std::max(a.left, b.left);
    const int height = std::min(a.Bottom(), b.Bottom()) - std::max(a.top, b.top);
    return width > 0 && height > 0 ? width * height : 0;
}

// `frame` made to fit `area`, then moved into it.
Rect Inside(Rect frame, const Rect& area) {
    // std::max(1, …) keeps the clamp range valid when the area is empty; the size is at least 1 ×
    // 1.
    frame.width = std::clamp(frame.width, 1, std::max(1, area.width));
    frame.height = std::clamp(frame.height, 1, std::max(1, area.height));
    // The size already fits, so Right() − width is never below left. Area {0,0,1920,1040} and
    // frame left 1800, width 400 give left 1520.
    frame.left = std::clamp(frame.left, area.left, area.Right() - frame.width);
    frame.top = std::clamp(frame.top, area.top, area.Bottom() - frame.height);
    return frame;
}

std::optional<int> ReadInteger(const SettingsStore& store, const char* key) {
    const std::string text = store.Get(kAppName, kSection, key, "");
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be one int: "", "12px" or a number too large for int all give nullopt.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

Rect MainWindowFrame(const std::optional<Rect>& remembered, Size firstSize,
                     std::span<const Rect> screens) {
    if (screens.empty()) {
        // With no screens the remembered frame is returned unchanged, not clamped.
        return remembered.value_or(Rect{0, 0, firstSize.width, firstSize.height});
    }
    if (!remembered) {
        const Rect& area = screens.front();
        // Area {0,0,1920,1040} and first size 1000 × 700 give left 460, top 170. A first size
        // larger than the area gives a negative offset, which Inside then corrects.
        const Rect centred{area.left + (area.width - firstSize.width) / 2,
                           area.top + (area.height - firstSize.height) / 2, firstSize.width,
                           firstSize.height};
        return Inside(centred, area);
    }
    // Starts at the primary screen with overlap 0, so only a positive overlap moves the choice; on
    // equal overlaps the earlier screen stays, because of the strict `>`.
    const Rect* best = &screens.front();
    int most = 0;
    for (const Rect& area : screens) {
        if (const int overlap = Overlap(*remembered, area); overlap > most) {
            most = overlap;
            best = &area;
        }
    }
    return Inside(*remembered, *best);
}

std::optional<Remembered> ReadMainWindowPlace(const SettingsStore& store) {
    const auto left = ReadInteger(store, "Left");
    const auto top = ReadInteger(store, "Top");
    const auto width = ReadInteger(store, "Width");
    const auto height = ReadInteger(store, "Height");
    if (!left || !top || !width || !height || *width < 1 || *height < 1) {
        return std::nullopt;
    }
    return Remembered{{*left, *top, *width, *height},
                      store.Get(kAppName, kSection, "Maximized", "0") == "1"};
}

void WriteMainWindowPlace(SettingsStore& store, const Remembered& place) {
    store.Set(kAppName, kSection, "Left", std::to_string(place.frame.left));
    store.Set(kAppName, kSection, "Top", std::to_string(place.frame.top));
    store.Set(kAppName, kSection, "Width", std::to_string(place.frame.width));
    store.Set(kAppName, kSection, "Height", std::to_string(place.frame.height));
    store.Set(kAppName, kSection, "Maximized", place.maximized ? "1" : "0");
}

}  // namespace plotvane::placement
