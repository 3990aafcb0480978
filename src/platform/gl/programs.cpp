/*
 * Links the OpenGL ES programs that draw pictures, each on its first request. The material picks a
 * fragment body and, for blending, a colour formula; the addresses of these strings are the key to
 * the linked programs. On a miss, the shared head, the formula and the body are joined and linked
 * with the one vertex shader, and the result is kept. A context must be current on a request,
 * since a miss calls OpenGL.
 */
#include "platform/gl/programs.h"

#include <array>
#include <stdexcept>

namespace platform {
namespace {

using engine::Shader;

// Textures are stored top row first, hence the flips.
constexpr const char* VertexShader = R"(
attribute vec2 aPosition;
attribute vec2 aUv;
attribute vec4 aTint;
uniform vec4 uToClip;
uniform vec4 uToMask;
varying vec2 vUv;
varying vec2 vMaskUv;
varying vec4 vTint;
void main() {
    vec2 mask = aUv * uToMask.xy + uToMask.zw;
    vUv = vec2(aUv.x, 1.0 - aUv.y);
    vMaskUv = vec2(mask.x, 1.0 - mask.y);
    vTint = aTint;
    gl_Position = vec4(aPosition * uToClip.xy + uToClip.zw, 0.0, 1.0);
})";

constexpr const char* FragmentHead = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D uPicture;
uniform sampler2D uMask;
uniform vec4 uColor;
varying vec2 vUv;
varying vec2 vMaskUv;
varying vec4 vTint;
)";

constexpr const char* PlainBody = "void main() { gl_FragColor = texture2D(uPicture, vUv) * vTint; }";

// A discarded pixel changes no buffer, the stencil included, so the shape is cut at half: an alpha
// of 0.49 leaves no trace, one of 0.5 does.
constexpr const char* MaskShapeBody =
    "void main() { if (texture2D(uPicture, vUv).a < 0.5) discard; gl_FragColor = vec4(0.0); }";

// Colours are premultiplied by alpha, so the mask scales all four channels alike: a mask alpha of
// 0.25 keeps three quarters of the picture.
constexpr const char* EraseBody =
    "void main() { gl_FragColor = texture2D(uPicture, vUv) * vTint * (1.0 - texture2D(uMask, vMaskUv).a); }";

// `b` is the picture and `s` the colour laid over it, both with straight alpha.
constexpr const char* BlendBody = R"(
vec3 over(vec3 a, vec3 b) { return min(a / max(b, 0.0001), 1.0); }
vec3 burn(vec3 b, vec3 s) { return 1.0 - over(1.0 - b, s); }
vec3 dodge(vec3 b, vec3 s) { return over(b, 1.0 - s); }
vec3 screen(vec3 b, vec3 s) { return b + s - b * s; }
vec3 split(vec3 by, vec3 dark, vec3 light) { return mix(dark, light, step(0.5, by)); }
vec3 hard(vec3 b, vec3 s) { return split(s, 2.0 * b * s, screen(b, 2.0 * s - 1.0)); }
float lum(vec3 c) { return dot(c, vec3(0.3, 0.59, 0.11)); }
float low(vec3 c) { return min(c.r, min(c.g, c.b)); }
float high(vec3 c) { return max(c.r, max(c.g, c.b)); }
vec3 withSat(vec3 c, vec3 of) { return (c - low(c)) * (high(of) - low(of)) / max(high(c) - low(c), 0.0001); }
vec3 withLum(vec3 c, vec3 of) {
    float l = lum(of);
    c += l - lum(c);
    if (low(c) < 0.0) c = l + (c - l) * l / (l - low(c));
    if (high(c) > 1.0) c = l + (c - l) * (1.0 - l) / (high(c) - l);
    return c;
}
void main() {
    vec4 picture = texture2D(uPicture, vUv) * vTint;
    vec3 b = over(picture.rgb, vec3(picture.a));
    vec3 s = uColor.rgb;
    float weight = uColor.a * texture2D(uMask, vMaskUv).a;
    gl_FragColor = vec4(mix(b, clamp(FORMULA, 0.0, 1.0), weight), 1.0) * picture.a;
})";

struct BlendMode {
    std::string_view Keyword;
    // A GLSL expression in `b` and `s`. It may use the helpers of BlendBody and leave the range 0
    // to 1, as the body clamps it: BmLinearBurn of 0.2 and 0.3 gives -0.5, which becomes 0.
    const char* Formula;
};

