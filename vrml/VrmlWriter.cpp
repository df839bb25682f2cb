/*
 * Implements the block-based text buffer. Short texts are copied into the open block,
 * PutAcrossBlocks splits longer ones, and NewBlock retires the open block to the filled list
 * before opening a larger one. Pieces, Size, Text and TakeText read the filled blocks in order and
 * then the open one. Numbers and composite values are turned into text here and passed on to Put.
 */
#include "vrml/VrmlWriter.h"

#include <algorithm>
#include <cmath>

#include "vrml/Format.h"

namespace plotvane {

namespace {

// Blocks start small, as most worlds are, and grow to a size at which the bookkeeping no longer
// counts and the unused end of the last block stays small beside a large world.
constexpr std::size_t kFirstBlock = std::size_t{16} << 10;
// Growth runs 16 KiB, 32 KiB, 64 KiB and so on up to 1 MiB, after which each new block is 1 MiB
// unless one Room request asks for more.
constexpr std::size_t kLargestBlock = std::size_t{1} << 20;

}  // namespace

void VrmlWriter::Fail(std::string_view reason) {
    if (!failed_) {
        failed_ = true;
        error_ = std::string(reason);
    }
}

VrmlWriter& VrmlWriter::operator=(VrmlWriter&& other) noexcept {
    if (this != &other) {
        // A moved unique_ptr is left null and end_ and limit_ are exchanged for null, so the other
        // writer sees no room and opens a fresh block on its next write.
        blocks_ = std::move(other.blocks_);
        open_ = std::move(other.open_);
        end_ = std::exchange(other.end_, nullptr);
        limit_ = std::exchange(other.limit_, nullptr);
        failed_ = std::exchange(other.failed_, false);
        error_ = std::move(other.error_);
        // Moved-from vectors and strings are valid but unspecified, so they are cleared to leave
        // the other writer empty.
        other.blocks_.clear();
        other.error_.clear();
    }
    return *this;
}

std::vector<std::string_view> VrmlWriter::Pieces() const {
    std::vector<std::string_view> pieces;
    pieces.reserve(blocks_.size() + 1);
    for (const Block& block : blocks_) {
        pieces.emplace_back(block.bytes.get(), block.used);
    }
    // An open block with nothing written yet gives no piece; filled blocks always hold at least
    // one byte, so no piece is empty.
    if (open_ && end_ != open_.get()) {
        pieces.emplace_back(open_.get(), static_cast<std::size_t>(end_ - open_.get()));
    }
    return pieces;
}

std::size_t VrmlWriter::Size() const {
    std::size_t size = open_ ? static_cast<std::size_t>(end_ - open_.get()) : 0;
    for (const Block& block : blocks_) {
        size += block.used;
    }
    return size;
}

std::string VrmlWriter::Text() const {
    std::string text;
    text.reserve(Size());
    for (const std::string_view piece : Pieces()) {
        text += piece;
    }
    return text;
}

std::string VrmlWriter::TakeText() {
    // The text is copied before the blocks are freed; failed_ and error_ are kept.
    std::string text = Text();
    blocks_.clear();
    open_.reset();
    end_ = limit_ = nullptr;
    return text;
}

void VrmlWriter::NewBlock(std::size_t size) {
    std::size_t capacity = kFirstBlock;
    if (open_) {
        // The new capacity doubles the open block's capacity up to kLargestBlock; an open block
        // with nothing written is dropped rather than kept as an empty filled block.
        capacity = std::min(2 * static_cast<std::size_t>(limit_ - open_.get()), kLargestBlock);
        const auto used = static_cast<std::size_t>(end_ - open_.get());
        if (used > 0) {
            blocks_.push_back({std::move(open_), used});
        }
    }
    // A request larger than the growth step gets a block of exactly its size, so Room always
    // returns that many contiguous bytes.
    capacity = std::max(capacity, size);
    // Left uninitialised: every byte is written before it becomes part of the text.
    open_.reset(new char[capacity]);
    end_ = open_.get();
    limit_ = end_ + capacity;
}

void VrmlWriter::PutAcrossBlocks(std::string_view text) {
    while (!text.empty()) {
        // Reached only when the text does not fit: it fills the rest of the open block, then opens
        // new blocks as each one fills, so one text may be split between blocks.
        if (end_ == limit_) {
            NewBlock(1);
        }
        const std::size_t part = std::min(text.size(), static_cast<std::size_t>(limit_ - end_));
        std::memcpy(end_, text.data(), part);
        end_ += part;
        text.remove_prefix(part);
    }
}

void VrmlWriter::Blanks(std::size_t count) {
    // Room guarantees count contiguous bytes, so one memset fills all the blanks.
    char* at = Room(count);
    std::memset(at, ' ', count);
    Commit(at + count);
}

void VrmlWriter::Put(int value) {
    Put(FormatInteger(value));
}
void VrmlWriter::Put(long value) {
    Put(FormatInteger(value));
}
void VrmlWriter::Put(long long value) {
    Put(FormatInteger(value));
}
void VrmlWriter::Put(unsigned value) {
    Put(FormatInteger(value));
}
void VrmlWriter::Put(unsigned long value) {
    Put(std::to_string(value));
}
void VrmlWriter::Put(unsigned long long value) {
    Put(std::to_string(value));
}

void VrmlWriter::Put(double value) {
    // A value that is not finite writes nothing; the rest of the line is still appended and the
    // export is marked failed.
    if (!std::isfinite(value)) {
        Fail("The chart holds a number that cannot be written (infinite or not a number).");
        return;
    }
    Put(FormatReal(value));
}

void VrmlWriter::Put(float value) {
    if (!std::isfinite(value)) {
        Fail("The chart holds a number that cannot be written (infinite or not a number).");
        return;
    }
    Put(FormatSingle(value));
}

// Components are joined by single blanks with none at the end; each goes through the Put for its
// own type.
void VrmlWriter::Put(const SFVec3f& v) {
    Put(v.X());
    Put(std::string_view(" "));
    Put(v.Y());
    Put(std::string_view(" "));
    Put(v.Z());
}

void VrmlWriter::Put(const SFRotation& r) {
    Put(r.X());
    Put(std::string_view(" "));
    Put(r.Y());
    Put(std::string_view(" "));
    Put(r.Z());
    Put(std::string_view(" "));
    Put(r.Angle());
}

void VrmlWriter::Put(const RGBTriple& c) {
    Put(c.Red);
    Put(std::string_view(" "));
    Put(c.Green);
    Put(std::string_view(" "));
    Put(c.Blue);
}

void VrmlWriter::Put(Quoted q) {
    Put(QuoteVrmlString(q.text));
}

}  // namespace plotvane
