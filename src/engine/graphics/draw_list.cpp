/*
 * Turns shapes into batches of triangles in pixels. Quad and Triangles apply the view and call
 * Add, which settles tint, clip and mask; Place then drops what can't be seen, moves the picture
 * to the atlas and picks a batch. To keep the visible order, m_TopBatch holds the latest batch
 * drawn in each cell of a coarse grid, and a shape may join only that batch or a later one. Masks
 * and layers go through the same path. Begin resets counts but keeps the batches and layers for
 * reuse.
 */
#include "engine/graphics/draw_list.h"

#include <algorithm>
#include <cassert>
#include <glm/common.hpp>
#include <glm/vector_relational.hpp>

#include "engine/graphics/atlas.h"
#include "engine/graphics/material.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/texture.h"

namespace engine {
namespace {

constexpr Rect Whole{{0, 0}, {1, 1}};
/// A layer's picture is a whole number of these pixels across and up, unless it is as large as the list.
constexpr int PictureStep = 64;

// Needs at least one vertex, which Add's callers see to.
Rect BoundsOf(std::span<const DrawList::Vertex> vertices) {
    Rect bounds{vertices[0].Position, vertices[0].Position};
    for (const auto& vertex : vertices) {
        bounds = {glm::min(bounds.Min, vertex.Position), glm::max(bounds.Max, vertex.Position)};
    }
    return bounds;
}

/// The part of its texture that a quad shows in that part of the screen; for any other shape, the whole.
Rect UvWithin(std::span<const DrawList::Vertex> vertices, const Rect& seen) {
    if (vertices.size() != 6) {
        return Whole;
    }
    const auto &a = vertices[0], &b = vertices[1], &c = vertices[2];
    // Three corners fix an affine map, so a, b and c are enough. Going from pixels back to the
    // quad and on to its texture, a quad from 0 to 200 pixels seen only up to 100 gives texture
    // coordinates up to 0.5.
    const Affine toScreen{b.Position - a.Position, c.Position - a.Position, a.Position};
    const Affine toUv{b.Uv - a.Uv, c.Uv - a.Uv, a.Uv};
    const Rect uv = (toUv * toScreen.Inverse()).Bounds(seen).Intersection(Whole);
    return uv.IsEmpty() ? Whole : uv;
}

std::array<DrawList::Vertex, 6> QuadOf(const Affine& toScreen, const Rect& rect, const Rect& uv) {
    const DrawList::Vertex a{toScreen * rect.Min, uv.Min};
    const DrawList::Vertex b{toScreen * Vec2(rect.Max.x, rect.Min.y), {uv.Max.x, uv.Min.y}};
    const DrawList::Vertex c{toScreen * rect.Max, uv.Max};
    const DrawList::Vertex d{toScreen * Vec2(rect.Min.x, rect.Max.y), {uv.Min.x, uv.Max.y}};
    // UvWithin relies on this order: the first three are neighbouring corners and not on one line.
    return {a, b, c, a, c, d};
}

int CellOf(float position, float extent, int cells) {
    // With 64 cells over 1920 pixels, 960 falls in cell 32. 1920 itself would give 64, so it is
    // held to the last cell, 63.
    return std::min(static_cast<int>(Clamp01(position / extent) * static_cast<float>(cells)), cells - 1);
}

}  // namespace

void DrawList::Begin(Vec2 size, Color background) {
    assert(!m_IsInLayer && "a layer was begun and not ended");
    m_Size = size;
    m_Background = background;
    m_View = {};
    m_BatchCount = 0;
    // Zero stands for the first batch, so a cell where nothing was drawn holds no shape back.
    m_TopBatch = {};
    m_Clips.clear();
    m_MaskShapes.clear();
    m_MaskStarts.clear();
    m_IsShapingMask = false;
    m_Drawn = {};
    m_LayerCount = 0;
}

void DrawList::Quad(const Affine& toWorld, const Rect& rect, const Rect& uv, Color tint, const Paint& paint) {
    auto vertices = QuadOf(m_View * toWorld, rect, uv);
    Add(vertices, tint, paint);
}

void DrawList::Quad(const Affine& toWorld, const Rect& rect, const Sprite& sprite, Color tint,
                    const Material* material) {
    Quad(toWorld, sprite.KeptIn(rect), sprite.Uv(), tint, {sprite.GetTexture().get(), material});
}

void DrawList::Triangles(const Affine& toWorld, std::span<const Point> points, Color tint, const Paint& paint) {
    const Affine toScreen = m_View * toWorld;
    m_Scratch.clear();
    // Leaves out points that don't make up a whole triangle: of 8, 6 are used.
    for (const Point& point : points.first(points.size() / 3 * 3)) {
        m_Scratch.push_back({toScreen * point.Position, point.Uv});
    }
    if (!m_Scratch.empty()) {
        Add(m_Scratch, tint, paint);
    }
}

void DrawList::PushClip(const Rect& worldRect) {
    const Rect clip = m_View.Bounds(worldRect);
    // Each entry is already cut to the one below, so Add needs only the last, and PopClip brings
    // back the outer clip.
    m_Clips.push_back(m_Clips.empty() ? clip : clip.Intersection(m_Clips.back()));
}

void DrawList::PopClip() {
    m_Clips.pop_back();
}

void DrawList::BeginMask() {
    // Shapes of a mask nested in this one are stored after this index, so masks must be popped in
    // reverse order.
    m_MaskStarts.push_back(m_MaskShapes.size());
    m_IsShapingMask = true;
}

void DrawList::EndMask() {
    m_IsShapingMask = false;
}

void DrawList::PopMask() {
    // Draws the mask's triangles again to undo it. They were stored with the depth outside the
    // mask, so one is added to reach the pixels they raised: an outermost mask is raised at 0 and
    // lowered at 1. The stored clip is used, even if it has been popped since.
    for (std::size_t i = m_MaskStarts.back(); i < m_MaskShapes.size(); ++i) {
        State state = m_MaskShapes[i].State;
        state.Step = MaskStep::Lower;
        ++state.MaskDepth;
        Place(m_MaskShapes[i].Vertices, state);
    }
    m_MaskShapes.resize(m_MaskStarts.back());
    m_MaskStarts.pop_back();
}

DrawList& DrawList::BeginLayer() {
    assert(!m_IsInLayer && "a layer began before the last one ended");
    m_IsInLayer = true;
    if (m_LayerCount == m_Layers.size()) {
        // The content is held by pointer, so lists already handed out stay where they are when the
        // vector grows.
        m_Layers.push_back({std::make_unique<DrawList>(m_Atlas)});
    }
    Layer& layer = m_Layers[m_LayerCount++];
    layer.Content->Begin(m_Size, Color::Clear());
    // Must follow Begin, which resets the view to the identity.
    layer.Content->SetView(m_View);
    return *layer.Content;
}

void DrawList::EndLayer(float alpha) {
    assert(m_IsInLayer && "a layer ended that wasn't begun");
    m_IsInLayer = false;
    Layer& layer = m_Layers[m_LayerCount - 1];
    const Rect drawn = layer.Content->m_Drawn;
    if (drawn.IsEmpty()) {
        // The next layer takes this slot again.
        --m_LayerCount;  // It needs no picture.
        return;
    }
    layer.Area = {glm::floor(drawn.Min), glm::ceil(drawn.Max)};
    const glm::ivec2 needed(layer.Area.Size());
    const glm::ivec2 kept = layer.Picture ? layer.Picture->Size() : glm::ivec2();
    if (glm::any(glm::lessThan(kept, needed))) {
        // A little to spare, so that a growing group makes few pictures, but never more than the list.
        const glm::ivec2 spare = (needed + PictureStep - 1) / PictureStep * PictureStep;
        // An area of 100 by 30 gets 128 by 64. Taking the larger of old and new on each axis keeps
        // the picture from shrinking in one direction while it grows in the other.
        layer.Picture = std::make_shared<Texture>(glm::min(glm::max(kept, spare), glm::ivec2(glm::ceil(m_Size))));
    }
    auto vertices = QuadOf({}, layer.Area, {{0, 0}, layer.Area.Size() / Vec2(layer.Picture->Size())});
    // The area is in pixels already, so this skips Quad, which would apply the view again. The
    // clip and masks in force here cut the layer as a whole.
    Add(vertices, Color::White().WithAlpha(alpha), {layer.Picture.get()});
}

std::size_t DrawList::DrawCalls() const {
    std::size_t calls = m_BatchCount;
    for (const Layer& layer : Layers()) {
        calls += layer.Content->DrawCalls();
    }
    return calls;
}

void DrawList::Add(std::span<Vertex> vertices, Color tint, const Paint& paint) {
    const Pixel pixel = Pixel::From(m_IsShapingMask ? Color::White() : tint);
    // Mask shapes are made white above, so a transparent tint doesn't drop them.
    if (pixel.A == 0) {
        return;
    }
    for (Vertex& vertex : vertices) {
        vertex.Tint = pixel;
    }
    State state{.Paint = paint, .MaskDepth = static_cast<int>(m_MaskStarts.size())};
    // A default material is treated as none, so its shapes can share batches with plain ones and
    // use the atlas.
    if (m_IsShapingMask || (paint.Material && paint.Material->GetShader() == Shader::Default)) {
        state.Paint.Material = nullptr;
    }
    if (!m_Clips.empty()) {
        state.Clip = m_Clips.back();
    }
    if (m_IsShapingMask) {
        state.Step = MaskStep::Raise;
        // BeginMask has already counted the mask being shaped, but its shapes are cut only by
        // those around it.
        --state.MaskDepth;
        for (std::size_t i = 0; i < vertices.size(); i += 3) {
            // Stored before Place, with the picture's own texture and coordinates, because PopMask
            // sends them through the atlas again.
            m_MaskShapes.push_back({state, {vertices[i], vertices[i + 1], vertices[i + 2]}});
        }
    }
    Place(vertices, state);
}

void DrawList::Place(std::span<const Vertex> vertices, State state) {
    const Rect bounds = BoundsOf(vertices);
    const Rect clipped = state.Clip ? bounds.Intersection(*state.Clip) : bounds;
    const Rect seen = clipped.Intersection({{0, 0}, m_Size});
    if (seen.IsEmpty()) {
        return;
    }
    m_Drawn = m_Drawn.IsEmpty() ? seen : Rect{glm::min(m_Drawn.Min, seen.Min), glm::max(m_Drawn.Max, seen.Max)};
    if (clipped == bounds) {
        state.Clip.reset();  // It can then share a batch with shapes outside the clip.
    }
    // Comes before the search for a batch, since two pictures on one page then have equal paint
    // and can be drawn together.
    const Rect uv = MoveToAtlas(state.Paint, vertices, seen);

    const int left = CellOf(seen.Min.x, m_Size.x, Columns);
    // One past the last cell, as is top below.
    const int right = CellOf(seen.Max.x, m_Size.x, Columns) + 1;
    const int bottom = CellOf(seen.Min.y, m_Size.y, Rows);
    const int top = CellOf(seen.Max.y, m_Size.y, Rows) + 1;
    std::int16_t earliest = 0;
    for (int row = bottom; row < top; ++row) {
        for (int column = left; column < right; ++column) {
            // If the cells hold batches 0, 2 and 1, the shape must go in batch 2 or later; in
            // batch 1 it would end up beneath what batch 2 drew there.
            earliest = std::max(earliest, m_TopBatch[row][column]);
        }
    }
    const std::size_t index = FindBatch(state, static_cast<std::size_t>(earliest));
    for (int row = bottom; row < top; ++row) {
        // The index is never below what these cells held, so their values only rise during a
        // frame.
        std::fill(m_TopBatch[row].begin() + left, m_TopBatch[row].begin() + right, static_cast<std::int16_t>(index));
    }

    Batch& batch = m_Batches[index];
    for (const Vertex& vertex : vertices) {
        // Maps the picture's coordinates into its part of the page: 0.5 in a part from 0.25 to 0.5
        // becomes 0.375.
        batch.Vertices.push_back({vertex.Position, uv.Min + vertex.Uv * uv.Size(), vertex.Tint});
    }
    // One vertex is enough, as Add gives the whole shape a single tint.
    batch.HasOpaqueTints = batch.HasOpaqueTints && vertices[0].Tint.A == 255;
}

/// Gives the part of the paint's new texture that stands for the whole of its old one. A material's settings are in
/// the picture's own texture coordinates, so such a picture stays where it is.
Rect DrawList::MoveToAtlas(Paint& paint, std::span<const Vertex> vertices, const Rect& seen) const {
    const auto* picture = m_Atlas && !paint.Material ? dynamic_cast<const Picture*>(paint.Texture) : nullptr;
    if (!picture) {
        return Whole;
    }
    // For a backdrop the visible part is passed, so that the atlas can hold just that; other
    // pictures are asked for whole.
    const Atlas::Place place = m_Atlas->Find(*picture, picture->IsBackdrop() ? UvWithin(vertices, seen) : Whole);
    paint.Texture = place.Page;
    return place.Uv;
}

std::size_t DrawList::FindBatch(const State& state, std::size_t earliest) {
    // Takes the oldest match, which leaves later batches free to be joined too. Clip, mask depth
    // and step must match as well as paint.
    for (std::size_t i = earliest; i < m_BatchCount; ++i) {
        if (m_Batches[i].State == state) {
            return i;
        }
    }
    if (m_BatchCount == m_Batches.size()) {
        m_Batches.emplace_back();
    }
    Batch& batch = m_Batches[m_BatchCount];
    batch.State = state;
    // The slot may hold triangles of an earlier frame; clearing keeps their storage.
    batch.Vertices.clear();
    batch.HasOpaqueTints = true;
    return m_BatchCount++;
}

}  // namespace engine
