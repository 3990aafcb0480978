/*
 * Breaks shaped paragraphs into lines at a given size and places their glyphs in the box. The
 * constructor of Lines does all the breaking and measuring, so each size that is tried needs a new
 * Lines, while Fits, Extent and Place only read the result. A Lines refers to the paragraphs, the
 * main face and the format without owning them, and must not outlive them. The TextLayout that
 * Place returns holds its own list of glyphs.
 */
#include "engine/ui/text/text_layout.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/ui/text/face.h"
#include "engine/ui/text/font.h"

namespace engine {
namespace {

/// Lets a text fit the very box that it was measured for, in spite of rounding.
constexpr float Slack = 0.01f;

using Glyphs = std::span<const ShapedGlyph>;

struct Line {
    // A view into the paragraph's glyphs, in reading order and without the spaces at the end.
    Glyphs Content;
    float Width = 0;
    float Baseline = 0;  ///< These two are downwards from the top of the text.
    float Bottom = 0;
};

/// A text broken into lines at one size.
class Lines {
public:
    Lines(const PerLine<Paragraph>& paragraphs, const Face& mainFace, const TextFormat& format, float size)
        : m_MainFace(mainFace), m_Format(format), m_Size(size) {
        for (const Paragraph& paragraph : paragraphs) {
            Glyphs rest(paragraph.data(), paragraph.size());
            // The body runs once even for an empty paragraph, which thus keeps a blank line of its
            // own.
            do {
                const std::size_t count = format.Wrap ? CountFitting(rest) : rest.size();
                Add(rest.first(count));
                rest = rest.subspan(count);
            } while (!rest.empty());
        }
    }

    Vec2 Extent() const { return m_Extent; }

    // Looks at all lines, so a text that Place truncates still counts as not fitting.
    bool Fits() const {
        const Vec2 excess = Extent() - m_Format.Box;
        return !m_SplitsWord && excess.x <= Slack && excess.y <= Slack;
    }

    TextLayout Place() const {
        std::span<const Line> shown(m_Lines.data(), m_Lines.size());
        while (m_Format.Truncate && shown.size() > 1 && shown.back().Bottom > m_Format.Box.y + Slack) {
            shown = shown.first(shown.size() - 1);
        }
        // Read as row times three plus column. The value 5 is row 1, column 2, which gives shares
        // of 1 and 0.5: flush right and halfway down.
        const int anchor = static_cast<int>(m_Format.Alignment);
        const Vec2 share = Vec2(anchor % 3, anchor / 3) * 0.5f;  // Of the spare room, to the left and above.
        // Heights in the box count upwards, those in a line downwards. In a box 100 high, lines
        // that end at 60 leave 40 spare; with a share of 0.5 the top lies at 80.
        const float top = m_Format.Box.y - (m_Format.Box.y - shown.back().Bottom) * share.y;

        TextLayout layout{{}, Extent(), {}, m_Size, static_cast<int>(shown.size()), Fits()};
        for (const Line& line : shown) {
            Vec2 pen((m_Format.Box.x - line.Width) * share.x, top - line.Baseline);
            for (const ShapedGlyph* glyph : LeftToRight(line.Content)) {
                const float size = SizeOf(*glyph);
                if (!glyph->IsSpace) {
                    layout.Glyphs.push_back({glyph->Source, glyph->Index, pen + glyph->Offset * size, size,
                                             glyph->Style.IsBold, glyph->Style.Tint});
                }
                // Spaces move the pen too, though they leave no glyph.
                pen.x += glyph->Advance * size;
            }
            layout.End = pen;
        }
        return layout;
    }

private:
    /// Tagged sizes shrink along with the rest.
    float SizeOf(const ShapedGlyph& glyph) const {
        // With a format size of 40 and a trial size of 20, a glyph tagged 60 comes out at 30.
        return glyph.Style.Size > 0 ? glyph.Style.Size * m_Size / m_Format.Size : m_Size;
    }

    /// How many glyphs go on the next line; at least one cluster.
    std::size_t CountFitting(Glyphs glyphs) {
        // The last places where a break is allowed, with zero for none so far. If each glyph is 10
        // wide and the box 35, "ab cd" overflows at the c and breaks before it, at 3. "abcd"
        // overflows at the d with no word to go back to, and is split there, also at 3.
        std::size_t word = 0;
        std::size_t cluster = 0;
        float width = 0;
        for (std::size_t i = 0; i < glyphs.size(); ++i) {
            word = glyphs[i].StartsWord ? i : word;
            cluster = glyphs[i].StartsCluster ? i : cluster;
            width += glyphs[i].Advance * SizeOf(glyphs[i]);
            // Spaces may hang over the edge, as Add drops them at the end of a line. Without a
            // cluster to break before, the loop goes on: returning zero would keep the constructor
            // adding empty lines forever.
            if (width > m_Format.Box.x + Slack && !glyphs[i].IsSpace && cluster > 0) {
                // Makes Fits fail even when every line is narrow enough, so that Arrange tries a
                // smaller size before it accepts a split word.
                m_SplitsWord |= word == 0;
                return word > 0 ? word : cluster;
            }
        }
        return glyphs.size();
    }

