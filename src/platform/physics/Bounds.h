// An axis-aligned box in world space: what a collider's bounds report and what queries test.
#pragma once

#include "platform/math/Vector3.h"

namespace engine {

// An axis-aligned box stored as centre and half size, with its corners computed on demand. Both
// Encapsulate overloads take the outer corners and rebuild the box through FromMinMax. A default
// Bounds is a point at the origin, so growing one keeps the origin inside: adding (4, 0, 0) gives
// centre 2 and extent 2 on x.
struct Bounds {
    Vector3 center;
    Vector3 extents;  // half the size

    constexpr Bounds() = default;
    // Takes the full size, not the extents: size 2 reaches 1 each way.
    constexpr Bounds(Vector3 c, Vector3 size) : center(c), extents(size * 0.5f) {}
    static constexpr Bounds FromMinMax(Vector3 lo, Vector3 hi) {
        Bounds b;
        b.center = (lo + hi) * 0.5f;
        // lo must not exceed hi on any axis; a negative extent makes Contains fail for every
        // point.
        b.extents = (hi - lo) * 0.5f;
        return b;
    }

    constexpr Vector3 size() const { return extents * 2.0f; }
    constexpr Vector3 min() const { return center - extents; }
    constexpr Vector3 max() const { return center + extents; }
    constexpr bool Contains(Vector3 p) const {
        const Vector3 lo = min(), hi = max();
        return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z &&
               p.z <= hi.z;
    }
    // Closed intervals: boxes that only touch intersect.
    constexpr bool Intersects(const Bounds& o) const {
        const Vector3 a0 = min(), a1 = max(), b0 = o.min(), b1 = o.max();
        return a0.x <= b1.x && b0.x <= a1.x && a0.y <= b1.y && b0.y <= a1.y && a0.z <= b1.z &&
               b0.z <= a1.z;
    }
    constexpr void Encapsulate(Vector3 p) {
        *this = FromMinMax(Vector3::Min(min(), p), Vector3::Max(max(), p));
    }
    constexpr void Encapsulate(const Bounds& o) {
        *this = FromMinMax(Vector3::Min(min(), o.min()), Vector3::Max(max(), o.max()));
    }
};

}  // namespace engine
