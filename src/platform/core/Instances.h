// The live instances of a component type, for checks made every frame that would otherwise
// search the whole scene tree for a handful of objects.
#pragma once

#include <algorithm>
#include <vector>

namespace engine {

// A component type lists itself by deriving from Instances<itself>; each instance is in the
// list from its construction to its destruction, enabled or not, in any scene.
template <typename T>
class Instances {
public:
    static const std::vector<Instances*>& all() { return s_All; }
    // The instance itself; only once it is made, which is why the list holds the bases.
    T* instance() { return static_cast<T*>(this); }
    const T* instance() const { return static_cast<const T*>(this); }

protected:
    Instances() { s_All.push_back(this); }
    ~Instances() { std::erase(s_All, this); }
    Instances(const Instances&) = delete;
    Instances& operator=(const Instances&) = delete;

private:
    static inline std::vector<Instances*> s_All;
};

}  // namespace engine
