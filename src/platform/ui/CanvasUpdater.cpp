// Layout, placement and draw order of all canvases.
#include "platform/ui/CanvasUpdater.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/input/Screen.h"
#include "platform/time/Time.h"
#include "platform/ui/AspectRatioFitter.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Mask.h"
#include "platform/ui/SafeArea.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Selectable.h"

namespace engine::ui {

namespace {

// A missing component and a disabled one are treated alike throughout the layout.
bool On(const Behaviour* b) {
    return b && b->isActiveAndEnabled();
}

// Sibling indices from the scene root down: canvases with equal sorting draw in this order.
std::vector<int> HierarchyKey(const Transform* t) {
    std::vector<int> key;
    for (; t; t = t->parent()) key.push_back(t->GetSiblingIndex());
    // Indices were gathered from the object upwards; comparing keys needs the root's index first.
    std::reverse(key.begin(), key.end());
    return key;
}

Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.width, b.x + b.width),
                y1 = std::min(a.y + a.height, b.y + b.height);
    // Rectangles that do not overlap give a zero size, never a negative one.
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// Held while the layout passes rewrite anchors and sizes; Place runs after it ends. The destructor
// sets false instead of restoring the earlier value, so these scopes must not be nested.
struct DeferWrites {
    DeferWrites() { RectTransform::s_DeferWrites = true; }
    ~DeferWrites() { RectTransform::s_DeferWrites = false; }
};

}  // namespace

// At most one update per frame for callers that only need current positions; Update itself always
// recomputes.
void CanvasUpdater::UpdateIfStale() {
    if (s_LastFrame != Time::frameCount()) Update();
}

void CanvasUpdater::Update() {
    s_LastFrame = Time::frameCount();
    s_Clips.clear();
    // Only the count is reset. The batches stay allocated, so their entry lists are reused by the
    // next update.
    s_BatchCount = 0;
    struct Root {
        Canvas* canvas;
        std::vector<int> key;
    };
    std::vector<Root> roots;
    // Nested canvases are skipped here because they are reached as nodes of their root's tree.
    for (Canvas* c : Canvas::enabledCanvases())
        if (c->isActiveAndEnabled() && c->isRootCanvas())
            roots.push_back({c, HierarchyKey(c->transform())});
    // Keys compare index by index from the root: {0, 2} comes before {1}.
    std::sort(roots.begin(), roots.end(),
              [](const Root& a, const Root& b) { return a.key < b.key; });
    for (const Root& r : roots) UpdateCanvas(r.canvas);

    std::vector<size_t> order(s_BatchCount);
    for (size_t i = 0; i < s_BatchCount; ++i) order[i] = i;
    // Batches were made in hierarchy order and the sort is stable, so equal sortingOrder keeps
    // that order. Sorting indices avoids moving the batches themselves.
    std::stable_sort(order.begin(), order.end(), [](size_t a, size_t b) {
        return s_Batches[a].sortingOrder < s_Batches[b].sortingOrder;
    });
    s_Order.clear();
    for (size_t b : order)
        s_Order.insert(s_Order.end(), s_Batches[b].entries.begin(), s_Batches[b].entries.end());
}

// Stores the tree depth first, so a parent precedes its descendants and a subtree is the range
// from its index up to `end`. A root with children A and B, where A has one child, gives indices 0
// to 3 and ends 4, 3, 3, 4. A child without a RectTransform is left out with everything below it.
void CanvasUpdater::CollectNodes(RectTransform* rt, int parent) {
    const int self = static_cast<int>(s_Nodes.size());
    LayoutNode n;
    n.rt = rt;
    n.parent = parent;
    s_Nodes.push_back(n);
    for (const auto& child : rt->transform()->children()) {
        if (!child->activeInHierarchy() || child->destroyPending()) continue;
        if (auto* crt = child->GetComponent<RectTransform>()) CollectNodes(crt, self);
    }
    // Looked up again by index, because pushes in the recursion may have moved the vector's
    // storage.
    s_Nodes[static_cast<size_t>(self)].end = static_cast<int>(s_Nodes.size());
}

Rect CanvasUpdater::ParentRect(int i) {
    const int p = s_Nodes[static_cast<size_t>(i)].parent;
    return p < 0 ? Rect{} : s_Nodes[static_cast<size_t>(p)].rect;
}

// The size depends on the parent's stored rectangle, so the parent must be up to date first. The
// result is in the node's own space, positioned around its pivot.
void CanvasUpdater::Recompute(int i) {
    LayoutNode& n = s_Nodes[static_cast<size_t>(i)];
    n.rect = RectTransform::LocalRect(n.rt->PlaceIn(ParentRect(i)).size, n.rt->pivot());
}

