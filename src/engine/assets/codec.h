/*
 * Picks at compile time, from a field's C++ type, how it is loaded, dumped and repointed.
 * Containers and described records hand each element or field on to the codec of its own type, so
 * nested types need no code of their own. `owner` travels down through the loads because
 * references at any depth are resolved from it. `Dump` calls append to a shared string, and faults
 * in the data leave as `DataError` through `Data::Fail`.
 */
#pragma once

#include <boost/describe/enumerators.hpp>
#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>
#include <map>
#include <optional>
#include <utility>

#include "engine/assets/data.h"
#include "engine/assets/enum_names.h"
#include "engine/assets/resources.h"
#include "engine/scene/instantiate.h"

namespace engine {

/// How a described field of type `T` is read from scene data, fixed up in a copy, and written as JSON. Specialise it
/// to give a type a notation of its own:
///
///     static void Load(T& value, const Data& data, Node* owner);  // Paths are relative to `owner`.
///     static void Dump(const T& value, std::string& json);
///     static void Repoint(T& value, const Copier& copier);         // Only if it holds references.
template <class T>
struct Codec;

// Starts from a value-initialised `T`, so record fields the data doesn't name keep the defaults of
// their type.
template <class T>
T Read(const Data& data, Node* owner = nullptr) {
    T value{};
    Codec<T>::Load(value, data, owner);
    return value;
}

// The check is made at compile time: a type whose codec has no `Repoint`, such as a number or a
// text, costs nothing. Containers call this for their elements rather than `Codec<T>::Repoint`,
// which might not exist.
template <class T>
void Repoint([[maybe_unused]] T& value, [[maybe_unused]] const Copier& copier) {
    if constexpr (requires { Codec<T>::Repoint(value, copier); }) {
        Codec<T>::Repoint(value, copier);
    }
}

void DumpText(std::string_view text, std::string& json);
void DumpNumber(double number, std::string& json);
/// Writes `"key":`, after a comma unless it is the object's first.
void DumpKey(std::string_view key, std::string& json);
/// The id of the object's node, or null.
void DumpReference(const Object* object, std::string& json);
/// The node that `path` names, or the first of its components that `matches`. Throws `DataError`.
Object* ReadReference(const Data& path, Node* owner, const std::type_info& type, bool (*matches)(Object&));

// Takes in private and inherited fields, but only those listed in a describe macro. The path of an
// `Asset` isn't listed, so it can't be set from data and isn't dumped as a field.
template <class T>
using DescribedFields =
    boost::describe::describe_members<T, boost::describe::mod_any_access | boost::describe::mod_inherited>;

// Needed beside the arithmetic codec, since `bool` counts as arithmetic too and would otherwise be
// read as a number.
template <>
struct Codec<bool> {
    static void Load(bool& value, const Data& data, Node*) { value = data.AsBool(); }
    static void Dump(bool value, std::string& json) { json += value ? "true" : "false"; }
};

template <class T>
requires std::is_arithmetic_v<T>
struct Codec<T> {
    static void Load(T& value, const Data& data, Node*) {
        if constexpr (std::is_integral_v<T>) {
            // Tested before the cast, so 300 for an 8-bit unsigned field is reported instead of
            // wrapping to 44.
            if (!std::in_range<T>(data.AsInteger())) {
                data.Fail("the number is out of range");
            }
            value = static_cast<T>(data.AsInteger());
        } else {
            value = static_cast<T>(data.AsNumber());
        }
    }
    static void Dump(T value, std::string& json) { DumpNumber(static_cast<double>(value), json); }
};

template <>
struct Codec<std::string> {
    static void Load(std::string& value, const Data& data, Node*) { value = data.AsText(); }
    static void Dump(const std::string& value, std::string& json) { DumpText(value, json); }
};

/// `[x, y]`, or one number for both.
template <>
struct Codec<Vec2> {
    static void Load(Vec2& value, const Data& data, Node*);
    static void Dump(Vec2 value, std::string& json);
};

/// `[x, y, width, height]`.
template <>
struct Codec<Rect> {
    static void Load(Rect& value, const Data& data, Node*);
    static void Dump(const Rect& value, std::string& json);
};

/// `"#rrggbb"`, `"#rrggbbaa"`, a name, or `[r, g, b, a]` from 0 to 1.
template <>
struct Codec<Color> {
    static void Load(Color& value, const Data& data, Node*);
    static void Dump(const Color& value, std::string& json) { DumpText(value.ToString(), json); }
};

template <class T>
requires std::is_enum_v<T>
struct Codec<T> {
    static void Load(T& value, const Data& data, Node*) {
        if (const auto parsed = ParseEnum<T>(data.AsText())) {
            value = *parsed;
            return;
        }
        // The message lists the names that would have been accepted, so a misspelt one can be put
        // right from the error alone.
        std::string names;
        for (const auto& member : EnumMembers<T>) {
            names.append(" ").append(member.Name);
        }
        data.Fail("unknown '" + data.Scalar + "'; expected one of" + names);
    }
    static void Dump(T value, std::string& json) { DumpText(EnumName(value), json); }
};

// A reference is written in data as a path but dumped as a node id, so the dumped form isn't meant
// for `Load`.
template <class T>
struct Codec<Ref<T>> {
    static void Load(Ref<T>& value, const Data& data, Node* owner) {
        // Captures nothing, so it converts to a plain function pointer. That lets `ReadReference`
        // stay an ordinary function while the type test is made here.
        const auto matches = [](Object& object) { return dynamic_cast<T*>(&object) != nullptr; };
        // The static cast relies on `matches` having accepted the object; null passes through
        // unchanged.
        value = static_cast<T*>(ReadReference(data, owner, typeid(T), matches));
    }
    // Looks the target up by its handle at the time of the dump, and writes null if nothing is
    // found.
    static void Dump(const Ref<T>& value, std::string& json) { DumpReference(Object::Find(value.GetHandle()), json); }
    static void Repoint(Ref<T>& value, const Copier& copier) { value = copier.Twin(value); }
};

/// An asset: its path, or its fields written out in place.
template <class T>
struct Codec<std::shared_ptr<T>> {
    static void Load(std::shared_ptr<T>& value, const Data& data, Node*) {
        // An asset of another class turns into null in the cast, which the next check tells apart
        // from a null in the data.
        value = data.IsNull() ? nullptr : std::dynamic_pointer_cast<T>(Resources::FromData(data, typeid(T)));
        if (!value && !data.IsNull()) {
            data.Fail("expected a " + TypeName(typeid(T)));
        }
    }
    static void Dump(const std::shared_ptr<T>& value, std::string& json) {
        // Only the path is written, not the fields, so an asset without a path comes out as an
        // empty text.
        value ? DumpText(value->GetPath(), json) : DumpReference(nullptr, json);
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Load(std::optional<T>& value, const Data& data, Node* owner) {
        // Null means no value here and never reaches the codec of `T`; an optional reference given
        // as null is therefore empty, not a held null reference.
        value = data.IsNull() ? std::nullopt : std::optional(Read<T>(data, owner));
    }
    static void Dump(const std::optional<T>& value, std::string& json) {
        value ? Codec<T>::Dump(*value, json) : DumpReference(nullptr, json);
    }
    static void Repoint(std::optional<T>& value, const Copier& copier) {
        if (value) {
            engine::Repoint(*value, copier);
        }
    }
};

template <class T>
struct Codec<std::vector<T>> {
    static void Load(std::vector<T>& value, const Data& data, Node* owner) {
        // The data replaces the whole list, defaults included; null leaves it empty.
        value.clear();
        for (const Data& item : data.AsList()) {
            value.push_back(Read<T>(item, owner));
        }
    }
    static void Dump(const std::vector<T>& value, std::string& json) {
        json += '[';
        for (const T& item : value) {
            // The last character is `[` only before the first item, since no dumped value ends in
            // an open bracket.
            json += json.back() == '[' ? "" : ",";
            Codec<T>::Dump(item, json);
        }
        json += ']';
    }
    // The elements of `std::vector<bool>` are proxies that can't bind to `T&`. The constraint
    // removes this overload for them, and the free `Repoint` then skips the vector.
    static void Repoint(std::vector<T>& value, const Copier& copier) requires(!std::is_same_v<T, bool>) {
        for (T& item : value) {
            engine::Repoint(item, copier);
        }
    }
};

template <class T, class Compare>
struct Codec<std::map<std::string, T, Compare>> {
    using Map = std::map<std::string, T, Compare>;

