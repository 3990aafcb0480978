#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "engine/graphics/texture.h"

namespace engine {

enum class Shader {
    /// The picture times its tint.
    Default,
    /// The picture, hidden where "_MaskTex" is painted. The mask spans "_Rect" of the picture's texture coordinates.
    Erase,
    /// "_Color" laid over the picture in the mode that a keyword names, from "BmNormal" to "BmLuminosity". With
    /// "USE_MASK_ON" it shows only where "_MaskTex" is opaque; "_MaskRect" of the mask spans "_Rect" of the picture.
    Blend,
};
BOOST_DESCRIBE_ENUM(Shader, Default, Erase, Blend)

/// A shader and its settings. Everything drawn with one material shares them; copy it to have settings apart.
///
///     {type: Material, shader: Blend, colors: {_Color: "#ff8080"}, keywords: [BmMultiply]}
class Material final : public Asset {
public:
    static constexpr std::string_view MainTexture = "_MainTex";

    explicit Material(Shader shader = Shader::Default) : m_Shader(shader) {}

    Shader GetShader() const { return m_Shader; }

    /// Null if unset.
    const std::shared_ptr<Texture>& GetTexture(std::string_view name) const;
    void SetTexture(std::string_view name, std::shared_ptr<Texture> texture);
    /// A vector is (left, bottom, right, top); (0, 0, 1, 1) if unset.
    Rect GetVector(std::string_view name) const;
    void SetVector(std::string_view name, const Rect& value);
    /// White if unset.
    Color GetColor(std::string_view name) const;
    void SetColor(std::string_view name, Color color);

    bool IsKeywordEnabled(std::string_view keyword) const;
    void EnableKeyword(std::string_view keyword);
    void DisableKeyword(std::string_view keyword);

private:
    template <class T>
    using Properties = std::map<std::string, T, std::less<>>;

    Shader m_Shader;
    Properties<std::shared_ptr<Texture>> m_Textures;
    Properties<Rect> m_Vectors;
    Properties<Color> m_Colors;
    std::vector<std::string> m_Keywords;

    BOOST_DESCRIBE_CLASS(Material, (), (), (), (m_Shader, m_Vectors, m_Colors, m_Keywords))
};

}  // namespace engine
