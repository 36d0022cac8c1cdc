// 4x4 matrix arithmetic.
#include "platform/math/Matrix4x4.h"

#include <cmath>

namespace engine {

// Builds, applies and inverts matrices that act on column vectors, so in a product the right-hand
// matrix acts first. TRS composes scale, then rotation, then translation, while the projection
// builders map a view volume to clip space. The Multiply methods differ in how much of the matrix
// they use, and inverse handles a general matrix rather than assuming the TRS layout.
Matrix4x4 Matrix4x4::TRS(Vector3 t, Quaternion q, Vector3 s) {
    // q is not normalised here, so it must already have unit length for a pure rotation.
    const float x2 = q.x * 2, y2 = q.y * 2, z2 = q.z * 2;
    const float xx = q.x * x2, yy = q.y * y2, zz = q.z * z2;
    const float xy = q.x * y2, xz = q.x * z2, yz = q.y * z2;
    const float wx = q.w * x2, wy = q.w * y2, wz = q.w * z2;
    Matrix4x4 r;
    // Each column is a rotated axis times its scale, which is why BoxCollider::WorldBox can
    // recover the scale from column lengths.
    r.m[0] = {(1 - (yy + zz)) * s.x, (xy - wz) * s.y, (xz + wy) * s.z, t.x};
    r.m[1] = {(xy + wz) * s.x, (1 - (xx + zz)) * s.y, (yz - wx) * s.z, t.y};
    r.m[2] = {(xz - wy) * s.x, (yz + wx) * s.y, (1 - (xx + yy)) * s.z, t.z};
    r.m[3] = {0, 0, 0, 1};
    return r;
}

Matrix4x4 Matrix4x4::Perspective(float fovDeg, float aspect, float zNear, float zFar) {
    // Pi / 360 converts to radians and halves the angle in one step; 90 degrees gives f = 1.
    const float f = 1.0f / std::tan(fovDeg * 3.14159265358979f / 360.0f);
    Matrix4x4 r;
    r.m[0] = {f / aspect, 0, 0, 0};
    r.m[1] = {0, f, 0, 0};
    // The view looks down -z: after the divide by w = -z, a point at z = -zNear has depth -1 and
    // one at z = -zFar has +1.
    r.m[2] = {0, 0, -(zFar + zNear) / (zFar - zNear), -2.0f * zFar * zNear / (zFar - zNear)};
    r.m[3] = {0, 0, -1, 0};
    return r;
}

Matrix4x4 Matrix4x4::Ortho(float l, float rt, float b, float t, float n, float f) {
    Matrix4x4 r;
    r.m[0] = {2 / (rt - l), 0, 0, -(rt + l) / (rt - l)};
    r.m[1] = {0, 2 / (t - b), 0, -(t + b) / (t - b)};
    r.m[2] = {0, 0, -2 / (f - n), -(f + n) / (f - n)};
    r.m[3] = {0, 0, 0, 1};
    return r;
}

Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
    Matrix4x4 r;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            r.m[i][j] = m[i][0] * o.m[0][j] + m[i][1] * o.m[1][j] + m[i][2] * o.m[2][j] +
                        m[i][3] * o.m[3][j];
    return r;
}

Vector4 Matrix4x4::operator*(Vector4 v) const {
    return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z + m[0][3] * v.w,
            m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z + m[1][3] * v.w,
            m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z + m[2][3] * v.w,
            m[3][0] * v.x + m[3][1] * v.y + m[3][2] * v.z + m[3][3] * v.w};
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
    const Vector4 r = *this * Vector4{p.x, p.y, p.z, 1.0f};
    // A w of zero would divide by zero, so such a point comes back undivided.
    const float w = r.w == 0.0f ? 1.0f : r.w;
    return {r.x / w, r.y / w, r.z / w};
}

Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 p) const {
    return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + m[0][3],
            m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + m[1][3],
            m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + m[2][3]};
}

Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
    return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z,
            m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
            m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
}

Matrix4x4 Matrix4x4::inverse() const {
    // Gauss-Jordan elimination in double with partial pivoting.
    double a[4][8];
    // The left half starts as this matrix and the right half as identity; the row steps that turn
    // the left into identity turn the right into the inverse.
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 8; ++j) a[i][j] = j < 4 ? m[i][j] : (j - 4 == i ? 1.0 : 0.0);
    for (int c = 0; c < 4; ++c) {
        int p = c;
        for (int r = c + 1; r < 4; ++r)
            if (std::fabs(a[r][c]) > std::fabs(a[p][c])) p = r;
        // No usable pivot means the matrix cannot be inverted, as with a zero scale in TRS. The
        // caller gets identity and no error signal.
        if (std::fabs(a[p][c]) < 1e-20) return identity();
        if (p != c)
            for (int j = 0; j < 8; ++j) std::swap(a[p][j], a[c][j]);
        // Copied first because the loop overwrites a[c][c] with 1; dividing by the live element
        // would spoil the later columns. f below is copied for the same reason.
        const double d = a[c][c];
        for (int j = 0; j < 8; ++j) a[c][j] /= d;
        for (int r = 0; r < 4; ++r) {
            if (r == c) continue;
            const double f = a[r][c];
            if (f == 0.0) continue;
            for (int j = 0; j < 8; ++j) a[r][j] -= f * a[c][j];
        }
    }
    Matrix4x4 inv;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) inv.m[i][j] = static_cast<float>(a[i][j + 4]);
    return inv;
}

}  // namespace engine
