// A picture or a plain coloured rectangle: stretched, sliced into nine parts around fixed
// borders, or partly filled (horizontally, vertically or radially) for progress bars.
#pragma once

#include <vector>

#include "platform/render/Sprite.h"
#include "platform/ui/Graphic.h"

namespace engine::ui {

class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    // fillOrigin values per method.
    enum OriginHorizontal { Left = 0, Right = 1 };
    enum OriginVertical { Bottom = 0, Top = 1 };
    enum Origin360 { Origin360Bottom = 0, Origin360Right = 1, Origin360Top = 2, Origin360Left = 3 };

    Sprite sprite;  // none (not valid): a plain rectangle in `color`
    // Shown instead of `sprite` while valid (a button's pressed or disabled look).
    Sprite overrideSprite;
    Type type = Type::Simple;
    bool preserveAspect = false;
    bool fillCenter = true;
    FillMethod fillMethod = FillMethod::Radial360;
    float fillAmount = 1.0f;
    bool fillClockwise = true;
    int fillOrigin = 0;
    float pixelsPerUnitMultiplier = 1.0f;

    const Sprite& activeSprite() const { return overrideSprite.valid() ? overrideSprite : sprite; }
    // Sizes the object to its picture.
    void SetNativeSize();

    struct LocalQuad {
        std::array<Vector2, 4> pos;
        std::array<Vector2, 4> uv;
    };
    // The quads covering `rect`, in the image's own space; texture coordinates are shares of
    // the picture (0..1, y up), mapped onto the sprite when drawn.
    void Generate(const Rect& rect, Vector2 pivot, std::vector<LocalQuad>& out) const;

    void Populate(const GraphicContext& ctx, UIDrawList& out) override;
    bool LayoutInput(int axis, float width, float& min, float& preferred) override;

private:
    Rect AspectRect(const Rect& r, Vector2 pivot) const;
    void GenerateSliced(const Rect& r, std::vector<LocalQuad>& out) const;
    void GenerateFilled(const Rect& r, std::vector<LocalQuad>& out) const;
    std::vector<LocalQuad> m_Scratch;
};

}  // namespace engine::ui