    void Add(Glyphs glyphs) {
        // Otherwise spaces at the end would widen the line and push centred or right-aligned text
        // aside.
        while (!glyphs.empty() && glyphs.back().IsSpace) {
            glyphs = glyphs.first(glyphs.size() - 1);
        }
        Line line{glyphs};
        // The main face sets the least height, which also gives an empty line its size. Larger
        // glyphs can only add to it.
        float ascent = m_MainFace.Ascent() * m_Size;
        float descent = m_MainFace.Descent() * m_Size;
        for (const ShapedGlyph& glyph : glyphs) {
            line.Width += glyph.Advance * SizeOf(glyph);
            ascent = std::max(ascent, glyph.Source->Ascent() * SizeOf(glyph));
            descent = std::max(descent, glyph.Source->Descent() * SizeOf(glyph));
        }
        line.Baseline = ascent;
        if (!m_Lines.empty()) {
            const Line& above = m_Lines.back();
            // Spacing scales the whole step between baselines. Below a line with baseline 8 and
            // bottom 10, an ascent of 8 puts the next baseline at 18, or at 23 with a spacing of
            // 1.5. The first line is not affected.
            line.Baseline = above.Baseline + (above.Bottom - above.Baseline + ascent) * m_Format.LineSpacing;
        }
        line.Bottom = line.Baseline + descent;
        m_Lines.push_back(line);
        m_Extent = {std::max(m_Extent.x, line.Width), line.Bottom};
    }

    /// Reverses every stretch of each embedding level, from the deepest outwards.
    static PerCharacter<const ShapedGlyph*> LeftToRight(Glyphs glyphs) {
        PerCharacter<const ShapedGlyph*> order;
        int deepest = 0;
        for (const ShapedGlyph& glyph : glyphs) {
            order.push_back(&glyph);
            deepest = std::max(deepest, glyph.Level);
        }
        // Take the glyphs a b X Y 1 2 Z with levels 0 0 1 1 2 2 1. Level 2 turns 1 2 into 2 1,
        // then level 1 reverses X Y 2 1 Z, which gives a b Z 1 2 Y X. Reversed twice, the digits
        // read forwards again.
        for (int level = deepest; level > 0; --level) {
            const auto isWithin = [level](const ShapedGlyph* glyph) { return glyph->Level >= level; };
            for (auto end = order.begin(); end != order.end();) {
                const auto begin = std::find_if(end, order.end(), isWithin);
                end = std::find_if_not(begin, order.end(), isWithin);
                std::reverse(begin, end);
            }
        }
        return order;
    }

    const Face& m_MainFace;
    const TextFormat& m_Format;
    float m_Size;
    PerLine<Line> m_Lines;
    Vec2 m_Extent;
    bool m_SplitsWord = false;
};

}  // namespace

ShapedText::ShapedText(std::string_view text, const Font& font, bool readTags, bool bold)
    : m_Paragraphs(ShapeText(ParseMarkup(text, readTags, bold), font)), m_MainFace(&Face::For(' ', font, bold)) {}

bool ShapedText::HasMissingGlyph() const {
    return std::ranges::any_of(m_Paragraphs, [](const Paragraph& paragraph) {
        return std::ranges::count(paragraph, 0u, &ShapedGlyph::Index) > 0;
    });
}

Vec2 ShapedText::Measure(const TextFormat& format) const {
    return Lines(m_Paragraphs, *m_MainFace, format, format.Size).Extent();
}

TextLayout ShapedText::Arrange(const TextFormat& format) const {
    const auto at = [&](float size) { return Lines(m_Paragraphs, *m_MainFace, format, size); };
    // With no smaller size allowed, the text is placed at full size even if it overflows.
    if (const Lines full = at(format.Size); format.MinSize >= format.Size || full.Fits()) {
        return full.Place();
    }
    // Taken without a test: if nothing larger fits, the text is set at this size whether it fits
    // or not.
    float best = format.MinSize;
    // Halves the range in whole steps above the minimum, on the premise that what fits at one size
    // fits at any smaller one. From 10 to 20, with 14 the largest that fits, it tries 15, 12, 13
    // and 14. The middle always lies strictly between the two ends, so the loop comes to a stop.
    for (float tooLarge = format.Size; tooLarge - best > 1;) {
        const float middle = best + std::ceil((tooLarge - best) / 2 - 0.5f);
        (at(middle).Fits() ? best : tooLarge) = middle;
    }
    return at(best).Place();
}

}  // namespace engine
