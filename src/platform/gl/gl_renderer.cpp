/*
 * Draws the engine's lists with OpenGL ES 2, on the screen or into a texture. Prepare first walks
 * a list and its layers, uploading textures, replaying strokes and drawing layers into their
 * pictures; DrawFrame then clears the target and draws the batches in order. GL state carries over
 * from one draw to the next, so each step sets what it depends on. Colours are premultiplied by
 * their alpha, and nested masks are counted in the stencil buffer.
 */
#include "platform/gl/gl_renderer.h"

#include <malloc.h>

#include <algorithm>
#include <cstddef>
#include <glm/common.hpp>
#include <stdexcept>
#include <string>

#include "engine/system/log.h"
#include "platform/gl/programs.h"

namespace platform {
namespace {

using namespace engine;

/// Blocks this large, which are nearly all pictures, are given back to the system as soon as they are freed.
constexpr int LargeBlockBytes = 256 * 1024;

/// What the renderer and its textures, which may outlive it, have in common.
struct Shared {
    // Shared with every texture, so the context lives until the last of them is deleted.
    std::shared_ptr<GlContext> Context;
    // A sum worked out from sizes, not asked of the driver. What a texture adds, its destructor
    // takes off again.
    std::size_t TextureBytes = 0;
};

// A picture on the graphics card. The framebuffer and the stencil are made when it is first drawn
// into, so a picture that is only shown costs 4 bytes a pixel, and a target 5: 1024x1024 takes 4
// MiB, or 5.
class GlTexture final : public GpuTexture {
public:
    GlTexture(std::shared_ptr<Shared> shared, const Bitmap& picture)
        : GlTexture(std::move(shared), picture.Size, picture.Pixels.data()) {
        // One look at each pixel here lets DrawBatch leave blending off whenever the picture is
        // drawn.
        IsOpaque = std::ranges::all_of(picture.Pixels, [](Pixel pixel) { return pixel.A == 255; });
    }

    /// One to draw into, whose pixels are undefined until then.
    GlTexture(std::shared_ptr<Shared> shared, glm::ivec2 size, const Pixel* pixels = nullptr)
        : IsOpaque(false), Size(size), m_Shared(std::move(shared)) {
        glGenTextures(1, &m_Id);
        Bind();
        // The default filter expects mipmaps, and there are none, so the texture would read as
        // black. ES 2 also demands clamping for sizes that aren't powers of two.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        // Null pixels reserve the storage without filling it.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, Size.x, Size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
        m_Shared->TextureBytes += Bytes();
    }

    ~GlTexture() override {
        // A texture can be released at any moment, also between frames, so the context is made
        // current first.
        m_Shared->Context->MakeCurrent();
        // GL ignores the name 0, so a texture that was never a target needs no check.
        glDeleteFramebuffers(1, &m_Framebuffer);
        glDeleteRenderbuffers(1, &m_Stencil);
        glDeleteTextures(1, &m_Id);
        // `m_Stencil` still holds its old number after the deletion, so StencilBytes gives what
        // MakeFramebuffer added.
        m_Shared->TextureBytes -= Bytes() + StencilBytes();
    }

    void Bind() const { glBindTexture(GL_TEXTURE_2D, m_Id); }

    void Write(glm::ivec2 topLeft, const Bitmap& block) {
        Bind();
        glTexSubImage2D(GL_TEXTURE_2D, 0, topLeft.x, topLeft.y, block.Size.x, block.Size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                        block.Pixels.data());
        // The block isn't examined. Taking the texture for transparent costs some blending,
        // whereas the reverse would draw holes as solid.
        IsOpaque = false;
    }

    /// Makes it what is drawn to and read from, if the driver can draw into it; it is asked only once.
    [[nodiscard]] bool TryBindAsTarget() {
        if (m_Framebuffer == 0) {
            MakeFramebuffer();
        }
        // Bound even if the answer is no, so a caller that gets false must bind another target
        // before drawing.
        glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer);
        return m_IsComplete;
    }

