// Authored draws.
#include "board/DominoSettings.h"

#include "framework/GameConfig.h"
#include "generation/SquareDataConfig.h"

namespace Kavro {

// Resolves each half of a draw through the default theme, so an authored face can pair with a
// random one; the result is null without a theme.
const DominoSquareData* DominoSettings::GetTypeData(bool typeA, int index) const {
    const GameConfig* config = Config();
    const SquareDataConfig* theme = config ? config->defaultTheme.get() : nullptr;
    if (!theme) return nullptr;
    if (index >= 0 && index < static_cast<int>(levelHandDataDominos.size())) {
        const int v = typeA ? levelHandDataDominos[index].dataA : levelHandDataDominos[index].dataB;
        if (const DominoSquareData* d = theme->At(v)) return d;
    }
    return theme->GetRandomFace();
}

// Replaces any authored sequence with -1 pairs, which GetTypeData turns into random faces.
void DominoSettings::CreateListRandomHand() {
    levelHandDataDominos.assign(numerStartHandDominos, DataDominoHand(-1, -1));
}

}  // namespace Kavro
