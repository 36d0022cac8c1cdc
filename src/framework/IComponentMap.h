// The type-free view of a ComponentMap, so that maps of different component types can be
// handled together.
#pragma once

#include <vector>

namespace Kavro {

class IComponentMap {
public:
    virtual ~IComponentMap() = default;
    virtual const std::vector<int>& GetArrayObjID() = 0;
    virtual bool IsContain(int objID) const = 0;
    virtual void Remove(int objID) = 0;
    virtual void RemoveAll() = 0;
};

}  // namespace Kavro