    void BindAsTarget() {
        if (!TryBindAsTarget()) {
            throw std::runtime_error(CantDrawInto(Size));
        }
    }

    static std::string CantDrawInto(glm::ivec2 size) {
        return "The graphics driver can't draw into a picture of " + std::to_string(size.x) + " by " +
               std::to_string(size.y) + ".";
    }

    bool IsOpaque;
    const glm::ivec2 Size;

private:
    std::size_t Bytes() const { return sizeof(Pixel) * Size.x * Size.y; }
    std::size_t StencilBytes() const { return m_Stencil == 0 ? 0 : std::size_t{1} * Size.x * Size.y; }

    void MakeFramebuffer() {
        glGenRenderbuffers(1, &m_Stencil);
        glBindRenderbuffer(GL_RENDERBUFFER, m_Stencil);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, Size.x, Size.y);
        // Has to follow glGenRenderbuffers, since StencilBytes is 0 as long as there is no
        // stencil.
        m_Shared->TextureBytes += StencilBytes();
        glGenFramebuffers(1, &m_Framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_Id, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, m_Stencil);
        // The answer is kept, so later calls don't put the question to the driver again.
        m_IsComplete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    }

    std::shared_ptr<Shared> m_Shared;
    GLuint m_Id = 0;
    GLuint m_Framebuffer = 0;
    GLuint m_Stencil = 0;
    bool m_IsComplete = false;
};

/// Where a list is being drawn.
struct Target {
    Rect Shows;  ///< The part of the list's space that the whole target holds.
    glm::ivec2 Pixels;
    bool IsTopRowFirst;  ///< As in every texture, but not on the screen.
};

void Switch(GLenum capability, bool isOn) {
    isOn ? glEnable(capability) : glDisable(capability);
}

// Limits drawing to the clip, in the target's pixels. For a target that shows (0, 0) to (200, 100)
// on 400x200 pixels, the clip (50, 10) to (150, 60) gives 200x100 pixels at x 100, with y 20 on
// the screen and 200 - 120 = 80 in a texture.
void SetClip(const std::optional<Rect>& clip, const Target& target) {
    Switch(GL_SCISSOR_TEST, clip.has_value());
    if (clip) {
        const auto toPixels = [&](Vec2 point) {
            const Vec2 within = (point - target.Shows.Min) / target.Shows.Size();
            // Edges are rounded, not sizes, so two clips that meet share their edge without a gap.
            // Clamping keeps a clip that reaches outside within the target.
            return glm::ivec2(glm::round(glm::clamp(within, 0.f, 1.f) * Vec2(target.Pixels)));
        };
        const glm::ivec2 min = toPixels(clip->Min);
        const glm::ivec2 max = toPixels(clip->Max);
        glScissor(min.x, target.IsTopRowFirst ? target.Pixels.y - max.y : min.y, max.x - min.x, max.y - min.y);
    }
}

/// Clears that part of the target, or the whole.
void Clear(Color color, GLbitfield alsoClear, const Target& target, const std::optional<Rect>& part = {}) {
    // glClear obeys the scissor and the colour mask, and the last batch may have left both
    // narrowed.
    SetClip(part, target);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    // Premultiplied like everything drawn: (1, 0.5, 0) at alpha 0.5 is cleared to (0.5, 0.25, 0,
    // 0.5).
    glClearColor(color.R * color.A, color.G * color.A, color.B * color.A, color.A);
    glClear(GL_COLOR_BUFFER_BIT | alsoClear);
}

