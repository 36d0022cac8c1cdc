// What the home screen asks of the city-pack popup: which pack it offers when it opens.
#pragma once

#include "data/IAPTileAsset.h"

namespace Kavro {

class ICityPackPopup {
public:
    virtual ~ICityPackPopup() = default;
    virtual void SetPack(IAPTileAsset pack) = 0;
};

}  // namespace Kavro
