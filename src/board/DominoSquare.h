// One face of a tile: the design it shows and the renderer that draws it.
#pragma once

#include "framework/_BaseBehaviour.h"

namespace engine {
class QuadRenderer;
}

namespace Kavro {

struct DominoSquareData;

class DominoSquare : public _BaseBehaviour {
public:
    const DominoSquareData* data = nullptr;
    engine::QuadRenderer* meshRenderer = nullptr;

    // Stores the design and puts its picture on the face.
    void Setup(const DominoSquareData* squareData);
    void Setup(const DominoSquareData* squareData, const std::string& mat);
};

}  // namespace Kavro