// The stencil holds, for each pixel, how many masks cover it. A Raise at depth 0 turns 0 into 1
// under its shape, without colour; batches at depth 1 then draw only there; and the opposite step
// at depth 1 takes it back to 0. Because the test asks for equality, a mask raised at depth 1
// counts only inside the first.
void SetStencil(const DrawList::State& state) {
    using enum DrawList::MaskStep;
    const bool drawsColor = state.Step == None;
    Switch(GL_STENCIL_TEST, !drawsColor || state.MaskDepth > 0);
    glStencilFunc(GL_EQUAL, state.MaskDepth, 0xff);
    glStencilOp(GL_KEEP, GL_KEEP, drawsColor ? GL_KEEP : state.Step == Raise ? GL_INCR : GL_DECR);
    glColorMask(drawsColor, drawsColor, drawsColor, drawsColor);
}

// Draws straight from the vector's memory, which ES 2 allows while no vertex buffer is bound, so
// the vertices need to last only until the call returns. The vector must not be empty, as its
// first element is addressed.
void DrawTriangles(const std::vector<DrawList::Vertex>& vertices) {
    const auto point = [](GLuint attribute, GLint size, GLenum type, const void* first) {
        glEnableVertexAttribArray(attribute);
        // The flag after the type asks for scaling: tint bytes from 0 to 255 arrive as 0 to 1, and
        // floats as they are.
        glVertexAttribPointer(attribute, size, type, type != GL_FLOAT, sizeof(DrawList::Vertex), first);
    };
    point(Program::Position, 2, GL_FLOAT, &vertices[0].Position);
    point(Program::Uv, 2, GL_FLOAT, &vertices[0].Uv);
    point(Program::Tint, 4, GL_UNSIGNED_BYTE, &vertices[0].Tint);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
}

/// A premultiplied colour at that opacity, from 0 to 255.
Pixel Faded(Pixel pixel, int alpha) {
    // Adding 127 rounds to the nearest: 200 at alpha 128 gives 25727 / 255 = 100, and alpha 255
    // leaves a value unchanged. Alpha is scaled like the colours, which keeps the pixel
    // premultiplied.
    const auto channel = [&](std::uint8_t value) { return static_cast<std::uint8_t>((value * alpha + 127) / 255); };
    return {channel(pixel.R), channel(pixel.G), channel(pixel.B), channel(pixel.A)};
}

class GlRenderer final : public Renderer {
public:
    explicit GlRenderer(std::shared_ptr<GlContext> context) : m_Shared(std::make_shared<Shared>(Shared{context})) {}

    void Draw(const DrawList& list) override {
        // Without a screen the frame is still drawn in full, into a texture.
        if (!m_Shared->Context->HasScreen()) {
            DrawAside(list, 1);
            return;
        }
        Prepare(list, 1);
        // Prepare may have left a layer's framebuffer bound, so the screen is chosen after it.
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        DrawFrame(list, {{{0, 0}, list.Size()}, glm::ivec2(list.Size()), false}, list.Background().WithAlpha(1));
    }

    Bitmap Capture(const DrawList& list, int scale) override {
        DrawAside(list, scale);
        Bitmap picture(m_Aside->Size);
        // Reads the target that DrawAside left bound. Row 0 there is the picture's top row, so
        // nothing has to be turned over.
        glReadPixels(0, 0, picture.Size.x, picture.Size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.Pixels.data());
        // Its size depends on the scale, so it isn't kept; a later DrawAside makes a new one.
        m_Aside.reset();
        return picture;
    }

    void Finish() override {
        m_Shared->Context->MakeCurrent();
        glFinish();
    }

    std::size_t TextureBytes() const override { return m_Shared->TextureBytes; }

private:
    void DrawAside(const DrawList& list, int scale) {
        Prepare(list, scale);
        const glm::ivec2 size = glm::ivec2(list.Size()) * scale;
        // Consecutive frames of one size share the texture.
        if (!m_Aside || m_Aside->Size != size) {
            m_Aside = std::make_unique<GlTexture>(m_Shared, size);
        }
        m_Aside->BindAsTarget();
        DrawFrame(list, {{{0, 0}, list.Size()}, size, true}, list.Background().WithAlpha(1));
    }

