#pragma once

#include <array>
#include <memory>
#include <span>
#include <vector>

#include "engine/graphics/bitmap.h"

namespace engine {

class Atlas;
class Material;
class Sprite;
class Texture;

/// What to draw with. Both must live until the frame has been rendered.
struct Paint {
    const engine::Texture* Texture = nullptr;  ///< Null is plain white.
    const engine::Material* Material = nullptr;

    bool operator==(const Paint&) const = default;
};

/// The triangles of one frame, added back to front and gathered into few batches. A shape joins an earlier batch of
/// the same paint if nothing drawn since lies in its way, so the picture is as if all were drawn in order.
///
/// Colours have straight alpha. Once grown, a list is refilled without allocating.
class DrawList {
public:
    /// A corner of a shape, in the space that its `toWorld` maps from.
    struct Point {
        Vec2 Position;
        Vec2 Uv;
    };

    struct Vertex {
        Vec2 Position;  ///< In pixels from the bottom left.
        Vec2 Uv;
        Pixel Tint;
    };

    enum class MaskStep { None, Raise, Lower };

    struct State {
        engine::Paint Paint;
        std::optional<Rect> Clip;  ///< In pixels.
        /// Only pixels inside this many masks are touched. A step draws no colour: it changes their count wherever
        /// the shape is opaque.
        int MaskDepth = 0;
        MaskStep Step = MaskStep::None;

        bool operator==(const State&) const = default;
    };

    /// One draw call.
    struct Batch {
        DrawList::State State;
        std::vector<Vertex> Vertices;  ///< Three to a triangle.
        bool HasOpaqueTints = true;
    };

    /// Shapes drawn apart into a picture of their own, which is then laid over the list as one.
    struct Layer {
        std::unique_ptr<DrawList> Content;
        /// The renderer draws the content into its lower left corner, the list's `Area` at that corner. It is kept
        /// for the next layers and replaced only by a larger one, so a fade's first frame makes nothing once a group
        /// as large has faded. Its size is in the list's pixels.
        std::shared_ptr<engine::Texture> Picture;
        Rect Area;  ///< Whole pixels around all that the content touches.
    };

    /// With an atlas, pictures that have no material are drawn from its pages.
    explicit DrawList(Atlas* atlas = nullptr) : m_Atlas(atlas) {}

    /// Empties the list for a picture of that many pixels.
    void Begin(Vec2 size, Color background = Color::Black());
    /// Maps the world to pixels for all that follows. It starts as the identity.
    void SetView(const Affine& worldToScreen) { m_View = worldToScreen; }
    const Affine& View() const { return m_View; }

    void Quad(const Affine& toWorld, const Rect& rect, const Rect& uv, Color tint, const Paint& paint = {});
    /// The sprite with its whole frame stretched over `rect`.
    void Quad(const Affine& toWorld, const Rect& rect, const Sprite& sprite, Color tint, const Material* = nullptr);
    /// Three points to a triangle, wound either way.
    void Triangles(const Affine& toWorld, std::span<const Point> points, Color tint, const Paint& paint = {});

    /// Cuts what follows to an upright rectangle of the world, within the clip already set.
    void PushClip(const Rect& worldRect);
    void PopClip();

    /// What is drawn between `BeginMask` and `EndMask` is not shown, whatever its tint. Its opaque pixels are the
    /// shape that everything is cut to until `PopMask`. Masks nest.
    void BeginMask();
    void EndMask();
    void PopMask();

    /// Gives a list, with this one's view, whose shapes are drawn together into a picture that `EndLayer` lays over
    /// this list with that opacity. So the parts of a fading thing don't show through one another. Layers nest, in
    /// the list given; in this one, each ends before the next begins.
    DrawList& BeginLayer();
    void EndLayer(float alpha);

    Vec2 Size() const { return m_Size; }
    Color Background() const { return m_Background; }
    std::span<const Batch> Batches() const { return {m_Batches.data(), m_BatchCount}; }
    std::span<const Layer> Layers() const { return {m_Layers.data(), m_LayerCount}; }
    /// Those of the list and its layers.
    std::size_t DrawCalls() const;

private:
    static constexpr int Columns = 64;
    static constexpr int Rows = 36;

    struct MaskTriangle {
        DrawList::State State;
        std::array<Vertex, 3> Vertices;
    };

    void Add(std::span<Vertex> vertices, Color tint, const Paint& paint);
    void Place(std::span<const Vertex> vertices, State state);
    Rect MoveToAtlas(Paint& paint, std::span<const Vertex> vertices, const Rect& seen) const;
    std::size_t FindBatch(const State& state, std::size_t earliest);

    Atlas* m_Atlas;
    Vec2 m_Size;
    Color m_Background;
    Affine m_View;
    std::vector<Batch> m_Batches;
    std::size_t m_BatchCount = 0;
    std::array<std::array<std::int16_t, Columns>, Rows> m_TopBatch{};  ///< For each cell of the picture.
    std::vector<Rect> m_Clips;
    std::vector<MaskTriangle> m_MaskShapes;
    std::vector<std::size_t> m_MaskStarts;
    bool m_IsShapingMask = false;
    std::vector<Vertex> m_Scratch;
    Rect m_Drawn;                 ///< The pixels that were touched.
    std::vector<Layer> m_Layers;  ///< Those of earlier lists keep their pictures.
    std::size_t m_LayerCount = 0;
    bool m_IsInLayer = false;
};

}  // namespace engine
