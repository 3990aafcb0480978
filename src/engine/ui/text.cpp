/*
 * Passes a string and its format to a text block, which measures, lays out and draws them. Block
 * and Format read the fields afresh on each call, so a changed field counts from the next query
 * on.
 */
#include "engine/ui/text.h"

#include "engine/graphics/draw_list.h"

namespace engine {

float Text::PreferredWidth() const {
    TextFormat format = Format();
    format.Wrap = false;
    return Block().Shaped().Measure(format).x;
}

float Text::PreferredHeight() const {
    return Block().Shaped().Measure(Format()).y;
}

const TextLayout& Text::Layout() const {
    return Block().Layout(Format());
}

void Text::OnLoaded() {
    // Negated so that a size that is NaN is refused too.
    if (!(FontSize >= 1 && MinFontSize >= 1)) {
        throw std::invalid_argument("expected font sizes of at least 1");
    }
}

void Text::Draw(DrawList& list, const Color& color) {
    if (m_Text.empty()) {
        return;
    }
    const Affine fromBox = GetNode().LocalToWorld() * Affine{.Origin = GetNode().LocalRect().Min};
    Block().Draw(list, fromBox, Format(), {color, OutlineColor, OutlineWidth});
    // The exchange empties the string, so these glyphs are made once and not at each drawing.
    if (!Upcoming.empty()) {
        TextBlock upcoming;
        upcoming.Set(std::exchange(Upcoming, {}), Font, false, Bold);
        upcoming.Rasterize(list.View() * fromBox, Format(), OutlineWidth);
    }
}

TextBlock& Text::Block() const {
    m_Block.Set(m_Text, Font, RichText, Bold);
    return m_Block;
}

TextFormat Text::Format() const {
    // The fields are public and can change after OnLoaded has checked them.
    const float size = std::max(FontSize, 1.f);
    return {GetNode().Size(), size, BestFit ? std::max(MinFontSize, 1.f) : size, LineSpacing, Alignment, Wrap,
            Truncate};
}

}  // namespace engine
