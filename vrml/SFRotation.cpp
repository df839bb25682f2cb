#include "vrml/SFRotation.h"

#include <cmath>

namespace plotvane {

void SFRotation::SetEulerValues(float roll, float pitch, float yaw) {
    const double cr = std::cos(roll / 2.0);
    const double sr = std::sin(roll / 2.0);
    const double cp = std::cos(pitch / 2.0);
    const double sp = std::sin(pitch / 2.0);
    // The yaw terms and the product sy * sp are kept in single precision; the viewpoints written
    // so far depend on exactly these roundings.
    const float cy = static_cast<float>(std::cos(yaw / 2.0));
    const float sy = static_cast<float>(std::sin(yaw / 2.0));
    const float sysp = static_cast<float>(sy * sp);

    double w = cr * cp * cy + sr * sysp;
    const double x = sr * cp * cy - cr * sysp;
    const double y = cr * sp * cy + sr * cp * sy;
    const double z = cr * cp * sy - sr * sp * cy;

    if (w >= 1) {
        w = 0.999;
    } else if (w <= -1) {
        w = -0.999;
    }
    angle_ = 2 * (std::atan(-w / std::sqrt(1 - w * w)) + 2 * std::atan(1.0));
    const double s = std::sin(angle_ / 2);
    x_ = x / s;
    y_ = y / s;
    z_ = z / s;
}

}  // namespace plotvane
