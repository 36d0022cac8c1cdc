// Something drawn on a canvas: a colour, whether it takes taps, the geometry it adds to the
// draw list and, for layout groups, the size it would like to have.
#pragma once

#include <cstdint>

#include "platform/math/Color.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Rect.h"
#include "platform/ui/UIBehaviour.h"
#include "platform/ui/UIDrawList.h"

namespace engine::ui {

// Where and how a graphic is drawn this frame.
struct GraphicContext {
    Matrix4x4 world;  // own space to screen pixels
    Rect rect;        // own rectangle, relative to the pivot
    Vector2 pivot;
    float alpha = 1;  // of the canvas groups above
    int32_t clip = -1;
    float scale = 1;  // screen pixels per own unit
    Vector2 ToScreen(Vector2 local) const {
        return Vector2(world.MultiplyPoint3x4(Vector3(local)));
    }
};

class Graphic : public UIBehaviour {
public:
    Color color = Color::white();
    bool raycastTarget = true;
    // Set by a Selectable whose target this is: its pressed or disabled tint.
    Color stateTint = Color::white();

    virtual void Populate(const GraphicContext& ctx, UIDrawList& out) = 0;
    // The size this graphic would like on an axis (0 horizontal, 1 vertical), given its current
    // width; false when it has no opinion.
    virtual bool LayoutInput(int axis, float width, float& min, float& preferred) {
        (void)axis, (void)width, (void)min, (void)preferred;
        return false;
    }

protected:
    Color DrawColor(Color base, float alpha) const {
        Color c = base * stateTint;
        c.a *= alpha;
        return c;
    }
};

}  // namespace engine::ui
