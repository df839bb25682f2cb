// The output state shared by every node writer: the world text built so far and whether the
// export has failed. Writers append whole lines; every line ends with CR LF and is indented with
// blanks only. Numbers go through the rules of vrml/Format.h.
//
// A number that is not finite is never written: it marks the export as failed (the first reason
// is kept) and the caller discards the text. Writers also call Fail themselves for values they
// cannot place, such as a division by zero.
//
// The text is kept in blocks that are never moved or copied once filled: a world of many
// megabytes costs its own size in memory and no more than one block besides, and it goes to disk
// block by block (Pieces) without being joined first.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "vrml/RGBTriple.h"
#include "vrml/SFRotation.h"
#include "vrml/SFVec3f.h"

namespace plotvane {

// A text to be written as a VRML string: in double quotes, with `"` and `\` escaped.
struct Quoted {
    std::string_view text;
};

class VrmlWriter {
  public:
    VrmlWriter() = default;
    // A writer moved from is empty and can be written again.
    VrmlWriter(VrmlWriter&& other) noexcept { *this = std::move(other); }
    VrmlWriter& operator=(VrmlWriter&& other) noexcept;
    VrmlWriter(const VrmlWriter&) = delete;
    VrmlWriter& operator=(const VrmlWriter&) = delete;

    // One line: `indent` blanks, the parts in order, CR LF. Parts may be texts (written as they
    // are), integers, doubles (15 significant digits), floats (7 significant digits), SFVec3f
    // ("x y z"), SFRotation ("x y z angle"), RGBTriple ("red green blue") and Quoted texts.
    template <typename... Parts>
    void Line(int indent, const Parts&... parts) {
        if (indent > 0) {
            Blanks(static_cast<std::size_t>(indent));
        }
        (Put(parts), ...);
        Put(std::string_view("\r\n"));
    }
    void EmptyLine() { Put(std::string_view("\r\n")); }

    // Marks the export as failed; the first reason given is the one kept.
    void Fail(std::string_view reason);
    bool Failed() const { return failed_; }
    const std::string& Error() const { return error_; }

    // The text written so far, joined into one string.
    std::string Text() const;
    std::string TakeText();
    // The text written so far, in order, as views into the writer's blocks; valid until the next
    // write.
    std::vector<std::string_view> Pieces() const;
    std::size_t Size() const;

    // Direct writing for long number lists: Room gives at least `size` writable bytes at the end
    // of the text, Commit takes the bytes up to `end` (a pointer into that room) into the text.
    // Nothing else may be written between the two calls.
    char* Room(std::size_t size) {
        if (static_cast<std::size_t>(limit_ - end_) < size) {
            NewBlock(size);
        }
        return end_;
    }
    void Commit(char* end) { end_ = end; }

    void Put(std::string_view text) {
        if (static_cast<std::size_t>(limit_ - end_) >= text.size()) {
            if (!text.empty()) {
                std::memcpy(end_, text.data(), text.size());
                end_ += text.size();
            }
        } else {
            PutAcrossBlocks(text);
        }
    }
    void Put(const char* text) { Put(std::string_view(text)); }
    void Put(const std::string& text) { Put(std::string_view(text)); }
    void Put(int value);
    void Put(long value);
    void Put(long long value);
    void Put(unsigned value);
    void Put(unsigned long value);
    void Put(unsigned long long value);
    void Put(double value);
    void Put(float value);
    void Put(const SFVec3f& v);
    void Put(const SFRotation& r);
    void Put(const RGBTriple& c);
    void Put(Quoted q);
    // Neither has an obvious text; say what is meant instead.
    void Put(bool) = delete;
    void Put(char) = delete;

  private:
    struct Block {
        std::unique_ptr<char[]> bytes;
        std::size_t used = 0;
    };

    void Blanks(std::size_t count);
    // Closes the current block and opens one with room for at least `size` bytes.
    void NewBlock(std::size_t size);
    void PutAcrossBlocks(std::string_view text);

    // Filled blocks; the one being written is open_ (its used count is end_ - open_.get()).
    std::vector<Block> blocks_;
    std::unique_ptr<char[]> open_;
    char* end_ = nullptr;
    char* limit_ = nullptr;
    bool failed_ = false;
    std::string error_;
};

}  // namespace plotvane
