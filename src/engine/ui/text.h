#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/text/text_block.h"

namespace engine {

/// Words in a node's rectangle, in any of the game's scripts. It takes no touches unless told to.
class Text : public Graphic {
public:
    Text() : Graphic(false) {}

    std::shared_ptr<engine::Font> Font;  ///< Null is the built-in one.
    float FontSize = 40;
    bool Bold = false;
    TextAnchor Alignment = TextAnchor::MiddleCenter;
    float LineSpacing = 1;
    bool RichText = true;  ///< Follows <b>, <color=…> and <size=…>.
    bool Wrap = true;
    bool Truncate = false;  ///< Leaves out lines below the rectangle, though never the first.
    /// Shrinks from `FontSize`, as far as `MinFontSize`, until it fits with no word split.
    bool BestFit = false;
    float MinFontSize = 10;
    float OutlineWidth = 0;
    Color OutlineColor = Color::Black();
    /// Characters that it will come to show, such as a clock's digits. Its next drawing takes them, and makes their
    /// glyphs.
    std::string Upcoming;

    const std::string& GetText() const { return m_Text; }
    void SetText(std::string text) { m_Text = std::move(text); }

    /// At the full font size: the width without wrapping, and the height at the node's present width.
    float PreferredWidth() const;
    float PreferredHeight() const;
    /// How it is set in the rectangle as that is now.
    const TextLayout& Layout() const;
    /// Some of it sticks out of the rectangle or is left out, or a word had to be split.
    bool IsCutOff() const { return !m_Text.empty() && !Layout().Fits; }
    bool HasMissingGlyph() const { return Block().Shaped().HasMissingGlyph(); }

    void OnLoaded() override;
    void Draw(DrawList& list, const Color& color) override;

private:
    TextBlock& Block() const;
    TextFormat Format() const;

    std::string m_Text;
    mutable TextBlock m_Block;

    BOOST_DESCRIBE_CLASS(Text, (Graphic),
                         (Font, FontSize, Bold, Alignment, LineSpacing, RichText, Wrap, Truncate, BestFit, MinFontSize,
                          OutlineWidth, OutlineColor, Upcoming),
                         (), (m_Text))
};

/// Lists `Font`, `Text` and `InputField`.
void RegisterText(Registry& registry);

}  // namespace engine