    /// Brings the list's textures up to date first, and draws its layers into their pictures: that would stall a
    /// frame that has begun.
    void Prepare(const DrawList& list, int scale) {
        m_Shared->Context->MakeCurrent();
        // The pointers are of use only for the list being drawn, so they are gathered afresh for
        // each.
        m_Unmade.clear();
        PrepareList(list, scale);
    }

    void PrepareList(const DrawList& list, int scale) {
        for (const auto& layer : list.Layers()) {
            // Innermost first: drawing a layer needs the pictures of the layers inside it, and the
            // textures of its own batches.
            PrepareList(*layer.Content, scale);
            DrawLayer(layer, scale);
        }
        for (const auto& batch : list.Batches()) {
            for (const Texture* texture : {&PictureOf(batch.State.Paint), MaskOf(batch.State.Paint)}) {
                // The cast gives null both for an ordinary texture and for a missing mask, so the
                // second branch still has to check.
                if (const auto* painted = dynamic_cast<const RenderTexture*>(texture)) {
                    CatchUp(*painted);
                } else if (texture) {
                    Upload(*texture);
                }
            }
        }
    }

    /// Draws the layer's content into the corner of its picture. Where the driver can't draw into the picture, the
    /// content is drawn in its parts instead, where the picture would have been laid down.
    void DrawLayer(const DrawList::Layer& layer, int scale) {
        const glm::ivec2 pixels = layer.Picture->Size() * scale;
        auto& gpu = layer.Picture->Gpu();
        // A change of scale also makes a new texture: a picture of 100x50 needs 200x100 pixels at
        // scale 2.
        if (!gpu || static_cast<GlTexture&>(*gpu).Size != pixels) {
            gpu = std::make_unique<GlTexture>(m_Shared, pixels);
        }
        if (!static_cast<GlTexture&>(*gpu).TryBindAsTarget()) {
            // Told once in the renderer's life, while the picture goes on the list each time it
            // can't be made.
            if (!std::exchange(m_HasWarned, true)) {
                Log::Warning(GlTexture::CantDrawInto(pixels) + " A group that fades as one fades in its parts.");
            }
            m_Unmade.push_back(layer.Picture.get());
            return;
        }
        // The target spans the whole picture from the area's lower corner, so a picture larger
        // than its area isn't stretched. Clearing just the area leaves the unused rest alone.
        const Target target{{layer.Area.Min, layer.Area.Min + Vec2(layer.Picture->Size())}, pixels, true};
        DrawFrame(*layer.Content, target, Color::Clear(), layer.Area);
    }

    // Replays what was asked of a render texture since the last time: the clear first, then the
    // strokes in order, on top of what it already holds.
    void CatchUp(const RenderTexture& texture) {
        auto& [clear, strokes] = texture.Pending();
        if (!clear && strokes.empty()) {
            return;
        }
        Upload(texture).BindAsTarget();
        const Target target{{{0, 0}, Vec2(texture.Size())}, texture.Size(), true};
        if (clear) {
            Clear(*clear, 0, target);
        }
        m_Strokes.Begin(texture.Size());
        // Stroke areas are scaled by the texture's size, which also makes the list's units its
        // pixels.
        const Affine toPixels = Affine::From({}, 0, texture.Size());
        for (const auto& stroke : strokes) {
            m_Strokes.Quad(toPixels, stroke.Area, stroke.Uv, stroke.Tint, {stroke.Brush.get()});
        }
        DrawBatches(m_Strokes, target);
        // Emptied only after drawing, since the batches refer to the brushes through plain
        // pointers that the strokes own a share of. Left in place, the strokes would be drawn
        // again next time.
        clear.reset();
        strokes.clear();
    }

    /// Clears the part of the target that the list may touch, or the whole, and draws the list.
    void DrawFrame(const DrawList& list, const Target& target, Color background, const std::optional<Rect>& part = {}) {
        // Mask counts must start from 0, but a list without masks never tests the stencil and is
        // spared clearing it.
        Clear(background, HasMasks(list) ? GL_STENCIL_BUFFER_BIT : 0, target, part);
        DrawBatches(list, target);
    }

