#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/engine_fwd.h"

namespace engine {

/// Names one object for as long as it lives, and nothing ever after.
struct Handle {
    std::uint32_t Index = 0;
    std::uint32_t Generation = 0;

    bool operator==(const Handle&) const = default;
};

/// Anything that a `Ref` can point to. Nodes and components are objects; so is any other class whose callbacks must
/// not outlive it. Objects are made and destroyed on the main thread.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    Handle GetHandle() const { return m_Handle; }
    /// A number that no other object of this run has.
    int Id() const { return m_Id; }
    /// False once the object is destroyed, although its memory may last until the end of the frame.
    bool IsAlive() const { return Find(m_Handle) != nullptr; }

    static Object* Find(Handle handle) {
        return handle.Index < s_Slots.size() && s_Slots[handle.Index].Generation == handle.Generation
                   ? s_Slots[handle.Index].Target
                   : nullptr;
    }

protected:
    /// Empties every `Ref` to this object.
    void Expire();

private:
    friend class Engine;

    struct Slot {
        Object* Target = nullptr;
        std::uint32_t Generation = 1;
    };

    static std::vector<Slot> s_Slots;
    static std::vector<std::uint32_t> s_FreeSlots;
    static int s_LastId;

    Handle m_Handle;
    int m_Id;
};

/// A class's name without namespaces.
std::string TypeName(const std::type_info& type);

/// Thrown on using an empty `Ref`.
class EmptyReference : public std::logic_error {
public:
    explicit EmptyReference(const std::type_info& type);
};

/// A handle that reads as empty once its object is gone. Using an empty one throws `EmptyReference`.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : m_Handle(object ? object->GetHandle() : Handle{}) {}
    template <class U>
    requires std::is_base_of_v<Object, U> && std::is_convertible_v<U*, T*> Ref(U& object)
        : m_Handle(object.GetHandle()) {}
    template <class U>
    requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>) Ref(const Ref<U>& other)
        : m_Handle(other.GetHandle()) {}

    /// The object, or null. Don't keep the pointer.
    T* Get() const { return static_cast<T*>(Object::Find(m_Handle)); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* object = Get();
        if (!object) [[unlikely]] {
            throw EmptyReference(typeid(T));
        }
        return *object;
    }
    explicit operator bool() const { return Object::Find(m_Handle) != nullptr; }

    /// The same object as a `U`, or empty if it isn't one.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Object::Find(m_Handle));
    }

    Handle GetHandle() const { return m_Handle; }

    /// All empty references are equal.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return Object::Find(m_Handle) == Object::Find(other.GetHandle());
    }
    bool operator==(const Object* object) const { return Object::Find(m_Handle) == object; }

private:
    Handle m_Handle;
};

template <class T>
Ref(T*) -> Ref<T>;
template <class T>
requires std::is_base_of_v<Object, T> Ref(T&)
->Ref<T>;

}  // namespace engine