// Measures and sets the horizontal axis completely before the vertical one, because a height can
// depend on the final width. Placement comes last, once sizes have settled.
void CanvasUpdater::UpdateCanvas(Canvas* canvas) {
    RectTransform* root = canvas->rectTransform();
    if (!root) return;
    {
        DeferWrites defer;
        canvas->FitToScreen();

        s_Nodes.clear();
        CollectNodes(root, -1);
        CalculateAxis(0);
        SetAxis(0);
        CalculateAxis(1);
        SetAxis(1);
        // Scroll rects are told only when both axes are done, and before Place, so a position they
        // change still takes effect in this update.
        for (size_t i = 0; i < s_Nodes.size(); ++i)
            if (ScrollRect* sr = s_Nodes[i].rt->roles().scrollRect; On(sr)) sr->OnLayoutSettled();
    }
    // The list grows only when this update has used up all the batches kept from earlier ones.
    if (s_BatchCount == s_Batches.size()) s_Batches.emplace_back();
    Batch& b = s_Batches[s_BatchCount++];
    b.sortingOrder = canvas->sortingOrder;
    b.entries.clear();
    Place();
}

void CanvasUpdater::CalculateAxis(int axis) {
    // Going backwards through the depth-first order handles children before their parent, so a
    // group reads sizes and ignoreLayout flags that are already filled in.
    for (int i = static_cast<int>(s_Nodes.size()) - 1; i >= 0; --i) {
        LayoutNode& n = s_Nodes[static_cast<size_t>(i)];
        const UIRoles& r = n.rt->roles();
        LayoutElement* le = On(r.layoutElement) ? r.layoutElement : nullptr;
        n.ignoreLayout = le && le->ignoreLayout;
        float mn = 0, pr = 0, fx = 0;
        LayoutGroup* group = On(r.layoutGroup) ? r.layoutGroup : nullptr;
        if (group) {
            s_Children.clear();
            // Jumping to each child's `end` skips its subtree, so only direct children are
            // collected.
            for (int j = i + 1; j < n.end; j = s_Nodes[static_cast<size_t>(j)].end)
                if (!s_Nodes[static_cast<size_t>(j)].ignoreLayout) s_Children.push_back(j);
            LayoutContext ctx(s_Nodes, i, s_Children);
            group->CalculateLayoutInput(axis, ctx);
            mn = n.min[axis];
            pr = n.preferred[axis];
            fx = n.flexible[axis];
        }
        // Only what a layout group or a fitter reads is worth measuring.
        const bool parentLays =
            n.parent >= 0 && On(s_Nodes[static_cast<size_t>(n.parent)].rt->roles().layoutGroup);
        if ((parentLays || On(r.sizeFitter)) && On(r.graphic)) {
            float gmin = 0, gpref = 0;
            // On the vertical axis this width is the one set by SetAxis(0), which lets a graphic
            // report the height it needs at that width.
            if (r.graphic->LayoutInput(axis, n.rect.width, gmin, gpref)) {
                mn = std::max(mn, gmin);
                pr = std::max(pr, gpref);
            }
        }
        if (le) {
            const float lmin = axis == 0 ? le->minWidth : le->minHeight;
            const float lpref = axis == 0 ? le->preferredWidth : le->preferredHeight;
            const float lflex = axis == 0 ? le->flexibleWidth : le->flexibleHeight;
            // A layout element replaces the measured value, even with a smaller one; a negative
            // field means it has no say.
            if (lmin >= 0) mn = lmin;
            if (lpref >= 0) pr = lpref;
            if (lflex >= 0) fx = lflex;
        }
        n.min[axis] = mn;
        // Preferred is never below the minimum: a minimum of 50 with a preferred size of 30 gives
        // 50.
        n.preferred[axis] = std::max(mn, pr);
        n.flexible[axis] = fx;
    }
}

