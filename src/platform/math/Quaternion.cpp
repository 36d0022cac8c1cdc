// Quaternion arithmetic, computed in double where precision reaches the readback of angles.
#include "platform/math/Quaternion.h"

#include <cmath>

#include "platform/math/Mathf.h"

namespace engine {

namespace {

// Converts between Euler angles, axis-angle, look directions and quaternions, and applies
// rotations to vectors. Euler and eulerAngles are a pair sharing one axis order, so a change to
// one needs the other changed to match; eulerAngles also passes its results through
// NormalizeAngle. LookRotation and SlerpUnclamped finish in Normalize, which absorbs rounding
// drift.
constexpr double kDeg2Rad = 3.14159265358979323846 / 180.0;

// Angles are read back in [0, 360); values within float noise of a whole multiple of 1e-4
// degree are snapped so that set-then-read round trips are exact.
float NormalizeAngle(double deg) {
    // fmod keeps the sign of its input, so -90 stays -90 here and becomes 270 on the next line.
    double a = std::fmod(deg, 360.0);
    if (a < 0.0) a += 360.0;
    const double snapped = std::round(a * 10000.0) / 10000.0;
    // 89.99999 snaps to 90, while 45.00004 is 4e-5 from its nearest step and stays.
    if (std::fabs(snapped - a) < 2e-5) a = snapped;
    // Must follow the snap, which can raise 359.99999 to 360, outside the range.
    if (a >= 360.0 - 1e-5) a = 0.0;
    return static_cast<float>(a == 0.0 ? 0.0 : a);  // never -0
}

}  // namespace

Quaternion Quaternion::Euler(float xDeg, float yDeg, float zDeg) {
    // A quaternion holds the sine and cosine of half the turn: a yDeg of 90 alone gives y = w =
    // 0.7071.
    const double hx = xDeg * kDeg2Rad * 0.5, hy = yDeg * kDeg2Rad * 0.5, hz = zDeg * kDeg2Rad * 0.5;
    const double cx = std::cos(hx), sx = std::sin(hx);
    const double cy = std::cos(hy), sy = std::sin(hy);
    const double cz = std::cos(hz), sz = std::sin(hz);
    // q = qy * qx * qz
    const double w = cy * cx * cz + sy * sx * sz;
    const double x = cy * sx * cz + sy * cx * sz;
    const double y = sy * cx * cz - cy * sx * sz;
    const double z = cy * cx * sz - sy * sx * cz;
    return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z),
            static_cast<float>(w)};
}

Quaternion Quaternion::AngleAxis(float angleDeg, Vector3 axis) {
    // The axis may have any length above 1e-5; normalized() turns a shorter one into zero, which
    // leaves no axis to turn about.
    const Vector3 n = axis.normalized();
    const double h = angleDeg * kDeg2Rad * 0.5;
    const float s = static_cast<float>(std::sin(h));
    return {n.x * s, n.y * s, n.z * s, static_cast<float>(std::cos(h))};
}

