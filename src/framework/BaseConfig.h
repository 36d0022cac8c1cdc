// The base of configuration assets: a create-on-demand map like behaviours have, and the
// save hook of the authoring tool.
#pragma once

#include "framework/SingleCreateOwner.h"

namespace Kavro {

class BaseConfig : public SingleCreateOwner {
public:
    virtual ~BaseConfig() = default;

    // Marks and saves the asset in the authoring tool; the shipped game has nothing to save.
    void SetDirtyAndSave() {}
};

}  // namespace Kavro
