// Factories for the shared value objects, colour conversion and the text-size estimates used to
// place labels.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "vrml/RGBTriple.h"
#include "vrml/SFRotation.h"
#include "vrml/SFVec3f.h"

namespace plotvane {

std::shared_ptr<SFVec3f> NewSFVec3f(double x, double y, double z);
std::shared_ptr<SFRotation> NewSFRotation(double x, double y, double z, double angle);

// A colour value holds red in the low byte, green in the middle byte and blue in the high byte.
// Bits above the lowest 24 are ignored.
RGBTriple ColorToRGB(std::int32_t color);
// Each component times 255, rounded half to even and kept within 0..255 (not-a-number counts as 0).
std::int32_t RGBToColor(const RGBTriple& rgb);

// A DEF name made of a word, a number and a second word: ("Series", 3, "Appearance") gives
// "Series3Appearance".
std::string NodeName(std::string_view word, int number, std::string_view tail = {});

// The number of characters of a text (UTF-8 sequences count once).
int TextLength(std::string_view text);

// The width the text takes in world units at font size `size` in the font family `chartFont`
// ("SERIF", "SANS" or "TYPEWRITER"). One "." counts as a narrow character.
double EstimateTextWidth(std::string_view text, double size, std::string_view chartFont);
// The height of one line of text at font size `size`.
double EstimateTextHeight(double size);

}  // namespace plotvane
