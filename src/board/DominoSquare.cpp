// A face takes its design's look.
#include "board/DominoSquare.h"

#include "board/DominoSquareData.h"
#include "platform/render/QuadRenderer.h"

namespace Kavro {

void DominoSquare::Setup(const DominoSquareData* squareData) {
    data = squareData;
    if (meshRenderer && data) meshRenderer->material.texture = data->texture;
}

void DominoSquare::Setup(const DominoSquareData* squareData, const std::string& /*mat*/) {
    // Faces share one material; the picture still comes from the design.
    Setup(squareData);
}

}  // namespace Kavro
