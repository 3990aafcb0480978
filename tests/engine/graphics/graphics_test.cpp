/*
 * Exercises the drawing side of the engine without comparing rendered pixels. The draw list tests
 * queue quads into a DrawList and then read back its batches and layers; the bitmap test
 * round-trips pixels through image formats. The last two tests boot an engine: one changes the
 * screen size under a running camera, the other loads sprites from an index text planted in
 * Settings.Files before Boot.
 */
#include <functional>

#include "engine/assets/resources.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/texture.h"
#include "support/engine_test.h"

namespace {

using namespace engine;

constexpr Rect Whole{{0, 0}, {1, 1}};

// The distances between the two pairs of corners are added up, so 0.001 is the allowance for the
// rectangle as a whole.
void ExpectNear(const Rect& rect, const Rect& expected) {
    EXPECT_LT(glm::distance(rect.Min, expected.Min) + glm::distance(rect.Max, expected.Max), 0.001f);
}

TEST(DrawListTest, ShapesShareABatchUnlessAnotherLiesBetweenThem) {
    const Texture toys({1, 1});
    const Texture labels({1, 1});
    DrawList list;
    list.Begin({1280, 720});
    // Twelve toys and twelve labels are queued in turn. A label overlaps its own toy but not the
    // next one: the label at 0 to 20 is clear of the toy at 100 to 150. Later toys can therefore
    // join the first batch and labels the second, without changing what lies on top.
    for (float x = 0; x < 1200; x += 100) {
        list.Quad({}, {{x, 0}, {x + 50, 50}}, Whole, {}, {&toys});
        list.Quad({}, {{x, 0}, {x + 20, 20}}, Whole, {}, {&labels});
    }
    EXPECT_EQ(list.Batches().size(), 2u);

    // A fully clear quad and one left of the screen edge add nothing visible, so neither may open
    // a batch.
    list.Quad({}, {{0, 0}, {10, 10}}, Whole, Color::Clear(), {&toys});
    list.Quad({}, {{-20, 0}, {-10, 10}}, Whole, {}, {&toys});
    EXPECT_EQ(list.Batches().size(), 2u) << "what can't be seen is left out";

    // This toy overlaps the label at 0 to 20 and must be drawn above it. Joining the first batch
    // would put it underneath, so a third batch is needed.
    list.Quad({}, {{0, 0}, {10, 10}}, Whole, {}, {&toys});
    ASSERT_EQ(list.Batches().size(), 3u);
    EXPECT_EQ(list.Batches()[2].State.Paint.Texture, &toys);
}

TEST(DrawListTest, ALayersPictureFitsItsGroupAndIsKeptUntilALargerOneIsNeeded) {
    DrawList list;
    // Plays one frame with one group in a half-transparent layer, and returns that layer's picture
    // and area, or an empty Layer if the list made none.
    const auto fade = [&](Vec2 screen, const Rect& group) {
        list.Begin(screen);
        list.BeginLayer().Quad({}, group, Whole, {});
        list.EndLayer(0.5f);
        return list.Layers().empty() ? DrawList::Layer{}
                                     : DrawList::Layer{nullptr, list.Layers()[0].Picture, list.Layers()[0].Area};
    };
    const auto fits = [](const DrawList::Layer& layer) {
        return glm::all(glm::greaterThanEqual(Vec2(layer.Picture->Size()), layer.Area.Size()));
    };
    // Partly below the screen, and not on whole pixels.
    const auto small = fade({1280, 720}, {{100.5f, -40}, {300.2f, 60}});
    // The area is the group cut to the screen and rounded outwards to whole pixels: 100.5 becomes
    // 100, 300.2 becomes 301 and -40 becomes 0.
    EXPECT_EQ(small.Area, Rect({100, 0}, {301, 60}));
    ASSERT_TRUE(fits(small));
    // The area is 201 by 60, or 12060 pixels. The bound of 46080 lets the picture be somewhat
    // larger than its area, but not as large as the screen.
    EXPECT_LT(small.Picture->Size().x * small.Picture->Size().y, 1280 * 720 / 20);

    list.Begin({1280, 720});
    EXPECT_THAT(list.Layers(), testing::IsEmpty());
    EXPECT_EQ(fade({1280, 720}, {{500, 500}, {600, 550}}).Picture, small.Picture) << "kept through a frame without";
    EXPECT_EQ(fade({1280, 720}, {{2000, 0}, {2100, 50}}).Picture, nullptr) << "nothing on the screen, no layer";

    // From here the pictures grow. A group larger than the screen is cut to 1280 by 720, and that
    // picture also holds the 990 by 690 group on the 1024 by 768 screen. The last group is 768
    // high, more than 720, so it needs a new one.
    const auto whole = fade({1280, 720}, {{-10, -10}, {1300, 800}});
    EXPECT_EQ(whole.Area, Rect({0, 0}, {1280, 720}));
    EXPECT_EQ(whole.Picture->Size(), glm::ivec2(1280, 720)) << "never larger than the screen";
    EXPECT_EQ(fade({1024, 768}, {{10, 10}, {1000, 700}}).Picture, whole.Picture) << "kept when the screen changes";
    const auto taller = fade({1024, 768}, {{0, 0}, {1024, 768}});
    EXPECT_TRUE(fits(taller));
    EXPECT_LE(taller.Picture->Size().y, 768);
}

TEST(DrawListDeathTest, LayersBeginAndEndInPairs) {
#ifdef NDEBUG
    GTEST_SKIP() << "Assertions are off.";
#endif
    // In this style the child process runs the test binary again from the start instead of
    // carrying on from a fork, which matters if other threads are running.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Begin comes first, so that the assertion that fires is about the layers and not about a list
    // that was never started.
    const auto broken = [](const std::function<void(DrawList&)>& misuse) {
        DrawList list;
        list.Begin({10, 10});
        misuse(list);
    };
    EXPECT_DEATH(broken([](DrawList& list) { list.EndLayer(1); }), "wasn't begun");
    EXPECT_DEATH(broken([](DrawList& list) {
                     list.BeginLayer();
                     list.BeginLayer();
                 }),
                 "before the last one ended");
    EXPECT_DEATH(broken([](DrawList& list) {
                     list.BeginLayer();
                     list.Begin({10, 10});
                 }),
                 "not ended");
}

TEST(BitmapTest, SurvivesEncodingAndRefusesRubbish) {
    Bitmap picture({3, 2}, {255, 0, 0, 255});
    // A half-transparent pixel in the last column shows whether alpha and row order survive.
    picture.At(2, 0) = Pixel::From({0, 1, 0, 0.5f});
    const std::string png = picture.EncodePng();

    // PNG is lossless, so the pixels must match exactly. JPEG is lossy and has no alpha, so just
    // the size is compared.
    EXPECT_EQ(Bitmap::Decode(png)->Pixels, picture.Pixels);
    EXPECT_EQ(Bitmap::Decode(picture.EncodeJpg())->Size, picture.Size);
    // Twenty bytes keep the PNG signature but end inside the header, right after the width, so a
    // check of the signature alone would not be enough to refuse this.
    EXPECT_FALSE(Texture::Decode(png.substr(0, 20)));
    EXPECT_FALSE(Texture::Decode("not a picture"));
}

using GraphicsTest = support::EngineTest;

TEST_F(GraphicsTest, TheCameraShowsTheWholeStageOnEveryScreen) {
    Boot("children: [{name: Eye, tag: MainCamera, rect: {position: [1, 0]}, components: [Camera: {}]}]");
    // The stage measures 9.6 by 5.4 from its middle. A narrower screen shows more height, 9.6 *
    // 768 / 1024 = 7.2, and a wider one more width, 5.4 * 2340 / 1080 = 11.7. The camera stands at
    // x = 1, so the view must also move with its node.
    for (const auto& [screen, half] : {std::pair<glm::ivec2, Vec2>{{1280, 720}, {9.6f, 5.4f}},
                                       {{1024, 768}, {9.6f, 7.2f}},
                                       {{2340, 1080}, {11.7f, 5.4f}}}) {
        Engine::Settings().Platform.Device.ScreenSize = screen;
        const Camera& camera = *Camera::Main();
        const Rect seen{Vec2(1, 0) - half, Vec2(1, 0) + half};
        ExpectNear(camera.WorldRect(), seen);
        // Screen point zero must map to the lower corner of the view and the screen size to the
        // upper one.
        ExpectNear({camera.ScreenToWorldPoint({0, 0}), camera.ScreenToWorldPoint(screen)}, seen);
    }
}

TEST_F(GraphicsTest, ATrimmedSpriteKeepsItsFrame) {
    Settings.Files["art/index.txt"] =
        "a/cup 40 80 20 20 10 0 20 20 0 0 0 0\n"
        "a/plate 10 10 10 10 0 0 10 10 1 2 3 4\n";
    Boot();
    auto cup = Resources::Load<Sprite>("a/cup");
    auto plate = Resources::Load<Sprite>("a/plate");
    EXPECT_EQ(cup->Size(), Vec2(40, 80));
    // The cup's frame is 40 by 80 and the kept part is 20 by 20, 10 from the left and 0 from the
    // top. In fractions of the frame that is 10/40 to 30/40 across and, with y pointing up, 60/80
    // to 1.
    ExpectNear(cup->Kept(), {{0.25f, 0.75f}, {0.75f, 1}});
    // The same relation seen from the kept part: the frame begins 10/20 to its left and ends 30/20
    // from its left edge, and reaches down to 1 - 80/20 = -3.
    ExpectNear(cup->OuterUv(), {{-0.5f, -3}, {1.5f, 1}});
    EXPECT_EQ(plate->Border(), (Sprite::Insets{1, 2, 3, 4}));
}

}  // namespace
