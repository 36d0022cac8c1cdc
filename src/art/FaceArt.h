// The face designs: pictures that differ by shape as well as by colour, so that a player who
// cannot tell the colours apart still tells the faces apart. Drawn once, on first use.
#pragma once

#include <memory>
#include <string>

#include "platform/math/Color.h"
#include "platform/render/Texture2D.h"

namespace art {

class FaceArt {
public:
    static constexpr int kSize = 128;

    static int count();
    // Design `index` (wrapping round for any index, negative ones too).
    static std::shared_ptr<const engine::Texture2D> Get(int index);
    static const std::string& Name(int index);
    static engine::Color MainColor(int index);
    // The gold tile's face: matches anything.
    static std::shared_ptr<const engine::Texture2D> Gold();
};

}  // namespace art
