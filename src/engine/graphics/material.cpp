/*
 * Keeps a material's settings by name and answers with a fixed value for names that were never
 * set.
 */
#include "engine/graphics/material.h"

#include <algorithm>

namespace engine {
namespace {

// Returns a reference into the map or to `unset` itself, so `unset` must live as long as the
// result is used. Callers that return a copy may pass a temporary; GetTexture returns the
// reference on and so needs a static null.
template <class Map>
const typename Map::mapped_type& Lookup(const Map& map, std::string_view name, const typename Map::mapped_type& unset) {
    const auto found = map.find(name);
    return found == map.end() ? unset : found->second;
}

}  // namespace

const std::shared_ptr<Texture>& Material::GetTexture(std::string_view name) const {
    static const std::shared_ptr<Texture> none;
    return Lookup(m_Textures, name, none);
}

void Material::SetTexture(std::string_view name, std::shared_ptr<Texture> texture) {
    m_Textures[std::string(name)] = std::move(texture);
}

Rect Material::GetVector(std::string_view name) const {
    return Lookup(m_Vectors, name, {{0, 0}, {1, 1}});
}

void Material::SetVector(std::string_view name, const Rect& value) {
    m_Vectors[std::string(name)] = value;
}

Color Material::GetColor(std::string_view name) const {
    return Lookup(m_Colors, name, Color::White());
}

void Material::SetColor(std::string_view name, Color color) {
    m_Colors[std::string(name)] = color;
}

bool Material::IsKeywordEnabled(std::string_view keyword) const {
    return std::ranges::find(m_Keywords, keyword) != m_Keywords.end();
}

// A keyword is stored once however often it is enabled, so a single DisableKeyword turns it off.
void Material::EnableKeyword(std::string_view keyword) {
    if (!IsKeywordEnabled(keyword)) {
        m_Keywords.emplace_back(keyword);
    }
}

void Material::DisableKeyword(std::string_view keyword) {
    std::erase(m_Keywords, keyword);
}

}  // namespace engine
