// An axis and an angle in radians, as written in the rotation and orientation fields of worlds.
#pragma once

namespace plotvane {

class SFRotation {
  public:
    SFRotation() = default;
    SFRotation(double x, double y, double z, double angle) : x_(x), y_(y), z_(z), angle_(angle) {}

    void SetValue(double x, double y, double z, double angle) {
        x_ = x;
        y_ = y;
        z_ = z;
        angle_ = angle;
    }

    // Axis and angle of the rotation that turns by `roll` about x, then `pitch` about y, then
    // `yaw` about z (all in radians). The quaternion's real part is kept inside (-1, 1) so that a
    // zero rotation comes out as the axis (0, 0, 0) with the angle 2 * arccos(0.999) instead of a
    // division by zero.
    void SetEulerValues(float roll, float pitch, float yaw);

    double X() const { return x_; }
    double Y() const { return y_; }
    double Z() const { return z_; }
    double Angle() const { return angle_; }

  private:
    double x_ = 0;
    double y_ = 0;
    double z_ = 0;
    double angle_ = 0;
};

}  // namespace plotvane