    /// Whether the list, or a layer of it that is drawn in its parts, cuts anything to a mask.
    bool HasMasks(const DrawList& list) const {
        return std::ranges::any_of(list.Batches(), [](const auto& batch) { return batch.State.MaskDepth > 0; }) ||
               std::ranges::any_of(list.Layers(), [&](const auto& layer) {
                   // A layer with a picture of its own used that picture's stencil, so its masks
                   // don't matter to this target.
                   return IsUnmade(*layer.Picture) && HasMasks(*layer.Content);
               });
    }

    void DrawBatches(const DrawList& list, const Target& target) {
        glViewport(0, 0, target.Pixels.x, target.Pixels.y);
        glDisable(GL_DITHER);
        // For premultiplied colours: half-transparent red (0.5, 0, 0, 0.5) over white gives (1,
        // 0.5, 0.5).
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        for (const auto& batch : list.Batches()) {
            DrawBatch(list, batch, target);
        }
    }

    void DrawBatch(const DrawList& list, const DrawList::Batch& batch, const Target& target) {
        // Checked first, because an unmade picture has nothing to show. DrawInParts comes back
        // here for each part, so a layer within a layer is dealt with in the same way.
        if (const DrawList::Layer* layer = UnmadeLayerOf(list, batch)) {
            DrawInParts(*layer, batch, target);
            return;
        }
        const auto& [state, vertices, hasOpaqueTints] = batch;
        const Program& program =
            state.Step == DrawList::MaskStep::None ? m_Programs.For(state.Paint.Material) : m_Programs.ForMaskShape();
        glUseProgram(program.Id);
        // GL's range runs from -1 to 1. For a target that shows (0, 0) to (200, 100), the scale is
        // (0.01, 0.02) and the offset -1, so (150, 25) lands on (0.5, -0.5). In a texture y is
        // negated to 0.5, which puts the top row first.
        const float up = target.IsTopRowFirst ? -1 : 1;
        const Vec2 scale = 2.f / target.Shows.Size();
        const Vec2 offset = -1.f - target.Shows.Min * scale;
        glUniform4f(program.ToClip, scale.x, up * scale.y, offset.x, up * offset.y);
        if (state.Paint.Material) {
            SetMaterial(program, state.Paint);
        }
        // Comes after SetMaterial, which has made texture unit 0 active again. Upload may leave
        // another texture bound, hence the Bind.
        const GlTexture& picture = Upload(PictureOf(state.Paint));
        picture.Bind();
        // A backdrop is most of a frame's pixels, and is much cheaper without blending.
        Switch(GL_BLEND, !picture.IsOpaque || !hasOpaqueTints || state.Paint.Material);
        SetClip(state.Clip, target);
        SetStencil(state);
        DrawTriangles(vertices);
    }

    /// Draws each part of the layer's content where `laidDown` would have laid its picture, and as faded, within
    /// the same clip and masks: as though the group had no layer.
    void DrawInParts(const DrawList::Layer& layer, const DrawList::Batch& laidDown, const Target& target) {
        // The first vertex speaks for the whole batch, so the fade is taken to be the same at each
        // corner.
        const int alpha = laidDown.Vertices.at(0).Tint.A;
        for (const auto& part : layer.Content->Batches()) {
            DrawList::Batch faded = part;
            if (const auto& clip = laidDown.State.Clip) {
                // A part must stay within its own clip and the group's; where the two don't
                // overlap, nothing of it is left to draw.
                faded.State.Clip = part.State.Clip ? part.State.Clip->Intersection(*clip) : *clip;
                if (faded.State.Clip->IsEmpty()) {
                    continue;
                }
            }
            // The group's own masks are already counted in this target's stencil: a part at depth
            // 1, in a group laid down at depth 2, has to test for 3.
            faded.State.MaskDepth += laidDown.State.MaskDepth;
            for (auto& vertex : faded.Vertices) {
                vertex.Tint = Faded(vertex.Tint, alpha);
            }
            // A faded part shows what is behind it, so it needs blending even if its tints were
            // opaque.
            faded.HasOpaqueTints = part.HasOpaqueTints && alpha == 255;
            DrawBatch(*layer.Content, faded, target);
        }
    }