Quaternion Quaternion::Normalize(Quaternion q) {
    const double m =
        std::sqrt(double(q.x) * q.x + double(q.y) * q.y + double(q.z) * q.z + double(q.w) * q.w);
    // A near-zero quaternion has no direction to keep, and dividing by m would blow it up.
    if (m < 1e-12) return identity();
    return {static_cast<float>(q.x / m), static_cast<float>(q.y / m), static_cast<float>(q.z / m),
            static_cast<float>(q.w / m)};
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    // q and -q are the same rotation, so the sign is dropped; the cap at 1 keeps acos in its
    // domain. On the next line, rotations within about 0.16 degrees report exactly 0.
    const float d = std::fmin(std::fabs(Dot(a, b)), 1.0f);
    return d > 1.0f - 1e-6f ? 0.0f : std::acos(d) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    double d = Dot(a, b);
    // Negating b keeps its rotation but picks the shorter arc.
    if (d < 0.0) {
        b = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    double wa, wb;
    // Near-equal inputs make sin(theta) almost zero, so the weights turn linear; this also keeps a
    // d rounded above 1 out of acos.
    if (d > 0.9995) {
        wa = 1.0 - t;
        wb = t;
    } else {
        const double theta = std::acos(d), s = std::sin(theta);
        wa = std::sin((1.0 - t) * theta) / s;
        wb = std::sin(t * theta) / s;
    }
    return Normalize(
        {static_cast<float>(a.x * wa + b.x * wb), static_cast<float>(a.y * wa + b.y * wb),
         static_cast<float>(a.z * wa + b.z * wb), static_cast<float>(a.w * wa + b.w * wb)});
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    const Vector3 f = forward.normalized();
    if (f.sqrMagnitude() == 0.0f) return identity();
    Vector3 r = Vector3::Cross(up, f).normalized();
    // When up is parallel to forward the cross product vanishes; looking straight up with the
    // default up then uses world right.
    if (r.sqrMagnitude() == 0.0f) r = Vector3::right();
    const Vector3 u = Vector3::Cross(f, r);
    // Rotation matrix with columns r, u, f.
    const double m00 = r.x, m01 = u.x, m02 = f.x;
    const double m10 = r.y, m11 = u.y, m12 = f.y;
    const double m20 = r.z, m21 = u.z, m22 = f.z;
    const double trace = m00 + m11 + m22;
    double qx, qy, qz, qw;
    // The branches pick a component that is large, so s stays clear of zero in the divisions.
    // Facing (0, 0, -1) with the default up has trace -1 and m11 largest: s = 4, qy = 1 and the
    // rest 0.
    if (trace > 0.0) {
        const double s = std::sqrt(trace + 1.0) * 2.0;
        qw = 0.25 * s;
        qx = (m21 - m12) / s;
        qy = (m02 - m20) / s;
        qz = (m10 - m01) / s;
    } else if (m00 > m11 && m00 > m22) {
        const double s = std::sqrt(1.0 + m00 - m11 - m22) * 2.0;
        qw = (m21 - m12) / s;
        qx = 0.25 * s;
        qy = (m01 + m10) / s;
        qz = (m02 + m20) / s;
    } else if (m11 > m22) {
        const double s = std::sqrt(1.0 + m11 - m00 - m22) * 2.0;
        qw = (m02 - m20) / s;
        qx = (m01 + m10) / s;
        qy = 0.25 * s;
        qz = (m12 + m21) / s;
    } else {
        const double s = std::sqrt(1.0 + m22 - m00 - m11) * 2.0;
        qw = (m10 - m01) / s;
        qx = (m02 + m20) / s;
        qy = (m12 + m21) / s;
        qz = 0.25 * s;
    }
    return Normalize({static_cast<float>(qx), static_cast<float>(qy), static_cast<float>(qz),
                      static_cast<float>(qw)});
}

Vector3 Quaternion::eulerAngles() const {
    double qx = x, qy = y, qz = z, qw = w;
    const double m = std::sqrt(qx * qx + qy * qy + qz * qz + qw * qw);
    if (m < 1e-12) return Vector3::zero();
    qx /= m;
    qy /= m;
    qz /= m;
    qw /= m;
    // Rotation matrix entries of R = Ry * Rx * Rz that the extraction needs.
    const double m02 = 2.0 * (qx * qz + qw * qy);
    const double m22 = 1.0 - 2.0 * (qx * qx + qy * qy);
    const double m12 = 2.0 * (qy * qz - qw * qx);
    const double m10 = 2.0 * (qx * qy + qw * qz);
    const double m11 = 1.0 - 2.0 * (qx * qx + qz * qz);
    const double m00 = 1.0 - 2.0 * (qy * qy + qz * qz);
    const double m20 = 2.0 * (qx * qz - qw * qy);
    const double sx = std::clamp(-m12, -1.0, 1.0);
    double ex, ey, ez;
    if (std::fabs(sx) > 0.9999999) {
        // Gimbal lock: fold the whole turn into y.
        ex = sx > 0 ? 90.0 : -90.0;
        // With x at 90, y and z turn about the same line: Euler(90, 30, 10) reads back as 90, 20,
        // 0.
        ey = std::atan2(-m20, m00) / kDeg2Rad;
        ez = 0.0;
    } else {
        ex = std::asin(sx) / kDeg2Rad;
        // asin keeps x within 90 degrees of zero, so cos x is positive and cancels in both atan2
        // calls. Larger turns return in an equivalent form: Euler(100, 0, 0) reads back as 80,
        // 180, 180.
        ey = std::atan2(m02, m22) / kDeg2Rad;
        ez = std::atan2(m10, m11) / kDeg2Rad;
    }
    return {NormalizeAngle(ex), NormalizeAngle(ey), NormalizeAngle(ez)};
}

Vector3 Quaternion::operator*(Vector3 v) const {
    // Expanded form of q * v * Inverse(q), which is a pure rotation for unit quaternions; nothing
    // is normalised here.
    const float x2 = x * 2.0f, y2 = y * 2.0f, z2 = z * 2.0f;
    const float xx = x * x2, yy = y * y2, zz = z * z2;
    const float xy = x * y2, xz = x * z2, yz = y * z2;
    const float wx = w * x2, wy = w * y2, wz = w * z2;
    return {(1.0f - (yy + zz)) * v.x + (xy - wz) * v.y + (xz + wy) * v.z,
            (xy + wz) * v.x + (1.0f - (xx + zz)) * v.y + (yz - wx) * v.z,
            (xz - wy) * v.x + (yz + wx) * v.y + (1.0f - (xx + yy)) * v.z};
}

}  // namespace engine
