// A recycling pool of plain objects: Get reuses a freed instance (with its old contents) or
// makes a new one.
#pragma once

#include <memory>
#include <vector>

namespace Kavro {

template <typename T>
class ComponentPool {
public:
    std::unique_ptr<T> Get() {
        if (m_Pool.empty()) return std::make_unique<T>();
        std::unique_ptr<T> t = std::move(m_Pool.back());
        m_Pool.pop_back();
        return t;
    }
    // Takes it back as it is: no reset, no duplicate test (ownership makes a duplicate
    // impossible).
    void Free(std::unique_ptr<T> component) {
        if (component) m_Pool.push_back(std::move(component));
    }
    size_t freeCount() const { return m_Pool.size(); }

private:
    std::vector<std::unique_ptr<T>> m_Pool;
};

}  // namespace Kavro
