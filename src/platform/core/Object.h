// The base of everything in a scene: an instance id, a name, and a liveness flag that weak
// handles read.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    int32_t GetInstanceID() const { return m_InstanceId; }
    const std::string& name() const { return m_Name; }
    void set_name(std::string n) {
        m_Name = std::move(n);
        Renamed();
    }

    // Shared with every Ref to this object; false once the object is destroyed.
    const std::shared_ptr<bool>& aliveFlag() const { return m_Alive; }
    bool IsDestroyed() const { return !*m_Alive; }

protected:
    void MarkDestroyed() { *m_Alive = false; }
    virtual void Renamed() {}

private:
    int32_t m_InstanceId;
    std::string m_Name;
    std::shared_ptr<bool> m_Alive;
};

}  // namespace engine
