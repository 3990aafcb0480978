#include "platform/gl/gl_renderer.h"

#include <malloc.h>

#include <algorithm>
#include <cstddef>
#include <glm/common.hpp>
#include <stdexcept>

#include "platform/gl/programs.h"

namespace platform {
namespace {

using namespace engine;

/// Blocks this large, which are nearly all pictures, are given back to the system as soon as they are freed.
constexpr int LargeBlockBytes = 256 * 1024;

/// What the renderer and its textures, which may outlive it, have in common.
struct Shared {
    std::shared_ptr<GlContext> Context;
    std::size_t TextureBytes = 0;
};

class GlTexture final : public GpuTexture {
public:
    GlTexture(std::shared_ptr<Shared> shared, const Bitmap& picture)
        : GlTexture(std::move(shared), picture.Size, picture.Pixels.data()) {
        IsOpaque = std::ranges::all_of(picture.Pixels, [](Pixel pixel) { return pixel.A == 255; });
    }

    /// One to draw into, whose pixels are undefined until then.
    GlTexture(std::shared_ptr<Shared> shared, glm::ivec2 size, const Pixel* pixels = nullptr)
        : IsOpaque(false), Size(size), m_Shared(std::move(shared)) {
        glGenTextures(1, &m_Id);
        Bind();
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, Size.x, Size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
        m_Shared->TextureBytes += Bytes();
    }

    ~GlTexture() override {
        m_Shared->Context->MakeCurrent();
        glDeleteFramebuffers(1, &m_Framebuffer);
        glDeleteRenderbuffers(1, &m_Stencil);
        glDeleteTextures(1, &m_Id);
        m_Shared->TextureBytes -= Bytes();
    }

    void Bind() const { glBindTexture(GL_TEXTURE_2D, m_Id); }

    void Write(glm::ivec2 topLeft, const Bitmap& block) {
        Bind();
        glTexSubImage2D(GL_TEXTURE_2D, 0, topLeft.x, topLeft.y, block.Size.x, block.Size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                        block.Pixels.data());
        IsOpaque = false;
    }

    /// Makes it what is drawn to and read from.
    void BindAsTarget() {
        if (m_Framebuffer == 0) {
            MakeFramebuffer();
        }
        glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            throw std::runtime_error("The graphics driver can't draw into a picture of this size.");
        }
    }

    bool IsOpaque;
    const glm::ivec2 Size;

private:
    std::size_t Bytes() const { return sizeof(Pixel) * Size.x * Size.y; }

    void MakeFramebuffer() {
        glGenRenderbuffers(1, &m_Stencil);
        glBindRenderbuffer(GL_RENDERBUFFER, m_Stencil);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, Size.x, Size.y);
        glGenFramebuffers(1, &m_Framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_Id, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, m_Stencil);
    }

    std::shared_ptr<Shared> m_Shared;
    GLuint m_Id = 0;
    GLuint m_Framebuffer = 0;
    GLuint m_Stencil = 0;
};

/// Where a list is being drawn.
struct Target {
    Vec2 ListSize;
    glm::ivec2 Pixels;
    bool IsTopRowFirst;  ///< As in every texture, but not on the screen.
};

void Switch(GLenum capability, bool isOn) {
    isOn ? glEnable(capability) : glDisable(capability);
}

void Clear(Color color, GLbitfield alsoClear = 0) {
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(color.R * color.A, color.G * color.A, color.B * color.A, color.A);
    glClear(GL_COLOR_BUFFER_BIT | alsoClear);
}

void SetClip(const std::optional<Rect>& clip, const Target& target) {
    Switch(GL_SCISSOR_TEST, clip.has_value());
    if (clip) {
        const auto toPixels = [&](Vec2 point) {
            return glm::ivec2(glm::round(glm::clamp(point / target.ListSize, 0.f, 1.f) * Vec2(target.Pixels)));
        };
        const glm::ivec2 min = toPixels(clip->Min);
        const glm::ivec2 max = toPixels(clip->Max);
        glScissor(min.x, target.IsTopRowFirst ? target.Pixels.y - max.y : min.y, max.x - min.x, max.y - min.y);
    }
}