    bool IsUnmade(const Texture& picture) const { return std::ranges::find(m_Unmade, &picture) != m_Unmade.end(); }

    /// The list's layer whose picture the batch would lay down, if that picture couldn't be made.
    const DrawList::Layer* UnmadeLayerOf(const DrawList& list, const DrawList::Batch& batch) const {
        const Texture* picture = batch.State.Paint.Texture;
        // In the usual case nothing is unmade, and the search is skipped.
        if (m_Unmade.empty() || !picture || !IsUnmade(*picture)) {
            return nullptr;
        }
        const auto layers = list.Layers();
        const auto found = std::ranges::find(layers, picture, [](const auto& layer) { return layer.Picture.get(); });
        return found == layers.end() ? nullptr : &*found;
    }

    void SetMaterial(const Program& program, const Paint& paint) {
        // Works out the scale and offset that take a point from `_Rect` to `_MaskRect`. From (100,
        // 0) sized 200x100 to (0, 0) sized 1x1, the scale is (0.005, 0.01) and the offset (-0.5,
        // 0), so (200, 50) reads the mask at (0.5, 0.5).
        const Rect from = paint.Material->GetVector("_Rect");
        const Rect to = paint.Material->GetVector("_MaskRect");
        // An empty `_Rect` can't be divided by; with a scale of 0 each point reads the mask at the
        // corner of `_MaskRect`.
        const Vec2 scale = from.IsEmpty() ? Vec2() : to.Size() / from.Size();
        const Vec2 offset = to.Min - from.Min * scale;
        const Color color = paint.Material->GetColor("_Color");
        glUniform4f(program.ToMask, scale.x, scale.y, offset.x, offset.y);
        glUniform4f(program.Color, color.R, color.G, color.B, color.A);
        // The mask belongs on unit 1. Unit 0 has to be active again afterwards, because uploads
        // and binds elsewhere go to whichever unit is active.
        glActiveTexture(GL_TEXTURE1);
        Upload(*MaskOf(paint)).Bind();
        glActiveTexture(GL_TEXTURE0);
    }

    // A paint without a texture uses one white pixel, so plain shapes take the same path as
    // pictures.
    const Texture& PictureOf(const Paint& paint) const { return paint.Texture ? *paint.Texture : *m_White; }

    /// Where a material has no mask, one that changes nothing stands in.
    const Texture* MaskOf(const Paint& paint) const {
        if (!paint.Material) {
            return nullptr;
        }
        const Texture* mask = paint.Material->GetTexture("_MaskTex").get();
        // Erase takes its mask whether or not the keyword is on, and falls back to a transparent
        // one. Other shaders need both the mask and the keyword, or else get white.
        if (paint.Material->GetShader() == Shader::Erase) {
            return mask ? mask : &m_Transparent;
        }
        return mask && paint.Material->IsKeywordEnabled("USE_MASK_ON") ? mask : m_White.get();
    }

    // Makes the texture on first use, then writes in the patches that have gathered since. It
    // binds only when there is something to write, so a caller that wants to draw with the result
    // must bind it.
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
    std::vector<const Texture*> m_Unmade;  ///< The pictures of this frame's layers that the driver can't draw into.
    bool m_HasWarned = false;
};

}  // namespace

std::shared_ptr<engine::Renderer> MakeGlRenderer(std::shared_ptr<GlContext> context) {
    // Applies to the whole process. Naming a threshold also stops glibc from raising it by itself
    // when large blocks are freed, after which they would stay in the heap.
    mallopt(M_MMAP_THRESHOLD, LargeBlockBytes);
    return std::make_shared<GlRenderer>(std::move(context));
}

}  // namespace platform