    static void Load(Map& value, const Data& data, Node* owner) {
        // As with lists, entries from the data replace the defaults rather than joining them.
        value.clear();
        for (const Data& item : data.AsMap()) {
            // Creates the entry first and loads into it in place, so a record starts from its own
            // defaults.
            Codec<T>::Load(value[item.Key], item, owner);
        }
    }
    static void Dump(const Map& value, std::string& json) {
        json += '{';
        for (const auto& [key, item] : value) {
            DumpKey(key, json);
            Codec<T>::Dump(item, json);
        }
        json += '}';
    }
    static void Repoint(Map& value, const Copier& copier) {
        for (auto& [key, item] : value) {
            engine::Repoint(item, copier);
        }
    }
};

/// A plain record with described fields.
template <class T>
requires boost::describe::has_describe_members<T>::value struct Codec<T> {
    // Fields the data leaves out keep their present values, so a record is changed rather than
    // reset. An entry that matches no field fails at its own line, which catches misspelt names.
    static void Load(T& value, const Data& data, Node* owner) {
        for (const Data& entry : data.AsMap()) {
            bool isKnown = false;
            // The type `F` of a field is known only inside the visitor, so every entry is compared
            // with the name of every field.
            ForEach(value, [&]<class F>(const char* name, F& field) {
                if (entry.Key == name) {
                    Codec<F>::Load(field, entry, owner);
                    isKnown = true;
                }
            });
            if (!isKnown) {
                entry.Fail(TypeName(typeid(T)) + " has no field '" + entry.Key + "'");
            }
        }
    }
    static void Dump(const T& value, std::string& json) {
        json += '{';
        // Every field is written, also those that still hold their defaults, in the order the
        // description gives.
        ForEach(value, [&]<class F>(const char* name, const F& field) {
            DumpKey(name, json);
            Codec<F>::Dump(field, json);
        });
        json += '}';
    }
    static void Repoint(T& value, const Copier& copier) {
        ForEach(value, [&](const char*, auto& field) { engine::Repoint(field, copier); });
    }

private:
    // `record` binds to a const or a mutable object alike, so one loop serves loading, dumping and
    // repointing. Access goes through member pointers from the description, which also reach
    // private fields.
    static void ForEach(auto& record, auto visit) {
        boost::mp11::mp_for_each<DescribedFields<T>>([&](auto field) { visit(field.name, record.*field.pointer); });
    }
};

}  // namespace engine
