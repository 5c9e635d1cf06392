/*
 * Does the rotation and transform arithmetic: degrees become quaternions, quaternions turn
 * vectors, and TRS packs translation, rotation and scale into a matrix. Only the top three matrix
 * rows are computed, the last being taken as 0 0 0 1. In products of quaternions and of matrices
 * alike, the right operand applies first.
 */
#include "platform/core/math.h"

#include <algorithm>

namespace engine {

float WrapDegrees(float degrees) {
    // The result lies in 0 to just under 360: 725 gives 5, and -90 gives 270, since fmod keeps the
    // sign of its first argument and a turn is added.
    float r = std::fmod(degrees, 360.0f);
    if (r < 0) r += 360.0f;
    // fmod of a value just below 0 can round back up to 360.
    if (r >= 360.0f) r = 0.0f;
    return r;
}

Quat Quat::AngleAxis(float degrees, Vec3 axis) {
    float len = axis.Length();
    if (len == 0) return {};
    float half = degrees * kDegToRad * 0.5f;
    // Dividing by the length normalises the axis, so its size doesn't matter: 90 degrees about {0,
    // 2, 0} gives s = 0.7071 / 2 and y = 0.7071.
    float s = std::sin(half) / len;
    return {axis.x * s, axis.y * s, axis.z * s, std::cos(half)};
}

Quat Quat::Euler(Vec3 d) {
    // y * x * z: z is applied first, then x, then y.
    return AngleAxis(d.y, {0, 1, 0}) * AngleAxis(d.x, {1, 0, 0}) * AngleAxis(d.z, {0, 0, 1});
}

Quat Quat::operator*(const Quat& o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
            w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
}

Vec3 Quat::Rotate(Vec3 v) const {
    // v' = v + 2w(q x v) + 2(q x (q x v))
    Vec3 q{x, y, z};
    auto cross = [](Vec3 a, Vec3 b) {
        return Vec3{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    };
    // The formula holds for unit quaternions only; nothing is normalised here. A quarter turn
    // about y takes {0, 0, 1} to {1, 0, 0}.
    Vec3 t = cross(q, v) * 2.0f;
    return v + t * w + cross(q, t);
}

Vec3 Quat::EulerAngles() const {
    // Inverse of Euler(): rotation matrix R = Ry * Rx * Rz.
    float sinX = 2.0f * (w * x - y * z);
    // Rounding can push the value just past 1, where asin would give NaN.
    sinX = std::clamp(sinX, -1.0f, 1.0f);
    float ex, ey, ez;
    // This is within about a quarter of a degree of x = 90 or -90, where y and z turn about the
    // same line and only their combination can be read. Euler {90, 50, 20} comes back as about
    // {90, 30, 0}, the same rotation.
    if (std::fabs(sinX) > 0.99999f) {
        // Gimbal lock: fold z into y.
        ex = std::asin(sinX);
        ey = std::atan2(-2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z));
        ez = 0;
    } else {
        ex = std::asin(sinX);
        ey = std::atan2(2.0f * (x * z + w * y), 1.0f - 2.0f * (x * x + y * y));
        ez = std::atan2(2.0f * (x * y + w * z), 1.0f - 2.0f * (x * x + z * z));
    }
    auto clean = [](float deg) {
        float r = WrapDegrees(deg);
        // Snap float noise around whole angles so 180 reads as 180, not 179.99998.
        float nearest = std::round(r);
        // A value such as 359.9995 rounds to 360 and becomes 0, which keeps the range of
        // WrapDegrees.
        if (std::fabs(r - nearest) < 1e-3f) r = nearest >= 360.0f ? 0.0f : nearest;
        return r;
    };
    return {clean(ex * kRadToDeg), clean(ey * kRadToDeg), clean(ez * kRadToDeg)};
}

Mat4 Mat4::TRS(Vec3 t, Quat r, Vec3 s) {
    Mat4 out;
    // Each column is where a unit axis lands, so points are scaled first, then rotated, then
    // moved.
    Vec3 cx = r.Rotate({1, 0, 0}) * s.x;
    Vec3 cy = r.Rotate({0, 1, 0}) * s.y;
    Vec3 cz = r.Rotate({0, 0, 1}) * s.z;
    out.m[0][0] = cx.x; out.m[0][1] = cy.x; out.m[0][2] = cz.x; out.m[0][3] = t.x;
    out.m[1][0] = cx.y; out.m[1][1] = cy.y; out.m[1][2] = cz.y; out.m[1][3] = t.y;
    out.m[2][0] = cx.z; out.m[2][1] = cy.z; out.m[2][2] = cz.z; out.m[2][3] = t.z;
    return out;
}

Mat4 Mat4::operator*(const Mat4& o) const {
    Mat4 r;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 4; ++j) {
            float v = m[i][0] * o.m[0][j] + m[i][1] * o.m[1][j] + m[i][2] * o.m[2][j];
            // With the last row 0 0 0 1, only the fourth column picks up this matrix's own
            // translation.
            if (j == 3) v += m[i][3];
            r.m[i][j] = v;
        }
    }
    return r;
}

Vec3 Mat4::MultiplyPoint(Vec3 p) const {
    return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + m[0][3],
            m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + m[1][3],
            m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + m[2][3]};
}

Vec3 Mat4::MultiplyVector(Vec3 v) const {
    // The translation is left out, as suits directions and offsets.
    return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z,
            m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
            m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
}

Mat4 Mat4::Inverse() const {
    // Inverse of the 3x3 part by cofactors, then the translation.
    const auto& a = m;
    // The first row's cofactors serve twice: for the determinant and as the first column of the
    // inverse.
    float c00 = a[1][1] * a[2][2] - a[1][2] * a[2][1];
    float c01 = a[1][2] * a[2][0] - a[1][0] * a[2][2];
    float c02 = a[1][0] * a[2][1] - a[1][1] * a[2][0];
    float det = a[0][0] * c00 + a[0][1] * c01 + a[0][2] * c02;
    Mat4 r;
    // Tiny scales count as well: 1e-7 on all three axes gives a determinant of 1e-21.
    if (std::fabs(det) < 1e-20f) return r;  // degenerate (zero scale): identity
    float inv = 1.0f / det;
    r.m[0][0] = c00 * inv;
    r.m[0][1] = (a[0][2] * a[2][1] - a[0][1] * a[2][2]) * inv;
    r.m[0][2] = (a[0][1] * a[1][2] - a[0][2] * a[1][1]) * inv;
    r.m[1][0] = c01 * inv;
    r.m[1][1] = (a[0][0] * a[2][2] - a[0][2] * a[2][0]) * inv;
    r.m[1][2] = (a[0][2] * a[1][0] - a[0][0] * a[1][2]) * inv;
    r.m[2][0] = c02 * inv;
    r.m[2][1] = (a[0][1] * a[2][0] - a[0][0] * a[2][1]) * inv;
    r.m[2][2] = (a[0][0] * a[1][1] - a[0][1] * a[1][0]) * inv;
    // From p' = A p + t follows p = inv(A) p' - inv(A) t. With a scale of 2 and t.x = 10, the new
    // x translation is -5.
    Vec3 t = r.MultiplyVector({a[0][3], a[1][3], a[2][3]});
    r.m[0][3] = -t.x;
    r.m[1][3] = -t.y;
    r.m[2][3] = -t.z;
    return r;
}

}  // namespace engine
