// The output state shared by every node writer: the world text built so far and whether the
// export has failed. Writers append whole lines; every line ends with CR LF and is indented with
// blanks only. Numbers go through the rules of vrml/Format.h.
//
// A number that is not finite is never written: it marks the export as failed (the first reason
// is kept) and the caller discards the text. Writers also call Fail themselves for values they
// cannot place, such as a division by zero.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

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
    // One line: `indent` blanks, the parts in order, CR LF. Parts may be texts (written as they
    // are), integers, doubles (15 significant digits), floats (7 significant digits), SFVec3f
    // ("x y z"), SFRotation ("x y z angle"), RGBTriple ("red green blue") and Quoted texts.
    template <typename... Parts>
    void Line(int indent, const Parts&... parts) {
        if (indent > 0) {
            text_.append(static_cast<std::size_t>(indent), ' ');
        }
        (Put(parts), ...);
        text_ += "\r\n";
    }
    void EmptyLine() { text_ += "\r\n"; }

    // Marks the export as failed; the first reason given is the one kept.
    void Fail(std::string_view reason);
    bool Failed() const { return failed_; }
    const std::string& Error() const { return error_; }

    const std::string& Text() const { return text_; }
    std::string TakeText() { return std::move(text_); }

    void Put(std::string_view text) { text_ += text; }
    void Put(const char* text) { text_ += text; }
    void Put(const std::string& text) { text_ += text; }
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
    std::string text_;
    bool failed_ = false;
    std::string error_;
};

}  // namespace plotvane
