/*
 * Checks text from characters to vertices: markup and UTF-8 parsing, shaping, line breaking,
 * fitting, drawing and the shared glyph atlas. One label serves each test; its fields are changed
 * directly, and Layout is asked for again without a frame in between. DrawAt does play a frame,
 * because which glyph image is used depends on how the scale changes from one frame to the next.
 */
#include "engine/ui/text.h"

#include "engine/graphics/draw_list.h"
#include "engine/system/run_state.h"
#include "engine/ui/text/face.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using namespace testing;

struct TextTest : support::EngineTest {
    TextTest() {
        Boot("children: [{name: Label, rect: {size: [600, 100]}, components: [Text: {fontSize: 40}]}]");
        Label = ComponentAt<Text>("Label");
    }

    const TextLayout& Set(const std::string& text) {
        Label->SetText(text);
        return Label->Layout();
    }

    // The indices come in the order the glyphs are placed from left to right, which for Arabic or
    // Hindi differs from the order of the characters.
    std::vector<unsigned> Glyphs(const std::string& text) {
        std::vector<unsigned> indices;
        for (const PlacedGlyph& glyph : Set(text).Glyphs) {
            indices.push_back(glyph.Index);
        }
        return indices;
    }

    /// How many glyphs each line has.
    std::vector<int> LineLengths(const std::string& text) {
        // Glyphs with the same baseline form a line. y grows upwards, so sorting from the greatest
        // puts the top line first. Spaces have no glyph and are not counted.
        std::map<float, int, std::greater<>> lines;
        for (const PlacedGlyph& glyph : Set(text).Glyphs) {
            ++lines[glyph.Pen.y];
        }
        std::vector<int> lengths;
        for (const auto& [baseline, length] : lines) {
            lengths.push_back(length);
        }
        return lengths;
    }

    /// Plays a frame and draws the label at that scale.
    const std::vector<DrawList::Vertex>& DrawAt(float scale, Color color = Color::White()) {
        Step();
        Label->GetNode().SetLocalScale(scale);
        List.Begin({4000, 4000});
        List.SetView({.Origin = {2000, 2000}});
        Label->Draw(List, color);
        return List.Batches().front().Vertices;
    }

    Ref<Text> Label;
    DrawList List;
};

TEST_F(TextTest, EveryScriptFindsAFace) {
    for (const char* text : {"Çığ Straße œ ñ", "Ёрла її", "Γειά σου", "你好，小狐狸", "こんにちはヨルラ", "안녕하세요",
                             "مرحبا بك", "नमस्ते क्षत्रिय", "a\r\n\tb"}) {
        for (const bool bold : {false, true}) {
            Label->Bold = bold;
            Set(text);
            EXPECT_FALSE(Label->HasMissingGlyph()) << text;
        }
    }
    // A private use character, which no face is expected to have. The line breaks and tab above
    // must not count as missing.
    Set("a\U0010fffd");
    EXPECT_TRUE(Label->HasMissingGlyph());
}

TEST_F(TextTest, ArabicJoinsAndRunsLeftwardsAroundItsNumbers) {
    // Joined letters take other shapes than the letter standing alone, the middle one as well as
    // both ends.
    EXPECT_THAT(Glyphs("للل"), Each(Ne(Glyphs("ل")[0])));
    // The line runs from right to left, so the last letter is leftmost, while the digits keep
    // their own order.
    EXPECT_THAT(Glyphs("ا 12 د"), ElementsAre(Glyphs("د")[0], Glyphs("1")[0], Glyphs("2")[0], Glyphs("ا")[0]));
    EXPECT_EQ(Glyphs("कि").back(), Glyphs("क")[0]) << "this vowel is written before its consonant";
}

