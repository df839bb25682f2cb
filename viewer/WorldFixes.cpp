/*
 * Rewrites a freshly read VRML graph in place, in three passes run by FixWorld: reversing the
 * strings of some multi-line texts, putting a font node in front of each Text shape, and putting a
 * counter-rotation inside billboards that turn about the x axis. Each pass collects every path to
 * one node type with FindAll, hidden switch choices included, and keeps a set of nodes already
 * changed so that a node reached by several paths is changed once. Fonts are chosen through
 * fontconfig: the FontStyle family and style become a fontconfig name, and that name is swapped
 * for another family when the named font lacks some non-ASCII character of the text.
 */
#include "viewer/WorldFixes.h"

#include <Inventor/SoPath.h>
#include <Inventor/VRMLnodes/SoVRMLBillboard.h>
#include <Inventor/VRMLnodes/SoVRMLFontStyle.h>
#include <Inventor/VRMLnodes/SoVRMLShape.h>
#include <Inventor/VRMLnodes/SoVRMLText.h>
#include <Inventor/actions/SoSearchAction.h>
#include <Inventor/lists/SoPathList.h>
#include <Inventor/nodes/SoFont.h>
#include <Inventor/nodes/SoGroup.h>
#include <Inventor/nodes/SoRotation.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <set>
#include <vector>

#include "base/Helpers.h"

namespace plotvane {
namespace {

// Every path to a node of the given type, also inside switches' hidden choices. The paths live
// as long as this object.
class FindAll {
  public:
    // setSearchingAll makes the search enter every switch choice, not only the shown one; the
    // returned paths belong to search_, so the reference from Paths is valid only while this
    // object lives.
    FindAll(SoNode* world, SoType type) {
        search_.setType(type);
        search_.setInterest(SoSearchAction::ALL);
        search_.setSearchingAll(TRUE);
        search_.apply(world);
    }
    const SoPathList& Paths() { return search_.getPaths(); }

  private:
    SoSearchAction search_;
};

// An empty list yields an empty string, which FontNameFor maps to plain "serif".
std::string FirstValue(const SoMFString& field) {
    return field.getNum() > 0 ? std::string(field[0].getString()) : std::string();
}

// The text of a shape whose geometry is a Text node, else null.
SoVRMLText* TextOf(SoNode* node) {
    if (!node->isOfType(SoVRMLShape::getClassTypeId())) {
        return nullptr;
    }
    SoNode* geometry = static_cast<SoVRMLShape*>(node)->geometry.getValue();
    if (geometry == nullptr || !geometry->isOfType(SoVRMLText::getClassTypeId())) {
        return nullptr;
    }
    return static_cast<SoVRMLText*>(geometry);
}

// Null both when the field is empty and when it holds a node of another type.
SoVRMLFontStyle* FontStyleOf(const SoVRMLText* text) {
    SoNode* node = text->fontStyle.getValue();
    if (node != nullptr && node->isOfType(SoVRMLFontStyle::getClassTypeId())) {
        return static_cast<SoVRMLFontStyle*>(node);
    }
    return nullptr;
}

// The characters of UTF-8 text, without the ASCII ones (every font has those); a byte that starts
// no character is skipped.
std::vector<FcChar32> WideCharacters(std::string_view text) {
    std::vector<FcChar32> characters;
    std::size_t at = 0;
    while (at < text.size()) {
        const auto lead = static_cast<unsigned char>(text[at]);
        // The lead byte gives the sequence length: 0xxxxxxx is 1, 110xxxxx is 2, 1110xxxx is 3,
        // 11110xxx is 4; continuation bytes and anything else give 0.
        const int length = lead < 0x80         ? 1
                           : (lead >> 5) == 6  ? 2
                           : (lead >> 4) == 14 ? 3
                           : (lead >> 3) == 30 ? 4
                                               : 0;
        // Skips ASCII (length 1), bytes that start no character (length 0) and a sequence cut off
        // by the end of the text, one byte at a time.
        if (length <= 1 || at + static_cast<std::size_t>(length) > text.size()) {
            ++at;
            continue;
        }
        FcChar32 character = 0;
        const int used =
            FcUtf8ToUcs4(reinterpret_cast<const FcChar8*>(text.data() + at), &character, length);
        // Example: "é" is 0xC3 0xA9; 0xC3 >> 5 is 6, so length 2, and the decoder returns U+00E9
        // having used 2 bytes. A malformed sequence makes it return a non-positive count and only
        // its first byte is skipped.
        if (used > 0) {
            characters.push_back(character);
            at += static_cast<std::size_t>(used);
        } else {
            ++at;
        }
    }
    return characters;
}

// The charset belongs to the pattern and is not freed here; a null font counts as not covering.
bool Covers(FcPattern* font, const std::vector<FcChar32>& characters) {
    FcCharSet* charset = nullptr;
    if (font == nullptr || FcPatternGetCharSet(font, FC_CHARSET, 0, &charset) != FcResultMatch) {
        return false;
    }
    return std::all_of(characters.begin(), characters.end(),
                       [charset](FcChar32 c) { return FcCharSetHasChar(charset, c) == FcTrue; });
}

// The font fontconfig gives for the name, asking also for `characters` when there are any.
FcPattern* MatchFont(const std::string& fontName, const std::vector<FcChar32>& characters) {
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(fontName.c_str()));
    if (pattern == nullptr) {
        return nullptr;
    }
    // Without characters the match is for the name alone; with them fontconfig prefers fonts whose
    // charset holds them.
    if (!characters.empty()) {
        FcCharSet* wanted = FcCharSetCreate();
        for (const FcChar32 c : characters) {
            FcCharSetAddChar(wanted, c);
        }
        FcPatternAddCharSet(pattern, FC_CHARSET, wanted);
        FcCharSetDestroy(wanted);
    }
    // The configuration and default substitutions have to be applied to the pattern before
    // matching; the caller owns the returned pattern.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* font = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    return font;
}

// A family name as a font name's first part: the characters that separate its parts escaped.
std::string EscapedFamily(const char* family) {
    std::string escaped;
    for (const char* c = family; *c != '\0'; ++c) {
        // These characters delimit parts of a fontconfig name, so a family "A-B" becomes "A\-B"
        // and is not split at the hyphen.
        if (*c == '-' || *c == ':' || *c == ',' || *c == '\\') {
            escaped += '\\';
        }
        escaped += *c;
    }
    return escaped;
}

}  // namespace

