// The face designs of a theme, in order; random faces draw from the first designs only, more
// coming into play as the player advances.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "board/DominoSquareData.h"

namespace engine {
class JsonAsset;
}

namespace Kavro {

class SquareDataConfig {
public:
    static constexpr int kMinDesigns = 10;
    std::vector<DominoSquareData> listSquareData;
    std::string qMat;

    // A design drawn with the shared generator from the first designs for the player's level.
    const DominoSquareData* GetRandomFace() const;
    const DominoSquareData* GetRandomFace(int level) const;
    // Design `index`, or null outside the list.
    const DominoSquareData* At(int index) const;
    int count() const { return static_cast<int>(listSquareData.size()); }

    // assets/<name>.json; fewer than 10 designs, or ids that repeat, are logged as errors.
    static std::shared_ptr<SquareDataConfig> Load(std::string_view name = "DefaultTheme");
    void Read(const engine::JsonAsset& json);
};

}  // namespace Kavro