void SetStencil(const DrawList::State& state) {
    using enum DrawList::MaskStep;
    const bool drawsColor = state.Step == None;
    Switch(GL_STENCIL_TEST, !drawsColor || state.MaskDepth > 0);
    glStencilFunc(GL_EQUAL, state.MaskDepth, 0xff);
    glStencilOp(GL_KEEP, GL_KEEP, drawsColor ? GL_KEEP : state.Step == Raise ? GL_INCR : GL_DECR);
    glColorMask(drawsColor, drawsColor, drawsColor, drawsColor);
}

void DrawTriangles(const std::vector<DrawList::Vertex>& vertices) {
    const auto point = [](GLuint attribute, GLint size, GLenum type, const void* first) {
        glEnableVertexAttribArray(attribute);
        glVertexAttribPointer(attribute, size, type, type != GL_FLOAT, sizeof(DrawList::Vertex), first);
    };
    point(Program::Position, 2, GL_FLOAT, &vertices[0].Position);
    point(Program::Uv, 2, GL_FLOAT, &vertices[0].Uv);
    point(Program::Tint, 4, GL_UNSIGNED_BYTE, &vertices[0].Tint);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
}

class GlRenderer final : public Renderer {
public:
    explicit GlRenderer(std::shared_ptr<GlContext> context) : m_Shared(std::make_shared<Shared>(Shared{context})) {}

    void Draw(const DrawList& list) override {
        if (!m_Shared->Context->HasScreen()) {
            DrawAside(list, list.Size());
            return;
        }
        Prepare(list, list.Size());
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        DrawFrame(list, {list.Size(), list.Size(), false}, list.Background().WithAlpha(1));
    }

    Bitmap Capture(const DrawList& list, int scale) override {
        const glm::ivec2 size = glm::ivec2(list.Size()) * scale;
        DrawAside(list, size);
        Bitmap picture(size);
        glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.Pixels.data());
        m_Aside.reset();
        return picture;
    }

    void Finish() override {
        m_Shared->Context->MakeCurrent();
        glFinish();
    }

    std::size_t TextureBytes() const override { return m_Shared->TextureBytes; }

