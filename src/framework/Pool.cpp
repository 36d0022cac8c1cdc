// Storage of the shared pool.
#include "framework/Pool.h"

#include "platform/app/Log.h"

namespace Kavro {

namespace {
constexpr const char* kNullObject = "Cannot set null object to Pool";
}

// The map is built on the first call, so it exists even when another file's static initialiser
// stores something early.
std::unordered_map<std::type_index, Pool::Entry>& Pool::Dict() {
    static std::unordered_map<std::type_index, Entry> m_Dict;
    return m_Dict;
}

std::unordered_map<std::type_index, std::function<std::shared_ptr<void>()>>& Pool::DictCreate() {
    static std::unordered_map<std::type_index, std::function<std::shared_ptr<void>()>> m_DictCreate;
    return m_DictCreate;
}

void Pool::Set(const std::type_info* type, engine::Object* obj) {
    if (!type || !obj) {
        engine::Log::Error(kNullObject);
        return;
    }
    // recordType stays null here, so Cast must test isObject before it dereferences that pointer.
    Entry e;
    e.object = engine::Ref<engine::Object>(obj);
    e.isObject = true;
    Dict()[std::type_index(*type)] = std::move(e);
}

// The void pointer forgets its type, so recordType keeps it for the exact comparison in Cast: a
// derived record stored under its base's key reads as null through Get of the base.
void Pool::StoreRecord(const std::type_info* key, std::shared_ptr<void> record,
                       const std::type_info* recordType) {
    if (!key || !record) {
        engine::Log::Error(kNullObject);
        return;
    }
    Entry e;
    e.record = std::move(record);
    e.recordType = recordType;
    Dict()[std::type_index(*key)] = std::move(e);
}

// An entry whose scene object was destroyed is still found; it is Cast that then yields null.
const Pool::Entry* Pool::Find(std::type_index key) {
    auto& dict = Dict();
    const auto it = dict.find(key);
    return it == dict.end() ? nullptr : &it->second;
}

void Pool::ClearAll() {
    ClearAllSingle();
    ClearAllCreate();
}

// Records shared elsewhere outlive this; factories stay.
void Pool::ClearAllSingle() {
    Dict().clear();
}

void Pool::ClearAllCreate() {
    DictCreate().clear();
}

}  // namespace Kavro
