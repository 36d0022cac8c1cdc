// Draws the skeleton of a SkeletonComponent on the same object inside the UI: rectangles as
// flat quads and ellipses as a smooth disc, posed each frame, in the object's canvas space.
// The object's own rectangle is where taps hit it.
#pragma once

#include <memory>

#include "platform/ui/Graphic.h"

namespace engine {
class Texture2D;
}

namespace engine::ui {

class SkeletonPicture : public Graphic {
public:
    void Populate(const GraphicContext& ctx, UIDrawList& out) override;

private:
    static std::shared_ptr<const Texture2D> Disc();
};

}  // namespace engine::ui
