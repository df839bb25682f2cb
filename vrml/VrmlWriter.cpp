#include "vrml/VrmlWriter.h"

#include <cmath>

#include "vrml/Format.h"

namespace plotvane {

void VrmlWriter::Fail(std::string_view reason) {
    if (!failed_) {
        failed_ = true;
        error_ = std::string(reason);
    }
}

void VrmlWriter::Put(int value) {
    text_ += FormatInteger(value);
}
void VrmlWriter::Put(long value) {
    text_ += FormatInteger(value);
}
void VrmlWriter::Put(long long value) {
    text_ += FormatInteger(value);
}
void VrmlWriter::Put(unsigned value) {
    text_ += FormatInteger(value);
}
void VrmlWriter::Put(unsigned long value) {
    text_ += std::to_string(value);
}
void VrmlWriter::Put(unsigned long long value) {
    text_ += std::to_string(value);
}

void VrmlWriter::Put(double value) {
    if (!std::isfinite(value)) {
        Fail("The chart holds a number that cannot be written (infinite or not a number).");
        return;
    }
    text_ += FormatReal(value);
}

void VrmlWriter::Put(float value) {
    if (!std::isfinite(value)) {
        Fail("The chart holds a number that cannot be written (infinite or not a number).");
        return;
    }
    text_ += FormatSingle(value);
}

void VrmlWriter::Put(const SFVec3f& v) {
    Put(v.X());
    text_ += ' ';
    Put(v.Y());
    text_ += ' ';
    Put(v.Z());
}

void VrmlWriter::Put(const SFRotation& r) {
    Put(r.X());
    text_ += ' ';
    Put(r.Y());
    text_ += ' ';
    Put(r.Z());
    text_ += ' ';
    Put(r.Angle());
}

void VrmlWriter::Put(const RGBTriple& c) {
    Put(c.Red);
    text_ += ' ';
    Put(c.Green);
    text_ += ' ';
    Put(c.Blue);
}

void VrmlWriter::Put(Quoted q) {
    text_ += QuoteVrmlString(q.text);
}

}  // namespace plotvane
