// Corrections applied to every freshly read world, so that it looks as the chart writer meant
// it: the toolkit's VRML support differs from other browsers in a few places our worlds use.
#pragma once

#include <string>
#include <string_view>

class SoNode;

namespace plotvane {

// The font name the toolkit understands for a VRML FontStyle family and style list entry:
// "SERIF" → "serif", "SANS" → "sans", "TYPEWRITER" → "monospace", with ":Bold", ":Italic" or
// ":Bold Italic" added for the styles "BOLD", "ITALIC" and "BOLDITALIC".
std::string FontNameFor(std::string_view family, std::string_view style);

// The font name to draw `text` (UTF-8) in: `fontName` itself when the font it stands for has
// every character of the text; otherwise the font nearest to it that has them all (a Chinese,
// Japanese or Korean title in a Latin family), keeping its style; `fontName` when no font has them
// all.
std::string FontNameCovering(const std::string& fontName, std::string_view text);

// Applies all corrections below to a world graph.
void FixWorld(SoNode* world);

// Puts a font node in front of every Text shape, since the toolkit ignores FontStyle family and
// style; a text with characters its family lacks gets a font that has them (FontNameCovering).
void ApplyFontStyles(SoNode* world);
// Multi-line texts whose second justify entry (the vertical placement) is "MIDDLE" or "END", as
// in ["MIDDLE", "END"], come out with their lines in reverse order: reverses the strings of such
// texts to compensate.
void FixJustifiedLineOrder(SoNode* world);
// A Billboard turning about the x axis shows its content turned by a quarter turn: adds the
// counter-rotation inside such billboards.
void FixXAxisBillboards(SoNode* world);

}  // namespace plotvane