private:
    void DrawAside(const DrawList& list, glm::ivec2 size) {
        Prepare(list, size);
        if (!m_Aside || m_Aside->Size != size) {
            m_Aside = std::make_unique<GlTexture>(m_Shared, size);
        }
        m_Aside->BindAsTarget();
        DrawFrame(list, {list.Size(), size, true}, list.Background().WithAlpha(1));
    }

    /// Brings the list's textures up to date first, and draws its layers, each into a picture as large as the target:
    /// that would stall a frame that has begun.
    void Prepare(const DrawList& list, glm::ivec2 pixels) {
        m_Shared->Context->MakeCurrent();
        for (const auto& [content, picture] : list.Layers()) {
            Prepare(*content, pixels);
            auto& target = picture->Gpu();
            if (!target || static_cast<GlTexture&>(*target).Size != pixels) {
                target = std::make_unique<GlTexture>(m_Shared, pixels);
            }
            static_cast<GlTexture&>(*target).BindAsTarget();
            DrawFrame(*content, {content->Size(), pixels, true}, content->Background());
        }
        for (const auto& batch : list.Batches()) {
            for (const Texture* texture : {&PictureOf(batch.State.Paint), MaskOf(batch.State.Paint)}) {
                if (const auto* painted = dynamic_cast<const RenderTexture*>(texture)) {
                    CatchUp(*painted);
                } else if (texture) {
                    Upload(*texture);
                }
            }
        }
    }

    void CatchUp(const RenderTexture& texture) {
        auto& [clear, strokes] = texture.Pending();
        if (!clear && strokes.empty()) {
            return;
        }
        Upload(texture).BindAsTarget();
        if (clear) {
            Clear(*clear);
        }
        m_Strokes.Begin(texture.Size());
        const Affine toPixels = Affine::From({}, 0, texture.Size());
        for (const auto& stroke : strokes) {
            m_Strokes.Quad(toPixels, stroke.Area, stroke.Uv, stroke.Tint, {stroke.Brush.get()});
        }
        DrawBatches(m_Strokes, {texture.Size(), texture.Size(), true});
        clear.reset();
        strokes.clear();
    }

    void DrawFrame(const DrawList& list, const Target& target, Color background) {
        const bool hasMasks =
            std::ranges::any_of(list.Batches(), [](const auto& batch) { return batch.State.MaskDepth > 0; });
        Clear(background, hasMasks ? GL_STENCIL_BUFFER_BIT : 0);
        DrawBatches(list, target);
    }

    void DrawBatches(const DrawList& list, const Target& target) {
        glViewport(0, 0, target.Pixels.x, target.Pixels.y);
        glDisable(GL_DITHER);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        const float up = target.IsTopRowFirst ? -1 : 1;
        for (const auto& [state, vertices, hasOpaqueTints] : list.Batches()) {
            const Program& program = state.Step == DrawList::MaskStep::None ? m_Programs.For(state.Paint.Material)
                                                                            : m_Programs.ForMaskShape();
            glUseProgram(program.Id);
            glUniform4f(program.ToClip, 2 / target.ListSize.x, up * 2 / target.ListSize.y, -1, -up);
            if (state.Paint.Material) {
                SetMaterial(program, state.Paint);
            }
            const GlTexture& picture = Upload(PictureOf(state.Paint));
            picture.Bind();
            // A backdrop is most of a frame's pixels, and is much cheaper without blending.
            Switch(GL_BLEND, !picture.IsOpaque || !hasOpaqueTints || state.Paint.Material);
            SetClip(state.Clip, target);
            SetStencil(state);
            DrawTriangles(vertices);
        }
    }

    void SetMaterial(const Program& program, const Paint& paint) {
        const Rect from = paint.Material->GetVector("_Rect");
        const Rect to = paint.Material->GetVector("_MaskRect");
        const Vec2 scale = from.IsEmpty() ? Vec2() : to.Size() / from.Size();
        const Vec2 offset = to.Min - from.Min * scale;
        const Color color = paint.Material->GetColor("_Color");
        glUniform4f(program.ToMask, scale.x, scale.y, offset.x, offset.y);
        glUniform4f(program.Color, color.R, color.G, color.B, color.A);
        glActiveTexture(GL_TEXTURE1);
        Upload(*MaskOf(paint)).Bind();
        glActiveTexture(GL_TEXTURE0);
    }

    const Texture& PictureOf(const Paint& paint) const { return paint.Texture ? *paint.Texture : *m_White; }

    /// Where a material has no mask, one that changes nothing stands in.
    const Texture* MaskOf(const Paint& paint) const {
        if (!paint.Material) {
            return nullptr;
        }
        const Texture* mask = paint.Material->GetTexture("_MaskTex").get();
        if (paint.Material->GetShader() == Shader::Erase) {
            return mask ? mask : &m_Transparent;
        }
        return mask && paint.Material->IsKeywordEnabled("USE_MASK_ON") ? mask : m_White.get();
    }

    GlTexture& Upload(const Texture& texture) {
        if (!texture.Gpu()) {
            texture.Gpu() = std::make_unique<GlTexture>(m_Shared, texture.ReadPixels());
        }
        auto& uploaded = static_cast<GlTexture&>(*texture.Gpu());
        for (const auto& patch : texture.TakePatches()) {
            uploaded.Write(patch.TopLeft, patch.Pixels());
        }
        return uploaded;
    }

    std::shared_ptr<Shared> m_Shared;
    Programs m_Programs;
    std::shared_ptr<Texture> m_White = Texture::Create(Bitmap({1, 1}, Pixel::From(Color::White())));
    Texture m_Transparent{{1, 1}};
    std::unique_ptr<GlTexture> m_Aside;
    DrawList m_Strokes;
};

}  // namespace

std::shared_ptr<engine::Renderer> MakeGlRenderer(std::shared_ptr<GlContext> context) {
    mallopt(M_MMAP_THRESHOLD, LargeBlockBytes);
    return std::make_shared<GlRenderer>(std::move(context));
}

}  // namespace platform
