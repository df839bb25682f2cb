#include "viewer/WorldReader.h"

#include <Inventor/SoDB.h>
#include <Inventor/SoInput.h>
#include <Inventor/fields/SoMFInt32.h>
#include <Inventor/fields/SoMFVec3f.h>
#include <Inventor/lists/SoFieldList.h>
#include <Inventor/nodes/SoSeparator.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <type_traits>
#include <vector>

#include "viewer/CoinRuntime.h"
#include "viewer/GraphWalk.h"

namespace plotvane {
namespace {

// Lists shorter than this are left to the toolkit: not worth the bookkeeping.
constexpr std::size_t kLongList = 4096;

// A list taken out of the text is replaced by a marker the toolkit reads as a short list of the
// field's type; the second number is the list's position in our table. The vector marker holds
// two vectors, so that a two-component field given one by mistake still reads and is then
// noticed as unresolved.
constexpr float kVectorMark = -3.0e38f;
constexpr std::int32_t kIndexMark = -2147000000;

struct LongLists {
    std::vector<std::vector<SbVec3f>> vectors;
    std::vector<std::vector<std::int32_t>> indices;
};

enum class ListKind { None, Vectors, Indices };

ListKind KindOf(std::string_view field) {
    if (field == "point" || field == "vector" || field == "color") {
        return ListKind::Vectors;
    }
    if (field == "coordIndex" || field == "colorIndex" || field == "normalIndex" ||
        field == "texCoordIndex") {
        return ListKind::Indices;
    }
    return ListKind::None;
}

bool IsNameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

bool IsSeparator(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == ',';
}

// Reads the numbers of a list body made only of numbers, blanks, commas and line ends.
template <typename Number>
bool ReadNumbers(std::string_view body, std::vector<Number>& numbers) {
    const char* at = body.data();
    const char* const end = at + body.size();
    while (true) {
        while (at < end && IsSeparator(*at)) {
            ++at;
        }
        if (at == end) {
            return true;
        }
        if (*at == '+') {
            ++at;  // from_chars takes no plus sign
        }
        Number value{};
        if constexpr (std::is_floating_point_v<Number>) {
            // Through double, as the toolkit reads reals.
            double wide = 0;
            const auto [stop, error] = std::from_chars(at, end, wide);
            if (error != std::errc()) {
                return false;
            }
            value = static_cast<Number>(wide);
            at = stop;
        } else {
            const auto [stop, error] = std::from_chars(at, end, value);
            if (error != std::errc()) {
                return false;
            }
            at = stop;
        }
        if (at < end && !IsSeparator(*at)) {
            return false;
        }
        numbers.push_back(value);
    }
}

std::string VectorMarker(std::size_t list) {
    const std::string index = std::to_string(list);
    std::string text = " -3e+38 ";
    text += index;
    text += " 0 -3e+38 ";
    text += index;
    text += " 0 ";
    return text;
}

std::string IndexMarker(std::size_t list) {
    std::string text = " ";
    text += std::to_string(kIndexMark);
    text += ' ';
    text += std::to_string(list);
    text += ' ';
    return text;
}

// Takes one list body out: true when it was read and a marker was written in its place.
bool TakeList(ListKind kind, std::string_view body, LongLists& lists, std::string& marker) {
    if (kind == ListKind::Vectors) {
        std::vector<float> numbers;
        numbers.reserve(body.size() / 6);
        if (!ReadNumbers(body, numbers) || numbers.size() % 3 != 0) {
            return false;
        }
        std::vector<SbVec3f> vectors(numbers.size() / 3);
        for (std::size_t i = 0; i < vectors.size(); ++i) {
            vectors[i].setValue(numbers[3 * i], numbers[3 * i + 1], numbers[3 * i + 2]);
        }
        marker = VectorMarker(lists.vectors.size());
        lists.vectors.push_back(std::move(vectors));
        return true;
    }
    std::vector<std::int32_t> numbers;
    numbers.reserve(body.size() / 4);
    if (!ReadNumbers(body, numbers)) {
        return false;
    }
    marker = IndexMarker(lists.indices.size());
    lists.indices.push_back(std::move(numbers));
    return true;
}

// Copies the world text with every long list replaced by its marker. Line ends inside a list
// are kept, so that the toolkit's messages still give the right line numbers.
std::string TakeLongLists(const std::string& text, LongLists& lists) {
    std::string out;
    out.reserve(text.size() / 4);
    std::size_t copied = 0;
    std::size_t at = 0;
    const std::size_t size = text.size();
    while (at < size) {
        const char c = text[at];
        if (c == '#') {  // comment to the end of the line
            while (at < size && text[at] != '\n') {
                ++at;
            }
            continue;
        }
        if (c == '"') {  // string, with backslash escapes
            ++at;
            while (at < size && text[at] != '"') {
                at += text[at] == '\\' ? 2 : 1;
            }
            ++at;
            continue;
        }
        if (!IsNameChar(c)) {
            ++at;
            continue;
        }
        const std::size_t nameStart = at;
        while (at < size && IsNameChar(text[at])) {
            ++at;
        }
        const ListKind kind = KindOf(std::string_view(text).substr(nameStart, at - nameStart));
        if (kind == ListKind::None) {
            continue;
        }
        std::size_t open = at;
        while (open < size && IsSeparator(text[open])) {
            ++open;
        }
        if (open >= size || text[open] != '[') {
            continue;
        }
        const std::size_t close = text.find(']', open);
        if (close == std::string::npos || close - open < kLongList) {
            continue;
        }
        const std::string_view body = std::string_view(text).substr(open + 1, close - open - 1);
        std::string marker;
        if (!TakeList(kind, body, lists, marker)) {
            continue;  // a comment or anything unusual inside: the toolkit reads it
        }
        out.append(text, copied, open + 1 - copied);
        out += marker;
        out.append(static_cast<std::size_t>(std::count(body.begin(), body.end(), '\n')), '\n');
        copied = close;
        at = close;
    }
    out.append(text, copied, std::string::npos);
    return out;
}

// Puts the lists back into the fields holding their markers; counts the lists put back.
class ListFiller {
  public:
    explicit ListFiller(LongLists& lists) : lists_(lists) {}