TEST_F(TextTest, LinesBreakWhereTheScriptAllows) {
    Label->GetNode().SetSize({170, 400});
    // "one two" has 6 glyphs without its space. At size 40, four ideographs take 160 of the 170. A
    // full stop may not begin a line, so in the third case the fourth ideograph moves down with
    // it.
    EXPECT_THAT(LineLengths("one two three\nx"), ElementsAre(6, 5, 1));
    EXPECT_THAT(LineLengths("一二三四五六"), ElementsAre(4, 2));
    EXPECT_THAT(LineLengths("一二三四。五"), ElementsAre(3, 3));
    EXPECT_FALSE(Label->IsCutOff());
    // A word too wide for the line is split, and that alone counts as cut off although there is
    // height to spare.
    EXPECT_THAT(LineLengths("mmmmmmm"), SizeIs(2));
    EXPECT_TRUE(Label->IsCutOff());

    Label->GetNode().SetSize({0, 0});
    // Without any width a line still takes one glyph, so breaking comes to an end. Truncate then
    // keeps the first line even without height.
    EXPECT_THAT(LineLengths("abc"), ElementsAre(1, 1, 1));
    Label->Truncate = true;
    EXPECT_THAT(LineLengths("abc"), ElementsAre(1));
}

TEST_F(TextTest, ItFitsItsPreferredSizeAndAlignsInALargerOne) {
    Set("Tidy the room");
    const Vec2 preferred(Label->PreferredWidth(), Label->PreferredHeight());
    Label->GetNode().SetSize(preferred);
    EXPECT_FALSE(Label->IsCutOff());
    const Vec2 snug = Label->Layout().Glyphs[0].Pen;

    Label->GetNode().SetSize(preferred + Vec2(100, 60));
    // Pens are measured from the bottom left of the node. Of the extra 100 by 60, the top left
    // anchor therefore adds the whole height, the middle one half of both, and the lower right one
    // the whole width.
    for (const auto& [anchor, shift] : {std::pair(TextAnchor::UpperLeft, Vec2(0, 60)),
                                        {TextAnchor::MiddleCenter, {50, 30}},
                                        {TextAnchor::LowerRight, {100, 0}}}) {
        Label->Alignment = anchor;
        EXPECT_LT(glm::distance(Label->Layout().Glyphs[0].Pen, snug + shift), 0.01f);
    }
}

TEST_F(TextTest, BestFitTakesTheLargestSizeThatSplitsNoWord) {
    Label->GetNode().SetSize({200, 300});
    Label->BestFit = true;
    // FontSize is the upper limit, so short text does not grow to fill the node. Text that cannot
    // fit unsplit at any size ends at MinFontSize.
    EXPECT_EQ(Set("Hi").Size, 40);
    const float size = Set("Einstellungen öffnen").Size;
    EXPECT_EQ(Label->Layout().LineCount, 2);
    EXPECT_FALSE(Label->IsCutOff());
    EXPECT_EQ(Set(std::string(200, 'm')).Size, Label->MinFontSize);

    Label->BestFit = false;
    // One size larger must split a word, which proves that the size found was the largest.
    Label->FontSize = size + 1;
    Set("Einstellungen öffnen");
    EXPECT_TRUE(Label->IsCutOff());
}

TEST_F(TextTest, TagsNestAndAnythingElseIsText) {
    const auto glyphs = Set("a<color=red><b>b<size=20>c</size></b>d</color>e").Glyphs;
    ASSERT_THAT(glyphs, SizeIs(5));
    // Bold comes from another face, so Source tells whether the tag applies. After </b> the letter
    // d is back on the first face but still red, and e has no tint of its own.
    EXPECT_NE(glyphs[1].Source, glyphs[0].Source);
    EXPECT_EQ(glyphs[2].Size, 20);
    EXPECT_EQ(glyphs[3].Tint, Color::Parse("red"));
    EXPECT_EQ(glyphs[3].Source, glyphs[0].Source);
    EXPECT_FALSE(glyphs[4].Tint);

    for (const std::string_view text : {"</b>", "<b", "<>", "<color=nope>", "<size=-1>", "</size>", "1<2>0"}) {
        // Markup that is unknown, unfinished or closes nothing must keep all its characters, so
        // the counts match.
        EXPECT_THAT(ParseMarkup(text, true, false).Characters, SizeIs(text.size())) << text;
    }
    Label->RichText = false;
    EXPECT_THAT(Glyphs("<b>"), SizeIs(3));
}

