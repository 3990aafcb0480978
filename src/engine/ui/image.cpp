/*
 * Turns sprites and textures into quads and triangles in the node's local space. `Image::Draw`
 * loads a `Painter` with the shown sprite's texture and rectangles, then picks one of its shapes:
 * plain, sliced, bar or pie. Shapes cut the frame into parts counted from 0 to 1, and these are
 * clipped to `Kept` before they are mapped to the node and to the texture. Without a sprite,
 * `Kept` and `Uv` stay whole and the texture null, so the same path draws plain colour.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/graphics/draw_list.h"
#include "engine/graphics/sprite.h"

namespace engine {
namespace {

constexpr Rect Whole{{0, 0}, {1, 1}};

/// The point of `to` that lies as `point` does in `from`.
Vec2 Remap(Vec2 point, const Rect& from, const Rect& to) {
    // Works on each axis by itself and needs a `from` with some width and height, as it divides by
    // them. On one axis, 0.25 in 0 to 0.5 lands at 200 in 100 to 300.
    return to.Min + (point - from.Min) / from.Size() * to.Size();
}

Rect Remap(const Rect& rect, const Rect& from, const Rect& to) {
    return {Remap(rect.Min, from, to), Remap(rect.Max, from, to)};
}

/// Draws parts of a sprite's frame, given from 0 to 1, leaving out its trimmed margin.
struct Painter {
    DrawList& List;
    const Affine& ToWorld;
    Color Tint;
    engine::Paint Paint;
    Rect Kept = Whole;
    Rect Uv = Whole;

    // `target` is where the part would lie with its trimmed margin, so the quad shrinks along with
    // what is cut off. If `Kept` runs from 0.25 to 1 across and the target from 0 to 100, the quad
    // covers 25 to 100 and takes the full width of `Uv`.
    void Part(const Rect& part, const Rect& target) const {
        const Rect shown = part.Intersection(Kept);
        if (!shown.IsEmpty()) {
            List.Quad(ToWorld, Remap(shown, part, target), Remap(shown, Kept, Uv), Tint, Paint);
        }
    }

    // Draws a grid of three by three: corners keep the border's size, edges stretch along one axis
    // and the middle along both.
    void Sliced(const Rect& rect, const Sprite& sprite) const {
        const Vec2 low{sprite.Border().Left, sprite.Border().Bottom};
        const Vec2 high{sprite.Border().Right, sprite.Border().Top};
        // Where the borders don't fit, they shrink on both axes alike, so that round corners stay round.
        const Vec2 room = glm::abs(rect.Size()) / glm::max(low + high, Vec2(1));
        // Borders of 20 and 20 in a width of 30 give a room of 0.75, so with enough height each is
        // drawn 15 wide and the middle gets no width. The 1 keeps borders from growing in a large
        // rectangle.
        const float fit = std::min({room.x, room.y, 1.f});
        // The cuts in the sprite don't shrink with `fit`: a squeezed border still shows all of its
        // picture.
        const Vec2 source[] = {{0, 0}, low / sprite.Size(), 1.f - high / sprite.Size(), {1, 1}};
        const Vec2 target[] = {rect.Min, rect.Min + low * fit, rect.Max - high * fit, rect.Max};
        for (int y = 0; y < 3; ++y) {
            for (int x = 0; x < 3; ++x) {
                Part({{source[x].x, source[y].y}, {source[x + 1].x, source[y + 1].y}},
                     {{target[x].x, target[y].y}, {target[x + 1].x, target[y + 1].y}});
            }
        }
    }

    // Cuts the picture instead of squeezing it: source and target lose the same share. An amount
    // of 0.3 shows 0 to 0.3, or 0.7 to 1 when reversed.
    void Bar(const Rect& rect, int axis, float amount, bool reversed) const {
        Rect part = Whole;
        part.Min[axis] = reversed ? 1 - amount : 0;
        part.Max[axis] = reversed ? 1 : amount;
        Part(part, Remap(part, Whole, rect));
    }

    // Goes clockwise from the top right quarter, or the other way when mirrored. An amount of 0.6
    // is 2.4 quarters: two are drawn as quads and the third as a wedge. At 1 the loop ends before
    // a wedge is needed; at 0 the wedge comes out empty.
    void Pie(const Rect& rect, float amount, bool reversed) const {
        constexpr Vec2 Middle{0.5f};
        constexpr Vec2 Corners[] = {{0.5f, 0.5f}, {0.5f, -0.5f}, {-0.5f, -0.5f}, {-0.5f, 0.5f}};
        const Vec2 mirror{reversed ? -1 : 1, 1};
        const int wholeQuarters = static_cast<int>(amount * 4);
        for (int i = 0; i <= wholeQuarters && i < 4; ++i) {
            const Vec2 corner = Middle + Corners[i] * mirror;
            const Rect quarter{glm::min(Middle, corner), glm::max(Middle, corner)};
            if (i < wholeQuarters) {
                Part(quarter, Remap(quarter, Whole, rect));
            } else {
                const float angle = amount * 2 * std::numbers::pi_v<float>;
                // The vector stands at right angles to the pie's moving edge and points back into
                // the part already swept. At an amount of 0.125 it is about (-0.71, 0.71), which
                // keeps the half of the first quarter next to the top. `Wedge` doesn't clip to
                // `Kept` itself, so the quarter is clipped here.
                Wedge(rect, quarter.Intersection(Kept), Vec2(-std::cos(angle), std::sin(angle)) * mirror);
            }
        }
    }

    /// What lies of `part` on the `inward` side of a line through the middle of the frame.
    void Wedge(const Rect& rect, const Rect& part, Vec2 inward) const {
        if (part.IsEmpty()) {
            return;
        }
        const Vec2 corners[] = {part.Min, {part.Max.x, part.Min.y}, part.Max, {part.Min.x, part.Max.y}};
        // Four edges add at most two points each, so eight places are enough.
        std::array<DrawList::Point, 8> outline;
        std::size_t count = 0;
        const auto add = [&](Vec2 point) { outline[count++] = {Remap(point, Whole, rect), Remap(point, Kept, Uv)}; };
        for (int i = 0; i < 4; ++i) {
            const Vec2 next = corners[(i + 1) % 4];
            // Depth is the signed distance from the cutting line, positive on the side that stays.
            const float depth = glm::dot(corners[i] - 0.5f, inward);
            const float nextDepth = glm::dot(next - 0.5f, inward);
            if (depth > 0) {
                add(corners[i]);
            }
            if ((depth > 0) != (nextDepth > 0)) {
                // The depths lie on different sides of the line here, so their difference is never
                // zero. Depths of 0.3 and -0.1 put the crossing at 0.75 of the edge.
                add(Lerp(corners[i], next, depth / (depth - nextDepth)));
            }
        }
        // A rectangle cut by a line stays convex, so a fan from its first point covers it. Fewer
        // than three points draw nothing.
        for (std::size_t i = 2; i < count; ++i) {
            List.Triangles(ToWorld, std::array{outline[0], outline[i - 1], outline[i]}, Tint, Paint);
        }
    }
};

/// The largest rectangle of that shape in the node's, kept about its pivot.
Rect Fitted(const Node& node, Vec2 shape) {
    // The scarcer axis decides: a 50 by 50 shape in a 200 by 100 node has room for 4 and 2, and
    // becomes 100 by 100.
    const Vec2 room = node.Size() / shape;
    const Vec2 size = shape * std::min(room.x, room.y);
    return {-size * node.Pivot(), size * (1.f - node.Pivot())};
}

}  // namespace

void Image::SetNativeSize() {
    if (const auto& sprite = ShownSprite()) {
        // The anchors are brought together first, because the size delta is the whole size only
        // when nothing stretches between them.
        GetNode().SetAnchors(GetNode().AnchorMin(), GetNode().AnchorMin());
        GetNode().SetSizeDelta(sprite->Size());
    }
}

void Image::OnLoaded() {
    // The field is open to reflection, so a loaded amount may have bypassed the setter; this
    // clamps it.
    SetFillAmount(m_FillAmount);
    // With its anchors together, a node without a size delta has no size at all, so it takes the
    // sprite's. With anchors apart, a zero delta is a valid stretched size and stays.
    if (GetNode().SizeDelta() == Vec2() && GetNode().AnchorMin() == GetNode().AnchorMax()) {
        SetNativeSize();
    }
}

void Image::Draw(DrawList& list, const Color& color) {
    const Node& node = GetNode();
    const Sprite* sprite = ShownSprite().get();
    Painter painter{list, node.LocalToWorld(), color, {nullptr, GetMaterial().get()}};
    if (sprite) {
        painter.Paint.Texture = sprite->GetTexture().get();
        painter.Kept = sprite->Kept();
        painter.Uv = sprite->Uv();
    }
    const Rect rect = sprite && PreserveAspect ? Fitted(node, sprite->Size()) : node.LocalRect();
    // Slicing uses the full rectangle even with `PreserveAspect`. Without a sprite there are no
    // borders to read, and the type falls through to a plain quad.
    if (Type == ImageType::Sliced && sprite) {
        painter.Sliced(node.LocalRect(), *sprite);
    } else if (Type != ImageType::Filled) {
        painter.Part(Whole, rect);
    } else if (Fill == FillMethod::Radial) {
        painter.Pie(rect, m_FillAmount, FillReversed);
    } else {
        painter.Bar(rect, Fill == FillMethod::Horizontal ? 0 : 1, m_FillAmount, FillReversed);
    }
}

void RawImage::Draw(DrawList& list, const Color& color) {
    list.Quad(GetNode().LocalToWorld(), GetNode().LocalRect(), Whole, color, {m_Texture.get(), GetMaterial().get()});
}

}  // namespace engine