    std::size_t Fill(SoNode* root) {
        WalkGraph(root, [this](SoNode* node) {
            SoFieldList fields;
            node->getFields(fields);
            for (int i = 0; i < fields.getLength(); ++i) {
                SoField* field = fields[i];
                if (field->isOfType(SoMFVec3f::getClassTypeId())) {
                    FillVectors(*static_cast<SoMFVec3f*>(field));
                } else if (field->isOfType(SoMFInt32::getClassTypeId())) {
                    FillIndices(*static_cast<SoMFInt32*>(field));
                }
            }
            return true;
        });
        return filled_;
    }

  private:
    void FillVectors(SoMFVec3f& field) {
        if (field.getNum() != 2 || field[0][0] != kVectorMark || field[1][0] != kVectorMark) {
            return;
        }
        const auto index = static_cast<std::size_t>(field[0][1]);
        if (index >= lists_.vectors.size()) {
            return;
        }
        const std::vector<SbVec3f>& values = lists_.vectors[index];
        field.setValues(0, static_cast<int>(values.size()), values.data());
        field.setNum(static_cast<int>(values.size()));
        ++filled_;
    }

    void FillIndices(SoMFInt32& field) {
        if (field.getNum() != 2 || field[0] != kIndexMark) {
            return;
        }
        const auto index = static_cast<std::size_t>(field[1]);
        if (field[1] < 0 || index >= lists_.indices.size()) {
            return;
        }
        const std::vector<std::int32_t>& values = lists_.indices[index];
        field.setValues(0, static_cast<int>(values.size()), values.data());
        field.setNum(static_cast<int>(values.size()));
        ++filled_;
    }

    LongLists& lists_;
    std::size_t filled_ = 0;
};

SoSeparator* ReadInput(SoInput& input, std::string& error) {
    TakeReadErrors();
    SoSeparator* graph = SoDB::readAll(&input);
    if (graph == nullptr) {
        error = TakeReadErrors();
        if (error.empty()) {
            error = "not a VRML world";
        }
        return nullptr;
    }
    graph->ref();
    return graph;
}

bool ReadFile(const std::string& path, std::string& text) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        return false;
    }
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    std::ifstream file(path, std::ios::binary);
    if (error || !file) {
        return false;
    }
    text.resize(static_cast<std::size_t>(size));
    file.read(text.data(), static_cast<std::streamsize>(size));
    return file.gcount() == static_cast<std::streamsize>(size);
}

}  // namespace

SoSeparator* ReadWorldPlain(const std::string& path, std::string& error) {
    EnsureCoin();
    const ToolkitGuard guard(ToolkitLock());
    SoInput input;
    if (!input.openFile(path.c_str(), TRUE)) {
        error = "the file cannot be opened";
        return nullptr;
    }
    return ReadInput(input, error);
}

SoSeparator* ReadWorld(const std::string& path, std::string& error) {
    EnsureCoin();
    std::string text;
    if (!ReadFile(path, text)) {
        error = "the file cannot be opened";
        return nullptr;
    }
    LongLists lists;
    const std::string reduced = TakeLongLists(text, lists);
    const std::size_t taken = lists.vectors.size() + lists.indices.size();
    if (taken == 0) {
        return ReadWorldPlain(path, error);
    }
    // Only what follows needs the toolkit.
    const ToolkitGuard guard(ToolkitLock());
    SoInput input;
    input.setBuffer(reduced.data(), reduced.size());
    SoSeparator* graph = ReadInput(input, error);
    if (graph == nullptr) {
        // Report with the file's own name, as the toolkit reads it.
        return ReadWorldPlain(path, error);
    }
    if (ListFiller(lists).Fill(graph) != taken) {
        graph->unref();
        return ReadWorldPlain(path, error);
    }
    return graph;
}

}  // namespace plotvane
