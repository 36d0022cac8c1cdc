// A face takes its design's look.
#include "board/DominoSquare.h"

#include "board/DominoSquareData.h"
#include "platform/render/BoxRenderer.h"

namespace Kavro {

void DominoSquare::Setup(const DominoSquareData* squareData) {
    data = squareData;
    // The face's picture is its design's; until pictures are painted the colour stands for it.
    if (meshRenderer && data) meshRenderer->top.color = data->color;
}

void DominoSquare::Setup(const DominoSquareData* squareData, const std::string& /*mat*/) {
    data = squareData;
    if (meshRenderer && data) meshRenderer->top.color = data->color;
}

}  // namespace Kavro
