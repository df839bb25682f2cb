// A 3-vector as the worlds use it: positions, translations, scales and sensor offsets.
#pragma once

namespace plotvane {

class SFVec3f {
  public:
    SFVec3f() = default;
    SFVec3f(double x, double y, double z) : x_(x), y_(y), z_(z) {}

    void SetValue(double x, double y, double z) {
        x_ = x;
        y_ = y;
        z_ = z;
    }
    double X() const { return x_; }
    double Y() const { return y_; }
    double Z() const { return z_; }

  private:
    double x_ = 0;
    double y_ = 0;
    double z_ = 0;
};

}  // namespace plotvane
