#pragma once

#include <any>
#include <map>
#include <typeindex>

#include "engine/assets/codec.h"
#include "engine/assets/method_call.h"

namespace engine {

/// A described field. `object` is always the address of the whole component or asset.
struct Field {
    std::string_view Name;
    void (*Load)(void* object, const Data& value, Node* owner);
    void (*Copy)(const void* from, void* to, const Copier& copier);
    void (*Dump)(const void* object, std::string& json);
};

/// A described method of no or one parameter.
struct Method {
    std::string_view Name;
    void (*Call)(Component& target, const Data& argument);
};

struct TypeInfo {
    std::string Name;
    std::unique_ptr<Component> (*MakeComponent)() = nullptr;
    std::shared_ptr<Asset> (*MakeAsset)() = nullptr;
    std::vector<Field> Fields;
    std::vector<Method> Methods;

    /// Sets the field that the value's key names. Scene data may leave out a leading "m_" and the first capital.
    void LoadField(void* object, const Data& value, Node* owner) const;
    const Method* FindMethod(std::string_view name) const;
    /// The component's fields as a JSON object.
    std::string Dump(const Component& component) const;
};

enum class StartPhase { BeforeFirstScene, AfterFirstScene };

/// Everything that the engine finds by name or by kind. Each module fills it in one `Register…` function.
class Registry {
public:
    using Loader = std::shared_ptr<Asset> (*)(const std::string& path);

    /// Lists component and data asset classes under their own names.
    template <class... T>
    void Add() {
        (AddAs<T>(TypeName(typeid(T))), ...);
    }

    template <class T>
    void AddAs(std::string name) {
        static_assert(boost::describe::has_describe_members<T>::value, "the class needs its BOOST_DESCRIBE_CLASS");
        using namespace boost::describe;
        TypeInfo type{std::move(name)};
        AddFields<T>(type, DescribedFields<T>());
        if constexpr (std::is_base_of_v<Component, T>) {
            type.MakeComponent = [] { return std::unique_ptr<Component>(new T()); };
            AddMethods<T>(type, describe_members<T, mod_any_access | mod_inherited | mod_function>());
        } else {
            type.MakeAsset = [] { return std::shared_ptr<Asset>(std::unique_ptr<Asset>(new T())); };
        }
        Insert(typeid(T), std::move(type));
    }

    /// For assets that aren't YAML. The loader gives null for a path it doesn't know.
    template <class T>
    void AddLoader(Loader loader) {
        m_Loaders[typeid(T)] = loader;
    }

    /// Runs once as the engine boots, in the order added. `AfterFirstScene` comes before that scene's `Start`.
    void AddStartRoutine(StartPhase phase, void (*routine)()) { m_StartRoutines.emplace_back(phase, routine); }

    /// Adds to a list that a lower layer reads with `Extensions<T>`; `T` is that layer's record of a plug-in.
    template <class T>
    void AddExtension(T extension) {
        m_Extensions.emplace_back(std::move(extension));
    }

    template <class T>
    std::vector<T> Extensions() const {
        std::vector<T> found;
        for (const std::any& extension : m_Extensions) {
            if (const T* match = std::any_cast<T>(&extension)) {
                found.push_back(*match);
            }
        }
        return found;
    }

    const TypeInfo* Find(std::string_view name) const;
    const TypeInfo* Find(const std::type_info& type) const;
    /// Throws if the class isn't listed.
    const TypeInfo& Of(const std::type_info& type) const;
    Loader FindLoader(const std::type_info& type) const;
    void RunStartRoutines(StartPhase phase) const;

private:
    template <class T, class D>
    struct FieldAccess {
        using Value = std::remove_cvref_t<decltype(std::declval<T&>().*D::pointer)>;

        static Value& In(void* object) { return static_cast<T*>(object)->*D::pointer; }
        static const Value& In(const void* object) { return static_cast<const T*>(object)->*D::pointer; }

        static void Load(void* object, const Data& value, Node* owner) { Codec<Value>::Load(In(object), value, owner); }
        static void Copy(const void* from, void* to, const Copier& copier) { Repoint(In(to) = In(from), copier); }
        static void Dump(const void* object, std::string& json) { Codec<Value>::Dump(In(object), json); }
    };

    template <class T, template <class...> class List, class... D>
    static void AddFields(TypeInfo& type, List<D...>) {
        type.Fields = {{D::name, FieldAccess<T, D>::Load, FieldAccess<T, D>::Copy, FieldAccess<T, D>::Dump}...};
    }

    template <class C, class R, class... P>
    static void Invoke(R (C::*method)(P...), C& target, [[maybe_unused]] const Data& argument,
                       [[maybe_unused]] Node& owner) {
        static_assert(sizeof...(P) <= 1, "a method called by name takes at most one parameter");
        (target.*method)(Read<std::remove_cvref_t<P>>(argument, &owner)...);
    }

    template <class C, class F>
    static C* ClassOf(F C::*);

    template <class T, class D>
    static void Call(Component& target, const Data& argument) {
        using Class = std::remove_pointer_t<decltype(ClassOf(D::pointer))>;
        Invoke(D::pointer, static_cast<Class&>(static_cast<T&>(target)), argument, target.GetNode());
    }

    template <class T, template <class...> class List, class... D>
    static void AddMethods(TypeInfo& type, List<D...>) {
        type.Methods = {{D::name, Call<T, D>}...};
    }

    void Insert(const std::type_info& id, TypeInfo type);

    std::map<std::string, std::shared_ptr<const TypeInfo>, std::less<>> m_ByName;
    std::unordered_map<std::type_index, std::shared_ptr<const TypeInfo>> m_ByType;
    std::unordered_map<std::type_index, Loader> m_Loaders;
    std::vector<std::pair<StartPhase, void (*)()>> m_StartRoutines;
    std::vector<std::any> m_Extensions;
};

}  // namespace engine
