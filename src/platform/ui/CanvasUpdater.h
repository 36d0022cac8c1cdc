// Each frame's work for every canvas: the layout (sizes asked bottom-up, then given top-down,
// horizontally before vertically), the placement of every rectangle, and the draw order, with
// the canvas groups and masks in force for each graphic. Raycasts and the draw list read the
// result of the last update.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/math/Rect.h"
#include "platform/ui/LayoutNode.h"
#include "platform/ui/UIDrawList.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

class Canvas;
class Graphic;

class CanvasUpdater {
public:
    struct Entry {
        Ref<Graphic> graphic;
        RectTransform* rt = nullptr;
        int32_t clip = -1;
        float alpha = 1;
        bool blocksRaycasts = true;
        bool visible = true;  // a mask may hide its own graphic and still take taps
    };

    static void Update();
    // Updates unless an update already ran in this frame.
    static void UpdateIfStale();
    // Graphics in draw order, back to front.
    static const std::vector<Entry>& drawOrder() { return s_Order; }
    static const std::vector<Rect>& clips() { return s_Clips; }

    // The topmost graphic that takes taps at a screen point, honouring masks, canvas groups
    // and raycastTarget; null when there is none.
    static GameObject* Raycast(Vector2 screen);
    // Updates (unless `laidOut`: nothing changed since the last update), then appends the
    // frame's draw commands.
    static void BuildDrawList(UIDrawList& out, bool laidOut = false);

private:
    struct Batch {
        int sortingOrder;
        std::vector<Entry> entries;
    };
    static void UpdateCanvas(Canvas* canvas);
    static void CollectNodes(RectTransform* rt, int parent);
    static void CalculateAxis(int axis);
    static void SetAxis(int axis);
    static void Place();
    static Rect ParentRect(int i);
    static void Recompute(int i);

    static inline std::vector<LayoutNode> s_Nodes;
    static inline std::vector<int> s_Children;
    static inline std::vector<Batch> s_Batches;
    static inline size_t s_BatchCount = 0;
    static inline std::vector<Entry> s_Order;
    static inline std::vector<Rect> s_Clips;
    static inline int64_t s_LastFrame = -1;
};

}  // namespace engine::ui