// Runs parents first, so a node sees its parent's final rectangle for this axis. Each step that
// may resize the node is followed by Recompute, since the next step and the children read the
// stored rectangle.
void CanvasUpdater::SetAxis(int axis) {
    for (int i = 0; i < static_cast<int>(s_Nodes.size()); ++i) {
        Recompute(i);
        LayoutNode& n = s_Nodes[static_cast<size_t>(i)];
        const UIRoles& r = n.rt->roles();
        if (axis == 0 && On(r.safeArea)) {
            r.safeArea->Refresh();
            Recompute(i);
        }
        if (On(r.aspectFitter)) {
            // Applied on both passes, so the second one works from the sizes the layout has set by
            // then.
            r.aspectFitter->Apply(ParentRect(i));
            Recompute(i);
        }
        if (On(r.sizeFitter)) {
            const auto fit = axis == 0 ? r.sizeFitter->horizontalFit : r.sizeFitter->verticalFit;
            if (fit != ContentSizeFitter::FitMode::Unconstrained) {
                const float size =
                    fit == ContentSizeFitter::FitMode::MinSize ? n.min[axis] : n.preferred[axis];
                const Rect pr = ParentRect(i);
                const Vector2 span = n.rt->anchorMax() - n.rt->anchorMin();
                Vector2 sd = n.rt->sizeDelta();
                // sizeDelta holds what the anchors do not cover: a size of 120 in a parent 300
                // wide with an anchor span of 0.5 needs 120 - 150 = -30.
                if (axis == 0)
                    sd.x = size - pr.width * span.x;
                else
                    sd.y = size - pr.height * span.y;
                n.rt->set_sizeDelta(sd);
                Recompute(i);
            }
        }
        // Comes last because the group divides this node's final rectangle. Its children have
        // higher indices, so the loop recomputes them afterwards.
        if (On(r.layoutGroup)) {
            s_Children.clear();
            for (int j = i + 1; j < n.end; j = s_Nodes[static_cast<size_t>(j)].end)
                if (!s_Nodes[static_cast<size_t>(j)].ignoreLayout) s_Children.push_back(j);
            LayoutContext ctx(s_Nodes, i, s_Children);
            r.layoutGroup->SetLayout(axis, ctx);
        }
    }
}

// Walks the nodes in draw order with a stack of inherited state: opacity, interaction, raycast
// blocking, clip and target batch. A node adds an entry only if it changes something for its
// descendants, and the entry lasts until the walk passes its `end`.
void CanvasUpdater::Place() {
    struct State {
        int end;
        float alpha;
        bool interactable;
        bool blocks;
        int32_t clip;
        size_t batch;
    };
    std::vector<State> stack;
    // The bottom entry covers the whole canvas: fully opaque, no clip (-1), and drawing into the
    // batch that UpdateCanvas has just opened.
    stack.push_back({static_cast<int>(s_Nodes.size()), 1.0f, true, true, -1, s_BatchCount - 1});
    for (int i = 0; i < static_cast<int>(s_Nodes.size()); ++i) {
        while (stack.size() > 1 && stack.back().end <= i) stack.pop_back();
        State cur = stack.back();
        LayoutNode& n = s_Nodes[static_cast<size_t>(i)];
        RectTransform* rt = n.rt;
        const Rect parentRect = ParentRect(i);
        // The local position must be applied before the matrix below is built from it; the
        // parent's world matrix is already cached because parents come first.
        rt->ApplyPlacement(parentRect);
        Recompute(i);
        Transform* t = rt->transform();
        const Matrix4x4 local =
            Matrix4x4::TRS(t->localPosition(), t->localRotation(), t->localScale());
        if (n.parent >= 0)
            rt->SetCachedWorld(s_Nodes[static_cast<size_t>(n.parent)].rt->cachedWorld() * local);
        else
            rt->SetCachedWorld(t->parent() ? t->parent()->localToWorldMatrix() * local : local);
        rt->cachedRect = n.rect;

        const UIRoles& r = rt->roles();
        bool changed = false;
        if (On(r.group)) {
            const CanvasGroup* g = r.group;
            // Ignoring the parents replaces the inherited values; otherwise alpha multiplies, so
            // 0.5 inside 0.5 gives 0.25, and one group that says no is enough to block.
            if (g->ignoreParentGroups) {
                cur.alpha = g->alpha;
                cur.interactable = g->interactable;
                cur.blocks = g->blocksRaycasts;
            } else {
                cur.alpha *= g->alpha;
                cur.interactable = cur.interactable && g->interactable;
                cur.blocks = cur.blocks && g->blocksRaycasts;
            }
            changed = true;
        }
        // The root is excluded because its batch is already open. A nested canvas changes only its
        // batch: it keeps the alpha and clip inherited from the nodes above.
        if (i > 0 && On(r.canvas) && r.canvas->overrideSorting) {
            if (s_BatchCount == s_Batches.size()) s_Batches.emplace_back();
            Batch& nb = s_Batches[s_BatchCount];
            nb.sortingOrder = r.canvas->sortingOrder;
            nb.entries.clear();
            cur.batch = s_BatchCount++;
            changed = true;
        }
        if (On(r.graphic)) {
            bool visible = true;
            // A hidden mask graphic still gets an entry, so it can receive taps; only
            // BuildDrawList skips it.
            if (auto* m = dynamic_cast<Mask*>(r.mask); On(m) && !m->showMaskGraphic)
                visible = false;
            s_Batches[cur.batch].entries.push_back(
                {r.graphic, rt, cur.clip, cur.alpha, cur.blocks, visible});
        }
        for (Selectable* s : r.selectables) {
            s->SetGroupsAllowInteraction(cur.interactable);
            s->ApplyLook();
        }
        // Done after the node's own graphic is recorded, so a mask clips its descendants but not
        // itself.
        if (On(r.mask)) {
            Rect bounds{};
            bool first = true;
            const Vector3 corners[4] = {{n.rect.x, n.rect.y, 0},
                                        {n.rect.x, n.rect.y + n.rect.height, 0},
                                        {n.rect.x + n.rect.width, n.rect.y + n.rect.height, 0},
                                        {n.rect.x + n.rect.width, n.rect.y, 0}};
            float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
            // The clip is the upright box around the four transformed corners, so a rotated mask
            // clips to a larger area than its own shape.
            for (const Vector3& c : corners) {
                const Vector3 w = rt->cachedWorld().MultiplyPoint3x4(c);
                if (first) {
                    x0 = x1 = w.x;
                    y0 = y1 = w.y;
                    first = false;
                }
                x0 = std::min(x0, w.x);
                y0 = std::min(y0, w.y);
                x1 = std::max(x1, w.x);
                y1 = std::max(y1, w.y);
            }
            bounds = {x0, y0, x1 - x0, y1 - y0};
            // The outer clip is already narrowed by the masks above it, so one intersection covers
            // all levels.
            if (cur.clip >= 0) bounds = Intersect(bounds, s_Clips[static_cast<size_t>(cur.clip)]);
            cur.clip = static_cast<int32_t>(s_Clips.size());
            s_Clips.push_back(bounds);
            changed = true;
        }
        // A node without descendants needs no entry, since its own graphic has already used the
        // state.
        if (changed && n.end > i + 1) {
            cur.end = n.end;
            stack.push_back(cur);
        }
    }
}

