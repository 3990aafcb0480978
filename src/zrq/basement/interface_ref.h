#pragma once

#include <concepts>

#include "zrq/prelude.h"

namespace zrq {

/// A `Ref` to the interface `I` of an object, made from a pointer or a `Ref` to a class that is both an `I` and an
/// `engine::Object`. It reads as empty once the object is gone.
template <class I>
class InterfaceRef {
public:
    InterfaceRef() = default;
    InterfaceRef(std::nullptr_t) {}
    template <std::derived_from<I> T>
    InterfaceRef(T* object) : m_Object(object), m_Interface(object) {}
    template <std::derived_from<I> T>
    InterfaceRef(const Ref<T>& object) : InterfaceRef(object.Get()) {}

    I* Get() const { return m_Object ? m_Interface : nullptr; }
    explicit operator bool() const { return static_cast<bool>(m_Object); }
    bool operator==(const InterfaceRef& other) const { return m_Object.GetHandle() == other.m_Object.GetHandle(); }

private:
    Ref<engine::Object> m_Object;
    I* m_Interface = nullptr;
};

}  // namespace zrq