// Example: "serif:Bold" with Chinese text: if the font matched for the name alone lacks a
// character, a match that asks for the characters gives family F, and when F covers them all the
// result is F + ":Bold". If no match covers them, "serif:Bold" comes back unchanged.
std::string FontNameCovering(const std::string& fontName, std::string_view text) {
    const std::vector<FcChar32> characters = WideCharacters(text);
    if (characters.empty()) {
        return fontName;
    }
    std::string covering = fontName;
    FcPattern* named = MatchFont(fontName, {});
    if (!Covers(named, characters)) {
        FcPattern* other = MatchFont(fontName, characters);
        FcChar8* family = nullptr;
        if (Covers(other, characters) &&
            FcPatternGetString(other, FC_FAMILY, 0, &family) == FcResultMatch) {
            // The style part runs from the first ':' to the end; a name without one gets the bare
            // family.
            const std::size_t style = fontName.find(':');
            covering = EscapedFamily(reinterpret_cast<const char*>(family)) +
                       (style == std::string::npos ? std::string() : fontName.substr(style));
        }
        if (other != nullptr) {
            FcPatternDestroy(other);
        }
    }
    if (named != nullptr) {
        FcPatternDestroy(named);
    }
    return covering;
}

// Case and surrounding spaces are ignored; any family other than SANS or TYPEWRITER, unknown ones
// included, gives "serif", and PLAIN or an unknown style adds nothing.
std::string FontNameFor(std::string_view family, std::string_view style) {
    const std::string upperFamily = ToUpper(TrimSpaces(family));
    std::string name = "serif";
    if (upperFamily == "SANS") {
        name = "sans";
    } else if (upperFamily == "TYPEWRITER") {
        name = "monospace";
    }
    const std::string upperStyle = ToUpper(TrimSpaces(style));
    if (upperStyle == "BOLD") {
        name += ":Bold";
    } else if (upperStyle == "ITALIC") {
        name += ":Italic";
    } else if (upperStyle == "BOLDITALIC") {
        name += ":Bold Italic";
    }
    return name;
}

