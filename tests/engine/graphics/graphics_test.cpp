#include "engine/assets/resources.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/sprite.h"
#include "support/engine_test.h"

namespace {

using namespace engine;

constexpr Rect Whole{{0, 0}, {1, 1}};

void ExpectNear(const Rect& rect, const Rect& expected) {
    EXPECT_LT(glm::distance(rect.Min, expected.Min) + glm::distance(rect.Max, expected.Max), 0.001f);
}

TEST(DrawListTest, ShapesShareABatchUnlessAnotherLiesBetweenThem) {
    const Texture toys({1, 1});
    const Texture labels({1, 1});
    DrawList list;
    list.Begin({1280, 720});
    for (float x = 0; x < 1200; x += 100) {
        list.Quad({}, {{x, 0}, {x + 50, 50}}, Whole, {}, {&toys});
        list.Quad({}, {{x, 0}, {x + 20, 20}}, Whole, {}, {&labels});
    }
    EXPECT_EQ(list.Batches().size(), 2u);

    list.Quad({}, {{0, 0}, {10, 10}}, Whole, Color::Clear(), {&toys});
    list.Quad({}, {{-20, 0}, {-10, 10}}, Whole, {}, {&toys});
    EXPECT_EQ(list.Batches().size(), 2u) << "what can't be seen is left out";

    list.Quad({}, {{0, 0}, {10, 10}}, Whole, {}, {&toys});
    ASSERT_EQ(list.Batches().size(), 3u);
    EXPECT_EQ(list.Batches()[2].State.Paint.Texture, &toys);
}

TEST(BitmapTest, SurvivesEncodingAndRefusesRubbish) {
    Bitmap picture({3, 2}, {255, 0, 0, 255});
    picture.At(2, 0) = Pixel::From({0, 1, 0, 0.5f});
    const std::string png = picture.EncodePng();

    EXPECT_EQ(Bitmap::Decode(png)->Pixels, picture.Pixels);
    EXPECT_EQ(Bitmap::Decode(picture.EncodeJpg())->Size, picture.Size);
    EXPECT_FALSE(Texture::Decode(png.substr(0, 20)));
    EXPECT_FALSE(Texture::Decode("not a picture"));
}

using GraphicsTest = support::EngineTest;

TEST_F(GraphicsTest, TheCameraShowsTheWholeStageOnEveryScreen) {
    Boot("children: [{name: Eye, tag: MainCamera, rect: {position: [1, 0]}, components: [Camera: {}]}]");
    for (const auto& [screen, half] : {std::pair<glm::ivec2, Vec2>{{1280, 720}, {9.6f, 5.4f}},
                                       {{1024, 768}, {9.6f, 7.2f}},
                                       {{2340, 1080}, {11.7f, 5.4f}}}) {
        Engine::Settings().Platform.Device.ScreenSize = screen;
        const Camera& camera = *Camera::Main();
        const Rect seen{Vec2(1, 0) - half, Vec2(1, 0) + half};
        ExpectNear(camera.WorldRect(), seen);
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
    ExpectNear(cup->Kept(), {{0.25f, 0.75f}, {0.75f, 1}});
    ExpectNear(cup->OuterUv(), {{-0.5f, -3}, {1.5f, 1}});
    EXPECT_EQ(plate->Border(), (Sprite::Insets{1, 2, 3, 4}));
}

}  // namespace
