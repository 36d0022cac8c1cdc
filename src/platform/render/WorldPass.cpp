// The world pass: gather, sort, cull, shade, project, draw.
#include "platform/render/WorldPass.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/math/Mathf.h"
#include "platform/physics/Camera.h"
#include "platform/render/WorldRenderer.h"

namespace engine {

namespace {

// Turns a scene's renderers into screen quads, one camera at a time, relying on draw order alone
// to let nearer things cover farther ones. Draw picks the scene's usable cameras and hands each
// the same renderer list; Collect makes one Entry per renderer that camera can see, sorts the
// entries, then asks each renderer for its faces in that order. Sorting works on whole renderers,
// so the faces of one renderer stay in the order it emitted them. HostOf supplies the shared sort
// key that keeps attachments with their host, and Projector maps face corners to the screen.
struct Entry {
    const WorldRenderer* renderer;
    const WorldRenderer* host;
    int depth;  // attachment steps below the host
    long layer;
    float distance;
    size_t index;      // scene order, for ties
    size_t hostIndex;  // the host's scene order, so that a host and its attachments stay together
};

// The camera's projection with its per-frame parts worked out once (the same arithmetic as
// Camera::WorldToScreenPoint, which picking uses).
struct Projector {
    Vector3 eye;
    Quaternion toLocal;
    bool ortho;
    // For a perspective camera these are the half extents at depth 1, so they still have to be
    // multiplied by depth; for an orthographic one they are world units and hold at any depth.
    float sx, sy;  // viewport half-extent factors
    Rect pixels;
    explicit Projector(const Camera& cam)
        : eye(cam.transform()->position()),
          toLocal(Quaternion::Inverse(cam.transform()->rotation())),
          ortho(cam.orthographic),
          pixels(cam.pixelRect()) {
        const float tanHalf = std::tan(cam.fieldOfView * 0.5f * Mathf::Deg2Rad);
        sx = ortho ? cam.orthographicSize * cam.aspect() : tanHalf * cam.aspect();
        sy = ortho ? cam.orthographicSize : tanHalf;
    }
    // Gives screen x and y, with z left as the plain distance along the camera's view axis so that
    // the caller can test it against the near plane. Orthographic with sx 10: a local x of 5
    // becomes 0.5 * 0.5 + 0.5 = 0.75 of the viewport width.
    Vector3 operator()(Vector3 world) const {
        const Vector3 l = toLocal * (world - eye);
        float x, y;
        if (ortho) {
            x = l.x / sx * 0.5f + 0.5f;
            y = l.y / sy * 0.5f + 0.5f;
        } else {
            // Keeps a point in the eye's own plane from dividing by zero.
            const float z = std::fabs(l.z) < 1e-12f ? 1e-12f : l.z;
            x = l.x / (z * sx) * 0.5f + 0.5f;
            y = l.y / (z * sy) * 0.5f + 0.5f;
        }
        return {pixels.x + x * pixels.width, pixels.y + y * pixels.height, l.z};
    }
};

// Climbs from one attached renderer to the next until it reaches one that is sorted on its own.
// `depth` counts renderers passed, not transforms: a picture attached to a tile gets 1, a leaf
// attached to that picture gets 2.
const WorldRenderer* HostOf(const WorldRenderer* r, int& depth) {
    depth = 0;
    const WorldRenderer* host = r;
    while (host->attachToParent) {
        const Transform* parent = host->transform()->parent();
        const WorldRenderer* up = nullptr;
        // The nearest renderer above: on the parent object or further up.
        for (const Transform* t = parent; t && !up; t = t->parent())
            for (const auto& c : t->gameObject()->components())
                if (auto* w = dynamic_cast<const WorldRenderer*>(c.get());
                    w && !c->destroyPending()) {
                    up = w;
                    break;
                }
        // An attached renderer with nothing to attach to ends the climb and acts as the host
        // itself.
        if (!up) break;
        host = up;
        ++depth;
    }
    return host;
}

// A layer outside 0 to 31 has no bit in the mask and is seen by every camera; testing the range
// first also keeps the shift valid.
bool SeesLayer(const Camera& cam, const WorldRenderer* r) {
    const int layer = r->gameObject()->layer();
    return layer < 0 || layer > 31 || (cam.cullingMask & (1 << layer)) != 0;
}

}  // namespace

std::vector<ProjectedFace> WorldPass::Collect(const Camera& camera,
                                              const std::vector<WorldRenderer*>& renderers,
                                              Renderer* resolveWith) {
    const Vector3 eye = camera.transform()->position();
    const Vector3 forward = camera.transform()->forward();
    std::vector<Entry> entries;
    entries.reserve(renderers.size());
    for (size_t i = 0; i < renderers.size(); ++i) {
        const WorldRenderer* r = renderers[i];
        if (!r->IsVisible() || !SeesLayer(camera, r)) continue;
        int depth = 0;
        const WorldRenderer* host = HostOf(r, depth);
        const Vector3 anchor = host->SortAnchor();
        // Layer and distance come from the host's anchor, so a whole group shares them. Rounding
        // to a whole layer number, rather than comparing heights with a tolerance, keeps the sort
        // order consistent: heights 0.041 and 0.045 both give layer 2. The squared distance is
        // enough, as it is only compared.
        entries.push_back({r, host, depth, std::lround(anchor.y / kLayerStep),
                           (anchor - eye).sqrMagnitude(), i, i});
    }
    // Hosts keep their own scene index so that renderers drawn with them stay together.
    std::unordered_map<const WorldRenderer*, size_t> hostIndex;
    for (const Entry& e : entries)
        if (e.host == e.renderer) hostIndex[e.host] = e.index;
    for (Entry& e : entries)
        if (auto it = hostIndex.find(e.host); it != hostIndex.end()) e.hostIndex = it->second;
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.host != b.host) {
            if (a.layer != b.layer) return a.layer < b.layer;
            if (a.distance != b.distance) return a.distance > b.distance;
            // Two hosts level in layer and distance still need a fixed order here, or their
            // attachments could mix.
            return a.hostIndex < b.hostIndex;
        }
        // Depth outranks sortingOrder, so a host (depth 0) comes before its attachments whatever
        // their sortingOrder says.
        if (a.depth != b.depth) return a.depth < b.depth;
        if (a.renderer->sortingOrder != b.renderer->sortingOrder)
            return a.renderer->sortingOrder < b.renderer->sortingOrder;
        return a.index < b.index;
    });

    const Vector3 toLight = light.towardLight.normalized();
    const Projector project(camera);
    std::vector<ProjectedFace> out;
    out.reserve(entries.size() * 3);
    std::vector<WorldFace> faces;
    for (const Entry& e : entries) {
        faces.clear();
        e.renderer->Emit(camera, faces);
        for (const WorldFace& f : faces) {
            // Emit must set a material on every face, since it is read here without a check.
            const Material& m = *f.material;
            if (m.color.a <= 0.0f) continue;
            Vector3 mid;
            for (const Vector3& c : f.corners) mid += c * 0.25f;
            const bool oneSided = f.normal.sqrMagnitude() > 0.0f;
            if (oneSided) {
                // Orthographic sight lines are all parallel, so one direction serves every face;
                // in perspective it depends on where the face is. A face seen exactly edge-on
                // gives 0 and is dropped too.
                const Vector3 view = camera.orthographic ? -forward : eye - mid;
                if (Vector3::Dot(f.normal, view) <= 0.0f) continue;
            }
            ProjectedFace p;
            bool behind = false;
            for (int i = 0; i < 4; ++i) {
                const Vector3 s = project(f.corners[i]);
                // Faces are not clipped: a single corner this close to the eye, or behind it,
                // drops the whole face. With a near plane of 0.3 the limit is 0.15.
                if (s.z <= camera.nearClipPlane * 0.5f) behind = true;
                p.quad.corners[i] = {s.x, s.y};
                const Vector2 uv = f.uvs[i];
                // Maps the face's 0 to 1 coordinates into the material's part of the texture: with
                // x 0.5 and width 0.25, a u of 1 lands on 0.75.
                p.quad.uvs[i] = {m.uv.x + uv.x * m.uv.width, m.uv.y + uv.y * m.uv.height};
            }
            if (behind) continue;
            // The normal must have unit length for this to hold. With the default light, a face
            // square to it gets 0.58 + 0.42 = 1, a dot product of 0.5 gives 0.79, and one turned
            // away keeps 0.58. Two-sided faces have no normal to shade by and stay at 1.
            if (m.lit && oneSided)
                p.shade = std::min(
                    1.0f, light.ambient +
                              light.diffuse * std::max(0.0f, Vector3::Dot(f.normal, toLight)));
            const Color c = m.color * e.renderer->color;
            // Shade darkens the colour only; alpha passes through unchanged.
            p.quad.tint = {c.r * p.shade, c.g * p.shade, c.b * p.shade, c.a};
            p.quad.blend = m.blend;
            if (resolveWith) p.quad.texture = resolveWith->Resolve(m.texture);
            p.owner = e.renderer;
            out.push_back(p);
        }
    }
    return out;
}

void WorldPass::Draw(Scene& scene, Renderer& renderer) {
    std::vector<Camera*> cameras;
    for (Camera* c : Camera::allCameras()) {
        const GameObject* go = c->gameObject();
        if (c->enabled && go && go->scene() == &scene && go->activeInHierarchy() &&
            !go->destroyPending())
            cameras.push_back(c);
    }
    if (cameras.empty()) return;
    // Later cameras draw over earlier ones; the stable sort leaves cameras of equal depth in the
    // order they were listed.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    const std::vector<WorldRenderer*> renderers = scene.FindObjectsOfType<WorldRenderer>();
    for (const Camera* cam : cameras)
        for (const ProjectedFace& f : Collect(*cam, renderers, &renderer))
            renderer.DrawQuad(f.quad);
}

}  // namespace engine