// Searches in reverse draw order, so the topmost graphic under the point wins. It uses the clips
// and rectangles from the last Update and does not lay anything out itself.
GameObject* CanvasUpdater::Raycast(Vector2 screen) {
    for (auto it = s_Order.rbegin(); it != s_Order.rend(); ++it) {
        Graphic* g = it->graphic.get();
        // A graphic may have been destroyed or disabled since the last Update, so both are checked
        // again here.
        if (!g || !g->raycastTarget || !it->blocksRaycasts || !g->isActiveAndEnabled()) continue;
        if (it->clip >= 0 && !s_Clips[static_cast<size_t>(it->clip)].Contains(screen)) continue;
        // The point is moved into the graphic's own space, so rotated and scaled graphics are
        // tested against their real shape rather than a bounding box.
        const Vector3 local = it->rt->cachedWorldInverse().MultiplyPoint3x4(Vector3(screen));
        if (it->rt->cachedRect.Contains(Vector2(local))) return g->gameObject();
    }
    return nullptr;
}

// Pass `laidOut` as true only when Update has already run for the current state; the stored order
// and clips are then used as they are.
void CanvasUpdater::BuildDrawList(UIDrawList& out, bool laidOut) {
    if (!laidOut) Update();
    // The list may already hold clips, so indices are shifted: with 3 present, clip 1 becomes 4.
    // The value -1 stays, meaning no clip.
    const int32_t clipBase = static_cast<int32_t>(out.clips.size());
    out.clips.insert(out.clips.end(), s_Clips.begin(), s_Clips.end());
    for (const Entry& e : s_Order) {
        Graphic* g = e.graphic.get();
        if (!g || !e.visible) continue;
        GraphicContext ctx;
        ctx.world = e.rt->cachedWorld();
        ctx.rect = e.rt->cachedRect;
        ctx.pivot = e.rt->pivot();
        ctx.alpha = e.alpha;
        ctx.clip = e.clip >= 0 ? clipBase + e.clip : -1;
        // The length of a transformed unit x vector is the horizontal scale, whatever the
        // rotation.
        const Vector3 x = ctx.world.MultiplyVector({1, 0, 0});
        ctx.scale = x.magnitude();
        g->Populate(ctx, out);
    }
}

}  // namespace engine::ui
