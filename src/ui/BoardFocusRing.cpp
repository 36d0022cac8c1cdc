// The tile's top face through the board camera, grown outwards by mitred offsets.
#include "ui/BoardFocusRing.h"

#include <array>
#include <cmath>

#include "board/BoardKeyboard.h"
#include "board/Domino.h"
#include "board/GamePlayGroup.h"
#include "framework/Pool.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Camera.h"

namespace Kavro {

using engine::Vector2;
using engine::Vector3;
using Corners = std::array<Vector2, 4>;

namespace {

// The top face's corners on screen, counter-clockwise; false when the camera cannot see them.
bool TopFace(const Domino& tile, const engine::Camera& cam, Corners& out) {
    if (!tile.boxCollider) return false;
    const engine::OrientedBox box = tile.boxCollider->WorldBox();
    // Finds the box axis closest to vertical, whichever way the tile lies: with y parts 0.1, -0.9
    // and 0.2 it picks axis 1.
    int up = 0;
    for (int k = 1; k < 3; ++k)
        if (std::fabs(box.axis[k].y) > std::fabs(box.axis[up].y)) up = k;
    // The other two axes span the face; for up = 1 they are 2 and 0.
    const int a = (up + 1) % 3, b = (up + 2) % 3;
    // The chosen axis may point down, as -0.9 does above; the sign then turns it so that `top` is
    // the upper face.
    const float sign = box.axis[up].y < 0 ? -1.0f : 1.0f;
    const Vector3 top = box.center + box.axis[up] * (sign * box.halfExtents[up]);
    const Vector3 u = box.axis[a] * box.halfExtents[a], v = box.axis[b] * box.halfExtents[b];
    // Listed around the rim, not crosswise, so that neighbours in the array share an edge.
    const Vector3 world[4] = {top + u + v, top + u - v, top - u - v, top - u + v};
    for (int i = 0; i < 4; ++i) {
        const Vector3 p = cam.WorldToScreenPoint(world[i]);
        // One corner behind the camera rejects the whole face, since its projection would twist
        // the frame.
        if (p.z <= 0) return false;
        out[static_cast<size_t>(i)] = {p.x, p.y};
    }
    float area = 0;
    for (size_t i = 0; i < 4; ++i) {
        const Vector2 p = out[i], q = out[(i + 1) % 4];
        area += p.x * q.y - q.x * p.y;
    }
    // A negative signed area means clockwise. Swapping corners 1 and 3 reverses the direction,
    // which Grow needs for its normals to point outwards.
    if (area < 0) std::swap(out[1], out[3]);
    return true;
}

// Each corner moved so that every edge lies `d` further out.
Corners Grow(const Corners& c, float d) {
    std::array<Vector2, 4> normal;
    for (size_t i = 0; i < 4; ++i) {
        const Vector2 e = c[(i + 1) % 4] - c[i];
        const float len = std::sqrt(e.x * e.x + e.y * e.y);
        // For a counter-clockwise outline the edge (1, 0) gives (0, -1), which is outside. An edge
        // too short to have a direction gets no normal.
        normal[i] = len > 1e-4f ? Vector2{e.y / len, -e.x / len} : Vector2{0, 0};
    }
    Corners out;
    for (size_t i = 0; i < 4; ++i) {
        const Vector2 n0 = normal[(i + 3) % 4], n1 = normal[i];
        // One plus the cosine between the two normals: at a right angle k is 1 and the corner
        // moves by d along both.
        const float k = 1.0f + n0.x * n1.x + n0.y * n1.y;
        // A very sharp corner makes k small and would throw the point far out, so it then moves
        // along one normal only.
        out[i] = k > 0.2f ? c[i] + (n0 + n1) * (d / k) : c[i] + n1 * d;
    }
    return out;
}

void Band(engine::ui::UIDrawList& out, const Corners& inner, const Corners& outer,
          engine::Color colour, int32_t clip) {
    // Neighbouring quads share their corner points, so the frame closes without gaps.
    for (size_t i = 0; i < 4; ++i) {
        const size_t j = (i + 1) % 4;
        engine::ui::DrawQuad q;
        q.pos = {inner[i], outer[i], outer[j], inner[j]};
        q.uv = {Vector2{0, 0}, Vector2{0, 1}, Vector2{1, 1}, Vector2{1, 0}};
        q.color = colour;
        out.AddQuad(q, clip);
    }
}

}  // namespace

void BoardFocusRing::Populate(const engine::ui::GraphicContext& ctx, engine::ui::UIDrawList& out) {
    const GamePlayGroup* board = Pool::Get<GamePlayGroup>();
    const BoardKeyboard* keys = board ? board->GetComponent<BoardKeyboard>() : nullptr;
    const Domino* tile = keys ? keys->RingTile() : nullptr;
    const engine::Camera* cam = board ? board->BoardCamera() : nullptr;
    Corners face;
    if (!tile || !cam || !TopFace(*tile, *cam, face)) return;
    const Corners inner = Grow(face, margin);
    const Corners ring = Grow(inner, thickness);
    // Drawn first so that the gold covers its middle. With the default sizes the dark band runs
    // from 4 to 18 outside the face and the gold from 6 to 15.
    Band(out, Grow(inner, -2.0f), Grow(ring, 3.0f), DrawColor(edge, ctx.alpha), ctx.clip);
    Band(out, inner, ring, DrawColor(color, ctx.alpha), ctx.clip);
}

}  // namespace Kavro
