/*
 * Gives each object a slot in a shared table, through which handles find it. Expiry raises the
 * slot's generation and offers the slot for reuse, so old handles don't match the object that
 * moves in next.
 */
#include "engine/scene/object.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine {

std::vector<Object::Slot> Object::s_Slots;
std::vector<std::uint32_t> Object::s_FreeSlots;
int Object::s_LastId = 0;

Object::Object() : m_Id(++s_LastId) {
    // New slots start at generation 1, so a default handle, with generation 0, matches none.
    if (s_FreeSlots.empty()) {
        s_FreeSlots.push_back(static_cast<std::uint32_t>(s_Slots.size()));
        s_Slots.emplace_back();
    }
    const std::uint32_t index = s_FreeSlots.back();
    s_FreeSlots.pop_back();
    s_Slots[index].Target = this;
    m_Handle = {index, s_Slots[index].Generation};
}

Object::~Object() {
    Expire();
}

void Object::Expire() {
    // An object expired early comes here again from its destructor; the check keeps its slot from
    // being freed twice.
    if (IsAlive()) {
        s_Slots[m_Handle.Index] = {nullptr, m_Handle.Generation + 1};
        s_FreeSlots.push_back(m_Handle.Index);
    }
}

std::string TypeName(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                          std::free);
    const std::string name = readable ? readable.get() : type.name();
    // Searching back from the first '<' turns `a::Box<b::Item>` into `Box<b::Item>`.
    const auto scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

EmptyReference::EmptyReference(const std::type_info& type)
    : std::logic_error("The " + TypeName(type) + " is missing or has been destroyed.") {}

}  // namespace engine
