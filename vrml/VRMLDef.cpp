/*
 * Builds the shared vector and rotation objects, converts between packed colour integers and red,
 * green and blue fractions, estimates label sizes from character counts, and joins DEF names from
 * a word, a number and a tail.
 */
#include "vrml/VRMLDef.h"

#include <cmath>

#include "vrml/Format.h"

namespace plotvane {

std::shared_ptr<SFVec3f> NewSFVec3f(double x, double y, double z) {
    return std::make_shared<SFVec3f>(x, y, z);
}

std::shared_ptr<SFRotation> NewSFRotation(double x, double y, double z, double angle) {
    return std::make_shared<SFRotation>(x, y, z, angle);
}

RGBTriple ColorToRGB(std::int32_t color) {
    const auto bits = static_cast<std::uint32_t>(color);
    return RGBTriple{(bits & 255u) / 255.0, ((bits >> 8) & 255u) / 255.0,
                     ((bits >> 16) & 255u) / 255.0};
}

namespace {

std::int32_t ComponentByte(double component) {
    // Written as a negated test so that not-a-number, which fails every comparison, also gives 0.
    if (!(component > 0)) {
        return 0;
    }
    if (component >= 1) {
        return 255;
    }
    // nearbyint rounds halves to the even neighbour in the default rounding mode.
    return static_cast<std::int32_t>(std::nearbyint(component * 255));
}

}  // namespace

std::int32_t RGBToColor(const RGBTriple& rgb) {
    // Example: red 1, green 0.5, blue 0 gives 255 + 128 * 256 = 33023, since 0.5 * 255 = 127.5
    // rounds to the even 128.
    return ComponentByte(rgb.Blue) * 65536 + ComponentByte(rgb.Green) * 256 +
           ComponentByte(rgb.Red);
}

int TextLength(std::string_view text) {
    int count = 0;
    for (unsigned char c : text) {
        // Bytes of the form 10xxxxxx continue a UTF-8 sequence and are not counted.
        if ((c & 0xC0) != 0x80) {
            ++count;
        }
    }
    return count;
}

double EstimateTextWidth(std::string_view text, double size, std::string_view chartFont) {
    const int n = TextLength(text);
    // A dot swaps one average character for a narrow one: "1.5" at size 10 gives 2 * 4.444 + 2.112
    // = 11.0 before the font factor.
    double width = text.find('.') != std::string_view::npos
                       ? (n - 1) * 0.4444 * size + 0.2112 * size
                       : n * 0.4444 * size;
    if (chartFont == "SANS") {
        width *= 1.1;
    } else if (chartFont == "TYPEWRITER") {
        width *= 1.25;
    } else {
        width *= 1.05;
    }
    return width;
}

double EstimateTextHeight(double size) {
    return 0.6 * size;
}

std::string NodeName(std::string_view word, int number, std::string_view tail) {
    std::string name(word);
    name += FormatInteger(number);
    name += tail;
    return name;
}

}  // namespace plotvane