void ApplyFontStyles(SoNode* world) {
    // Text shapes are found as shapes: the toolkit's search does not enter a shape's geometry.
    FindAll found(world, SoVRMLShape::getClassTypeId());
    const SoPathList& paths = found.Paths();
    // Each shape gets one font node, even when it is used more than once.
    std::set<SoNode*> done;
    for (int i = 0; i < paths.getLength(); ++i) {
        const SoPath* path = paths[i];
        SoNode* shape = path->getTail();
        const SoVRMLText* text = TextOf(shape);
        // A path of length 1 means the shape is the root itself, with no parent to insert the font
        // into.
        if (text == nullptr || path->getLength() < 2) {
            continue;
        }
        SoNode* parent = path->getNodeFromTail(1);
        // A shape used under several groups gets its font only under the parent on the first path
        // found.
        if (!parent->isOfType(SoGroup::getClassTypeId()) || !done.insert(shape).second) {
            continue;
        }
        auto* group = static_cast<SoGroup*>(parent);
        const SoVRMLFontStyle* style = FontStyleOf(text);
        auto* font = new SoFont;
        std::string all;
        // All lines are joined so that one font covers the characters of every line.
        for (int line = 0; line < text->string.getNum(); ++line) {
            all += text->string[line].getString();
        }
        if (style != nullptr) {
            const std::string name =
                FontNameFor(FirstValue(style->family), FirstValue(style->style));
            font->name.setValue(FontNameCovering(name, all).c_str());
            font->size.setValue(style->size.getValue());
        } else {
            font->name.setValue(FontNameCovering(FontNameFor("SERIF", "PLAIN"), all).c_str());
            // 1.0 is the VRML default FontStyle size.
            font->size.setValue(1.0f);
        }
        // Inserting at the shape's own index puts the font immediately before it among the group's
        // children.
        group->insertChild(font, group->findChild(shape));
    }
}

void FixJustifiedLineOrder(SoNode* world) {
    FindAll found(world, SoVRMLShape::getClassTypeId());
    const SoPathList& paths = found.Paths();
    std::set<SoNode*> done;
    for (int i = 0; i < paths.getLength(); ++i) {
        SoVRMLText* text = TextOf(paths[i]->getTail());
        const SoVRMLFontStyle* style = text != nullptr ? FontStyleOf(text) : nullptr;
        // Keyed on the Text node rather than the shape: a Text shared by two shapes would
        // otherwise be reversed twice, back to its first order.
        if (style == nullptr || text->string.getNum() < 2 || !done.insert(text).second) {
            continue;
        }
        // The second justify entry places the lines vertically; the first (left, centre, right)
        // is drawn right.
        if (style->justify.getNum() < 2) {
            continue;
        }
        const std::string minor = ToUpper(TrimSpaces(style->justify[1].getString()));
        if (minor != "MIDDLE" && minor != "END") {
            continue;
        }
        // Copied out first, because getValues points into the field's own storage that setValues
        // writes over.
        std::vector<SbString> lines(text->string.getValues(0),
                                    text->string.getValues(0) + text->string.getNum());
        // Example: ["A", "B", "C"] is written back as ["C", "B", "A"].
        std::reverse(lines.begin(), lines.end());
        text->string.setValues(0, static_cast<int>(lines.size()), lines.data());
    }
}

void FixXAxisBillboards(SoNode* world) {
    FindAll found(world, SoVRMLBillboard::getClassTypeId());
    const SoPathList& paths = found.Paths();
    std::set<SoNode*> done;
    for (int i = 0; i < paths.getLength(); ++i) {
        // The search was for billboards, so every tail is one.
        auto* billboard = static_cast<SoVRMLBillboard*>(paths[i]->getTail());
        const SbVec3f axis = billboard->axisOfRotation.getValue();
        // Only a turn about the x axis is drawn wrongly: the content comes out turned a quarter
        // turn about the line of sight, clockwise for the +x axis and counter-clockwise for -x.
        // Turn it back first thing inside the billboard.
        if (axis[0] == 0.0f || axis[1] != 0.0f || axis[2] != 0.0f ||
            !done.insert(billboard).second) {
            continue;
        }
        auto* turnBack = new SoRotation;
        turnBack->rotation.setValue(SbVec3f(0, 0, 1),
                                    static_cast<float>(axis[0] > 0.0f ? M_PI / 2 : -M_PI / 2));
        // Index 0 makes the rotation apply to all of the billboard's content.
        billboard->insertChild(turnBack, 0);
    }
}

void FixWorld(SoNode* world) {
    FixJustifiedLineOrder(world);
    ApplyFontStyles(world);
    FixXAxisBillboards(world);
}

}  // namespace plotvane