TEST_F(TextTest, BrokenUtf8LosesNothingAroundIt) {
    // In turn: a stray continuation byte, a byte UTF-8 never uses, a cut off sequence, an overlong
    // form, a surrogate, and a value beyond U+10FFFF. Each run becomes a single replacement,
    // however many bytes it has.
    for (const char* broken : {"\x80", "\xff", "\xe2\x82", "\xc0\xaf", "\xed\xa0\x80", "\xf4\x90\x80\x80"}) {
        EXPECT_THAT(ParseMarkup(std::string("a") + broken + "z" + broken, true, false).Characters,
                    ElementsAre(U'a', ReplacementCharacter, U'z', ReplacementCharacter));
    }
}

TEST_F(TextTest, TheOutlineLiesUnderTheLettersAndFadesWithThem) {
    Set("o");
    Label->OutlineWidth = 4;
    const auto& vertices = DrawAt(1, {1, 0, 0, 0.5f});
    // Two quads of six vertices. The outline's comes first so that the letter covers it, and it
    // takes the opacity of the colour passed in.
    ASSERT_THAT(vertices, SizeIs(12));
    EXPECT_EQ(vertices[0].Tint, Pixel::From({0, 0, 0, 0.5f}));
    EXPECT_EQ(vertices[6].Tint, Pixel::From({1, 0, 0, 0.5f}));
    EXPECT_NEAR(std::abs(vertices[0].Position.x - vertices[6].Position.x), 4, 1);
}

TEST_F(TextTest, GlyphsAreKeptThroughAPulseAndMatchTheScreenAtRest) {
    Set("o");
    const Vec2 resting = DrawAt(1)[0].Uv;
    // Every new scale differs from the frame before, so the glyph image is kept and stretched.
    // Only 1 is repeated, and it is the resting scale; repeating another would count as coming to
    // rest there.
    for (const float scale : {1.1f, 1.2f, 0.7f, 0.1f, 1.f, 1.f}) {
        EXPECT_EQ(DrawAt(scale)[0].Uv, resting);
    }
    // The first frame at 2 is still a change. In the second the scale has settled, and one atlas
    // pixel then covers one screen pixel.
    DrawAt(2);
    const auto& vertices = DrawAt(2);
    EXPECT_NEAR(glm::distance(vertices[0].Uv, vertices[2].Uv) * GlyphAtlas::PageSide,
                glm::distance(vertices[0].Position, vertices[2].Position), 0.1f);
}

TEST_F(TextTest, TheAtlasStaysBoundedAndTextsOutliveItsPages) {
    Set("o");
    DrawAt(1);
    auto& atlas = RunState<GlyphAtlas>();
    // Large glyphs fill the pages quickly until the atlas starts over, which raises Generation.
    // The limit of 600 ends the loop if that never happens, and the assertion after it then fails.
    for (unsigned glyph = 1; glyph < 600 && atlas.Generation() == 0; ++glyph) {
        Step();
        atlas.Find({&Face::Open("main.ttf"), glyph, GlyphAtlas::MaxGlyphSize});
        ASSERT_LE(atlas.PageCount(), GlyphAtlas::MaxPages);
    }
    ASSERT_EQ(atlas.Generation(), 1);
    // The label was laid out before the atlas started over, so drawing it must look its glyph up
    // again rather than use the old page.
    DrawAt(1);
    EXPECT_EQ(List.Batches().front().State.Paint.Texture,
              atlas.Find({&Face::Open("main.ttf"), Glyphs("o")[0], 40}).Page);
}

}  // namespace
}  // namespace engine
