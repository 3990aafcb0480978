/*
 * Looks up what modules have registered: classes by name or by type, their fields and methods,
 * asset loaders and start routines. `Insert` files one shared `TypeInfo` under both keys, so
 * either lookup leads to the same object. Loading a field finds its entry by key and passes on to
 * the typed accessor stored there.
 */
#include "engine/assets/registry.h"

#include <algorithm>
#include <cctype>

namespace engine {
namespace {

/// "sprite" and "Sprite" both name `m_Sprite`.
bool IsShortFor(std::string_view key, std::string_view field) {
    if (field.starts_with("m_")) {
        field.remove_prefix(2);
    }
    // For "size" and `m_Size`, "ize" matches on both sides and the raised "s" equals "S". The test
    // for an empty key comes first because `substr(1)` would throw on it.
    return !key.empty() && key.substr(1) == field.substr(1) &&
           std::toupper(static_cast<unsigned char>(key.front())) == field.front();
}

}  // namespace

void TypeInfo::LoadField(void* object, const Data& value, Node* owner) const {
    // An exact name goes first, whatever the order of the fields. It is also the only match for a
    // field such as `speed`, whose small first letter the short form never equals.
    auto field = std::ranges::find(Fields, value.Key, &Field::Name);
    if (field == Fields.end()) {
        field = std::ranges::find_if(Fields, [&](const Field& each) { return IsShortFor(value.Key, each.Name); });
    }
    if (field == Fields.end()) {
        std::string names;
        for (const Field& each : Fields) {
            names.append(" ").append(each.Name);
        }
        value.Fail(Name + " has no field '" + value.Key + "'; it has" + (names.empty() ? " none" : names));
    }
    field->Load(object, value, owner);
}

const Method* TypeInfo::FindMethod(std::string_view name) const {
    const auto method = std::ranges::find(Methods, name, &Method::Name);
    return method == Methods.end() ? nullptr : &*method;
}

std::string TypeInfo::Dump(const Component& component) const {
    std::string json = "{";
    for (const Field& field : Fields) {
        DumpKey(field.Name, json);
        field.Dump(dynamic_cast<const void*>(&component), json);
    }
    return json + "}";
}

const TypeInfo* Registry::Find(std::string_view name) const {
    const auto found = m_ByName.find(name);
    return found == m_ByName.end() ? nullptr : found->second.get();
}

const TypeInfo* Registry::Find(const std::type_info& type) const {
    const auto found = m_ByType.find(type);
    return found == m_ByType.end() ? nullptr : found->second.get();
}

const TypeInfo& Registry::Of(const std::type_info& type) const {
    const TypeInfo* found = Find(type);
    if (!found) {
        throw std::logic_error(TypeName(type) + " isn't listed in the registry.");
    }
    return *found;
}

Registry::Loader Registry::FindLoader(const std::type_info& type) const {
    const auto found = m_Loaders.find(type);
    return found == m_Loaders.end() ? nullptr : found->second;
}

void Registry::RunStartRoutines(StartPhase phase) const {
    for (const auto& [when, routine] : m_StartRoutines) {
        if (when == phase) {
            // Each routine is guarded by itself, so one that throws doesn't keep the later ones
            // from running.
            Guarded(nullptr, routine);
        }
    }
}

void Registry::Insert(const std::type_info& id, TypeInfo type) {
    const auto shared = std::make_shared<const TypeInfo>(std::move(type));
    // Throws before `m_ByType` is touched. A class added again under a second name is found by
    // both names, while its type keeps the first entry.
    if (!m_ByName.emplace(shared->Name, shared).second) {
        throw std::logic_error("Two classes are listed as " + shared->Name + ".");
    }
    m_ByType.emplace(id, shared);
}

}  // namespace engine