// The first enabled keyword wins, so the order counts for a material with several. The size has to
// match the entries, since a spare one would hold a null formula.
constexpr std::array<BlendMode, 26> BlendModes{{
    {"BmNormal", "s"},
    {"BmDarken", "min(b, s)"},
    {"BmMultiply", "b * s"},
    {"BmColorBurn", "burn(b, s)"},
    {"BmLinearBurn", "b + s - 1.0"},
    {"BmDarkerColor", "lum(b) < lum(s) ? b : s"},
    {"BmLighten", "max(b, s)"},
    {"BmScreen", "screen(b, s)"},
    {"BmColorDodge", "dodge(b, s)"},
    {"BmLinearDodge", "b + s"},
    {"BmLighterColor", "lum(b) > lum(s) ? b : s"},
    {"BmOverlay", "hard(s, b)"},
    {"BmSoftLight", "b + (2.0 * s - 1.0) * split(s, b - b * b, sqrt(b) - b)"},
    {"BmHardLight", "hard(b, s)"},
    {"BmVividLight", "split(s, burn(b, 2.0 * s), dodge(b, 2.0 * s - 1.0))"},
    {"BmLinearLight", "b + 2.0 * s - 1.0"},
    {"BmPinLight", "split(s, min(b, 2.0 * s), max(b, 2.0 * s - 1.0))"},
    {"BmHardMix", "step(1.0, b + s)"},
    {"BmDifference", "abs(b - s)"},
    {"BmExclusion", "b + s - 2.0 * b * s"},
    {"BmSubtract", "b - s"},
    {"BmDivide", "over(b, s)"},
    {"BmHue", "withLum(withSat(s, b), b)"},
    {"BmSaturation", "withLum(withSat(b, s), b)"},
    {"BmColor", "withLum(s, b)"},
    {"BmLuminosity", "withLum(b, s)"},
}};

/// Without a mode the picture stays as it is.
const char* FormulaOf(const engine::Material& material) {
    for (const BlendMode& mode : BlendModes) {
        if (material.IsKeywordEnabled(mode.Keyword)) {
            return mode.Formula;
        }
    }
    // Mixing `b` with itself gives `b` at any weight, so neither the colour nor the mask shows.
    return "b";
}

// A failed compilation isn't reported here: it makes the link fail, and Link throws.
void Attach(GLuint program, GLenum kind, const std::string& source) {
    const GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

Program Link(const std::string& fragmentShader) {
    const GLuint id = glCreateProgram();
    Attach(id, GL_VERTEX_SHADER, VertexShader);
    Attach(id, GL_FRAGMENT_SHADER, fragmentShader);
    // Locations take effect at the link, so they are bound before it. Fixed ones let one vertex
    // layout serve every program.
    glBindAttribLocation(id, Program::Position, "aPosition");
    glBindAttribLocation(id, Program::Uv, "aUv");
    glBindAttribLocation(id, Program::Tint, "aTint");
    glLinkProgram(id);

    GLint isLinked = GL_FALSE;
    glGetProgramiv(id, GL_LINK_STATUS, &isLinked);
    if (!isLinked) {
        std::array<char, 512> cause{};
        glGetProgramInfoLog(id, cause.size(), nullptr, cause.data());
        throw std::runtime_error(std::string("The graphics driver refused a shader: ") + cause.data());
    }
    // Uniforms are set on the program in use, hence this call, which leaves the new program in
    // use. The value stays with the program; a body without uMask gives location -1, which OpenGL
    // ignores.
    glUseProgram(id);
    glUniform1i(glGetUniformLocation(id, "uMask"), 1);
    return {id, glGetUniformLocation(id, "uToClip"), glGetUniformLocation(id, "uToMask"),
            glGetUniformLocation(id, "uColor")};
}

}  // namespace

const Program& Programs::For(const engine::Material* material) {
    const Shader shader = material ? material->GetShader() : Shader::Default;
    if (shader == Shader::Blend) {
        return Get(BlendBody, FormulaOf(*material));
    }
    return Get(shader == Shader::Erase ? EraseBody : PlainBody);
}

const Program& Programs::ForMaskShape() {
    return Get(MaskShapeBody);
}

const Program& Programs::Get(const char* body, const char* formula) {
    // A miss inserts an entry with Id 0, which OpenGL never gives to a program. If Link throws,
    // the entry stays so and the next request tries again. References handed out stay valid, as a
    // map doesn't move its entries.
    Program& program = m_Linked[{body, formula}];
    if (program.Id == 0) {
        const std::string define = formula ? "#define FORMULA (" + std::string(formula) + ")\n" : "";
        program = Link(FragmentHead + define + body);
    }
    return program;
}

}  // namespace platform
