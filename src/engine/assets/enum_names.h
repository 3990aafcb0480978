#pragma once

#include <array>
#include <boost/describe/enum.hpp>
#include <boost/describe/enumerators.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

template <class E>
struct EnumMember {
    E Value;
    std::string_view Name;
};

/// The members of an enumeration, as `BOOST_DESCRIBE_ENUM` lists them.
template <class E>
inline constexpr auto EnumMembers = []<template <class...> class List, class... D>(List<D...>) {
    return std::array<EnumMember<E>, sizeof...(D)>{{{D::value, D::name}...}};
}(boost::describe::describe_enumerators<E>());

/// The first listed name of the value, or its number if it has none.
template <class E>
std::string EnumName(E value) {
    for (const auto& member : EnumMembers<E>) {
        if (member.Value == value) {
            return std::string(member.Name);
        }
    }
    return std::to_string(static_cast<long long>(value));
}

template <class E>
std::optional<E> ParseEnum(std::string_view name) {
    for (const auto& member : EnumMembers<E>) {
        if (member.Name == name) {
            return member.Value;
        }
    }
    return std::nullopt;
}

}  // namespace engine
