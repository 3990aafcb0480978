/*
 * Draws into a headless renderer and reads pixels back, to check blending, clips, masks, layers,
 * materials and the memory that textures take. A test fills the fixture's draw list, Expect
 * captures it and compares chosen points, and the same list can be captured again at another scale
 * or after a material has changed. Begin starts the list anew with a screen size and a background
 * colour. The driver's framebuffer check is replaced here, so that a test can have the making of a
 * picture refused.
 */
#include <GLES2/gl2.h>
#include <dlfcn.h>

#include "engine/assets/resources.h"
#include "engine/graphics/atlas.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/material.h"
#include "engine/graphics/sprite.h"
#include "platform/headless/headless.h"
#include "support/engine_test.h"

namespace {

/// How many more pictures the driver will refuse to draw into, as one may that can't give a picture a stencil.
int s_PicturesToRefuse = 0;

}  // namespace

// Stands in for the driver's own check, which it asks unless a picture is to be refused.
extern "C" GLenum glCheckFramebufferStatus(GLenum target) {
    // RTLD_NEXT finds the next definition after this one, which is the driver's; a plain call by
    // name would come back here without end. The static keeps the address after the first lookup.
    static const auto ask = reinterpret_cast<GLenum (*)(GLenum)>(dlsym(RTLD_NEXT, "glCheckFramebufferStatus"));
    if (s_PicturesToRefuse > 0) {
        // Each refusal uses up one of the count, so a test can tell from what is left whether the
        // driver was asked.
        --s_PicturesToRefuse;
        return GL_FRAMEBUFFER_UNSUPPORTED;
    }
    return ask(target);
}

namespace {

using namespace engine;

constexpr Rect Whole{{0, 0}, {1, 1}};
constexpr Rect Everywhere{{0, 0}, {100, 100}};
constexpr Color Red{1, 0, 0, 1};
constexpr Color Green{0, 1, 0, 1};
constexpr Color Blue{0, 0, 1, 1};

std::shared_ptr<Texture> Plain(Color color) {
    return Texture::Create(Bitmap({4, 4}, Pixel::From(color)));
}

/// Opaque in its lower half only.
std::shared_ptr<Texture> LowerHalf() {
    auto texture = std::make_shared<Texture>(glm::ivec2(16));
    // Rows are counted from the top, so writing at row 8 of 16 fills rows 8 to 15.
    texture->Write({0, 8}, Bitmap({16, 8}, Pixel::From(Color::White())));
    return texture;
}

// Holds a renderer and a list that starts as a blue screen of 100 by 100. Pictures stands before
// List because the list keeps a pointer to it: members are destroyed in reverse order, so the
// atlas outlives the list.
class RendererTest : public support::EngineTest {
protected:
    RendererTest() { List.Begin(Everywhere.Max, Blue); }

    /// Renders the list and looks at these points, from the bottom left.
    void Expect(std::initializer_list<std::pair<glm::ivec2, Color>> points, int scale = 1) {
        const Bitmap picture = Gl->Capture(List, scale);
        for (const auto& [point, color] : points) {
            // The capture has its first row at the top, while points count from the bottom. At
            // scale 2 the point (10, 10) is read from column 20, row 178.
            const Pixel pixel = picture.At(point.x * scale, (99 - point.y) * scale);
            const Pixel wanted = Pixel::From(color);
            // Three levels either way are allowed, for rounding in the blending.
            EXPECT_THAT((std::array{pixel.R - wanted.R, pixel.G - wanted.G, pixel.B - wanted.B, pixel.A - wanted.A}),
                        testing::Each(testing::AllOf(testing::Ge(-3), testing::Le(3))))
                << "at " << point.x << ", " << point.y;
        }
    }

    std::shared_ptr<Renderer> Gl = platform::MakeHeadlessRenderer();
    Atlas Pictures;
    DrawList List{&Pictures};
};

TEST_F(RendererTest, BlendsClipsAndFreesItsTextures) {
    auto red = Plain(Red);
    // The list receives a bare pointer, so the texture has to live until the last capture; it is
    // released only after the loop.
    List.Quad({}, {{0, 0}, {50, 50}}, Whole, Color::White().WithAlpha(0.5f), {red.get()});
    List.PushClip({{60, 60}, {100, 100}});
    // Clips narrow each other: both together leave 60 to 80 each way, so (70, 70) is green while
    // (70, 55) and (85, 70) stay blue.
    List.PushClip({{0, 0}, {80, 80}});
    List.Quad({}, Everywhere, Whole, Green);
    for (const int scale : {1, 2}) {
        Expect({{{10, 10}, {0.5f, 0, 0.5f}}, {{70, 70}, Green}, {{70, 55}, Blue}, {{85, 70}, Blue}}, scale);
    }

    const std::size_t before = Gl->TextureBytes();
    red.reset();
    // The memory must fall as soon as the texture goes, without another frame: 4 by 4 pixels of 4
    // bytes are 64.
    EXPECT_EQ(before - Gl->TextureBytes(), 4u * 4 * 4);
}

/// Two squares that overlap in the middle, red under green, fading as one.
void FadeTwoSquares(DrawList& list, float alpha) {
    // The squares go into the list that BeginLayer returns, but the layer is ended on the list
    // that began it.
    DrawList& layer = list.BeginLayer();
    layer.Quad({}, {{0, 0}, {60, 60}}, Whole, Red);
    layer.Quad({}, {{40, 40}, {100, 100}}, Whole, Green);
    list.EndLayer(alpha);
}

TEST_F(RendererTest, ALayerIsLaidDownAsOnePictureThatIsKeptForTheNext) {
    const auto drawPlainFrame = [&] {
        List.Begin(Everywhere.Max, Blue);
        List.Quad({}, Everywhere, Whole, Green);
        Expect({{{50, 50}, Green}});
        return Gl->TextureBytes();
    };
    const std::size_t without = drawPlainFrame();
    List.Begin(Everywhere.Max, Blue);
    // The clip is set outside the layer and must still cut it: (90, 90) lies in the green square
    // but above 80, so it stays blue.
    List.PushClip({{0, 0}, {100, 80}});
    FadeTwoSquares(List, 0.5f);
    List.PopClip();
    List.Quad({}, {{80, 0}, {100, 20}}, Whole, Red);
    // Scale 1 comes last, so that the memory measured below belongs to a picture of 100 by 100.
    for (const int scale : {2, 1}) {
        // Where the squares overlap, the lower one doesn't show through the upper.
        Expect({{{50, 50}, {0, 0.5f, 0.5f}}, {{10, 10}, {0.5f, 0, 0.5f}}, {{90, 90}, Blue}, {{90, 10}, Red}}, scale);
    }
    EXPECT_EQ(List.DrawCalls(), 3u);
    // As large as the screen, with its stencil.
    EXPECT_EQ(Gl->TextureBytes() - without, 100u * 100 * (sizeof(Pixel) + 1));

    // One within another: the inner is laid down in the outer, which is laid down in the list.
    List.Begin(Everywhere.Max, Blue);
    DrawList& outer = List.BeginLayer();
    FadeTwoSquares(outer, 0.5f);
    List.EndLayer(0.5f);
    // Two fades of a half leave a quarter: at (50, 50) green gives 0.25 and the blue background
    // keeps 0.75.
    Expect({{{50, 50}, {0, 0.25f, 0.75f}}, {{10, 10}, {0.25f, 0, 0.75f}}});
    const std::size_t withBoth = Gl->TextureBytes();

    drawPlainFrame();
    EXPECT_EQ(drawPlainFrame(), withBoth) << "the pictures wait for the next fade";
    List.Begin(Everywhere.Max, Blue);
    DrawList& small = List.BeginLayer();
    small.Quad({}, {{10, 10}, {30, 30}}, Whole, Red);
    List.EndLayer(0.5f);
    // The earlier squares both covered (40, 40), so blue there shows that the reused picture was
    // emptied first.
    Expect({{{20, 20}, {0.5f, 0, 0.5f}}, {{40, 40}, Blue}});
    EXPECT_EQ(Gl->TextureBytes(), withBoth) << "and a smaller group is drawn into one that is kept";
}

TEST_F(RendererTest, APictureHoldsOnlyItsGroupAndMatchesItDrawnDirectly) {
    const auto shape = LowerHalf();
    const auto red = Plain(Red);
    // A picture, a half-clear square over it, and a third cut to the lower half of a mask.
    const auto drawGroup = [&](DrawList& list, Vec2 at) {
        list.Quad({}, {at, at + Vec2(40, 30)}, Whole, Color::White(), {red.get()});
        // The uneven offsets put edges between pixels, where a picture placed slightly off would
        // differ from direct drawing.
        list.Quad({}, {at + Vec2(20.5f, 10.25f), at + Vec2(60, 50)}, Whole, Green.WithAlpha(0.6f));
        list.BeginMask();
        list.Quad({}, {at, at + Vec2(50)}, Whole, Color::Clear(), {shape.get()});
        list.EndMask();
        list.Quad({}, {at + Vec2(10, 0), at + Vec2(30, 50)}, Whole, Blue.WithAlpha(0.8f));
        list.PopMask();
    };
    const auto shoot = [&](Vec2 screen, Vec2 at, int scale, bool isLayer) {
        List.Begin(screen, {0.5f, 0.5f, 0.5f});
        // A half-clear red lies under the group, so the layer also has to blend correctly over
        // something already drawn.
        List.Quad({}, {{0, 0}, screen}, Whole, Color::White().WithAlpha(0.5f), {red.get()});
        if (isLayer) {
            drawGroup(List.BeginLayer(), at);
            // At full opacity the layer must change nothing, which makes the direct drawing the
            // measure for it.
            List.EndLayer(1);
        } else {
            drawGroup(List, at);
        }
        return Gl->Capture(List, scale);
    };
    struct Case {
        Vec2 Screen;
        Vec2 At;
        int Scale;
    };
    // One draw list keeps its picture throughout, as the screen's size changes.
    const Case cases[] = {
        {{100, 100}, {10, 20}, 1},      {{100, 100}, {-30.5f, -12.25f}, 1},  // partly off the bottom left
        {{100, 100}, {70.5f, 75}, 2},                                        // partly off the top right
        {{160, 90}, {90.3f, 20.7f}, 1},                                      // on a wider screen
        {{60, 40}, {4, 3}, 1},                                               // on a smaller one
    };
    for (const auto& [screen, at, scale] : cases) {
        SCOPED_TRACE(testing::Message() << screen.x << " by " << screen.y << ", at " << at.x << ", " << at.y);
        const Bitmap direct = shoot(screen, at, scale, false);
        const Bitmap layered = shoot(screen, at, scale, true);
        ASSERT_EQ(layered.Size, direct.Size);
        // Keeps the largest difference of any colour channel over the whole picture, so a single
        // stray pixel is enough to fail.
        int worst = 0;
        for (std::size_t i = 0; i < direct.Pixels.size(); ++i) {
            const Pixel a = direct.Pixels[i], b = layered.Pixels[i];
            worst = std::max({worst, std::abs(a.R - b.R), std::abs(a.G - b.G), std::abs(a.B - b.B)});
        }
        EXPECT_LE(worst, 3);
        const Rect area = List.Layers()[0].Area;
        // The group spans 60 by 50 from its corner, cut to the screen and rounded outwards to
        // whole units. At (-30.5, -12.25) it would end at (29.5, 37.75), so the area runs from (0,
        // 0) to (30, 38).
        EXPECT_EQ(area, Rect({glm::floor(glm::max(at, 0.f)), glm::ceil(glm::min(at + Vec2(60, 50), screen))}));
    }
}

TEST_F(RendererTest, WhereThePictureCantBeMadeTheGroupFadesInItsPartsAsBefore) {
    Boot();
    const auto shape = LowerHalf();
    const auto drawFrame = [&](int refusals, bool isNested) {
        // Set for each frame: how many of the coming framebuffer checks are to fail.
        s_PicturesToRefuse = refusals;
        List.Begin(Everywhere.Max, Blue);
        List.BeginMask();
        List.Quad({}, Everywhere, Whole, Color::Clear(), {shape.get()});
        List.EndMask();
        List.PushClip({{0, 0}, {80, 100}});
        DrawList& outer = isNested ? List.BeginLayer() : List;
        // Within its own mask, the group's left 90 pixels.
        outer.BeginMask();
        outer.Quad({}, {{0, 0}, {90, 100}}, Whole, Color::Clear());
        outer.EndMask();
        FadeTwoSquares(outer, 0.5f);
        outer.PopMask();
        if (isNested) {
            List.EndLayer(0.5f);
        }
        List.PopClip();
        List.PopMask();
    };
    // The second frame refuses nothing and still expects the colours of separate parts, so the
    // layer is not tried again once it was refused.
    for (int frame = 0; frame < 2; ++frame) {
        drawFrame(frame == 0 ? 1 : 0, false);
        // The green square over the red, each half clear; cut by the masks and the clip.
        Expect({{{45, 45}, {0.25f, 0.5f, 0.25f}}, {{10, 10}, {0.5f, 0, 0.5f}}, {{45, 55}, Blue}, {{85, 45}, Blue}});
        EXPECT_EQ(s_PicturesToRefuse, 0);
    }
    drawFrame(1, true);
    // Both fades multiply to a quarter for each square: red leaves (0.25, 0, 0.75), and green over
    // it (0.1875, 0.25, 0.5625).
    Expect({{{45, 45}, {0.1875f, 0.25f, 0.5625f}}, {{10, 10}, {0.25f, 0, 0.75f}}, {{45, 55}, Blue}});

    const auto warnings = std::ranges::count(LogLines, LogType::Warning, &LogMessage::Type);
    EXPECT_EQ(warnings, 1) << "the driver's refusal is told once";
}

TEST_F(RendererTest, PicturesTakeMemoryOnlyWhileSeenAndShareAPageWithoutBleeding) {
    int reads = 0;
    const auto picture = [&](int side, Color color) {
        // The pixels come from a callback that counts its calls, which shows when a picture is
        // really read.
        return Picture(glm::ivec2(side), [=, &reads] {
            ++reads;
            return std::make_shared<Pixel[]>(side * side, Pixel::From(color));
        });
    };
    const Picture red = picture(2, Red);
    const Picture green = picture(2, Green);
    const Picture large = picture(600, Green);
    const auto drawFrame = [&](int frame, float largeX) {
        // The frame number is passed in, so the test can jump ahead to the end of the idle time
        // without drawing the frames between.
        Pictures.BeginFrame(frame);
        List.Begin(Everywhere.Max, Blue);
        List.Quad({}, {{0, 0}, {50, 50}}, Whole, {}, {&red});
        List.Quad({}, {{50, 0}, {100, 50}}, Whole, {}, {&green});
        List.Quad({}, {{largeX, 60}, {largeX + 40, 100}}, Whole, {}, {&large});
        // The points on both sides of x = 50 would show a neighbour's colour if sampling reached
        // across the shared page.
        Expect(
            {{{0, 0}, Red}, {{49, 49}, Red}, {{50, 0}, Green}, {{99, 49}, Green}, {{20, 80}, largeX ? Blue : Green}});
        return Gl->TextureBytes();
    };
    // At 200 the large picture lies beyond the right edge of 100, so it is neither read nor given
    // memory.
    const std::size_t withoutLarge = drawFrame(0, 200);
    EXPECT_EQ(List.Batches().size(), 1u);
    EXPECT_EQ(reads, 2);
    EXPECT_GT(drawFrame(1, 0), withoutLarge);
    // Last seen in frame 1, the large picture is still held at IdleFrames and let go by IdleFrames
    // + 2. Coming back into view after Clear, it is read again along with the two small ones,
    // which takes the reads from 3 to 6.
    EXPECT_GT(drawFrame(Atlas::IdleFrames, 200), withoutLarge);
    EXPECT_EQ(drawFrame(Atlas::IdleFrames + 2, 200), withoutLarge);
    EXPECT_EQ(reads, 3);

    Pictures.Clear();
    drawFrame(Atlas::IdleFrames + 3, 0);
    EXPECT_EQ(reads, 6);
}

TEST_F(RendererTest, OfABackdropOnlyTheSeenPartIsKeptUntilItMoves) {
    constexpr int Side = 1200;
    const Picture backdrop(glm::ivec2(Side), [] {
        const auto pixels = std::make_shared<Pixel[]>(Side * Side, Pixel::From(Green));
        // Rows start at the top, so this fills a square of 300 pixels in the top left corner.
        // Drawn 400 wide, the picture has 3 pixels to a unit, which makes the corner 100 across.
        for (int y = 0; y < Side / 4; ++y) {
            std::fill_n(&pixels[y * Side], Side / 4, Pixel::From(Red));
        }
        return pixels;
    });
    // Its red corner, the top left one, is 100 across, and ends in the middle of the screen.
    List.Quad({}, {{-50, -250}, {350, 150}}, Whole, {}, {&backdrop});
    Expect({{{0, 99}, Red}, {{49, 50}, Red}, {{50, 50}, Green}, {{49, 49}, Green}});
    // The screen shows 300 by 300 of the pixels, 360,000 bytes at full detail, against a limit of
    // 576,000.
    EXPECT_LT(Gl->TextureBytes(), Side * Side * sizeof(Pixel) / 10);

    List.Begin(Everywhere.Max, Blue);
    List.Quad({}, {{-150, -250}, {250, 150}}, Whole, {}, {&backdrop});
    // The second copy hangs below and to the right, with its red corner starting at x = 80. The
    // backdrop is now wanted in other places, so its whole size is expected in memory.
    List.Quad({}, {{80, -350}, {480, 50}}, Whole, {}, {&backdrop});
    Expect({{{0, 99}, Green}, {{79, 20}, Green}, {{90, 20}, Red}});
    EXPECT_GE(Gl->TextureBytes(), Side * Side * sizeof(Pixel));
}

TEST_F(RendererTest, MasksCutToTheirOpaquePixelsAndLeaveNoTrace) {
    const auto shape = LowerHalf();
    const auto mask = [&](const Rect& area, const Texture* texture) {
        List.BeginMask();
        // The quad's colour is clear, yet it still masks: the texture's opaque pixels decide, and
        // without a texture the whole area counts.
        List.Quad({}, area, Whole, Color::Clear(), {texture});
        List.EndMask();
    };
    mask(Everywhere, shape.get());
    mask({{0, 0}, {50, 100}}, nullptr);
    List.Quad({}, Everywhere, Whole, Red);
    List.PopMask();
    List.PopMask();
    // This strip lies in the upper half, which the first mask had shut out. Green at (20, 95)
    // therefore shows that popping both masks removed them fully.
    mask({{0, 90}, {100, 100}}, nullptr);
    List.Quad({}, Everywhere, Whole, Green);
    List.PopMask();
    Expect({{{20, 20}, Red}, {{70, 20}, Blue}, {{20, 70}, Blue}, {{20, 95}, Green}});
}

TEST_F(RendererTest, ARenderTextureKeepsEveryStrokeSeenOrNot) {
    Settings.Files["resources/Dirt.yaml"] = "{type: Material, shader: Erase}";
    Boot("children: [{name: Cleaner, components: [Camera: {targetTexture: {resolution: 64}}]}]");
    auto& camera = ComponentAt<Camera>("Cleaner");
    const Sprite brush(Plain(Color::White()));
    Vec2 head(0.1f, 0.1f);
    // The brush is drawn on each render of the camera around wherever head is by then, since head
    // is captured by reference. Positions run from 0 to 1 across the target, so 0.1 there matches
    // 10 on the screen.
    camera.PostRender() += [&] { camera.DrawQuad({head - 0.05f, head + 0.05f}, brush); };

    // The sprite takes up just a part of its texture, so its coordinates do not run from 0 to 1.
    // The _Rect set below gives the shader that part, to place the mask over the sprite.
    const Sprite dirt(Plain(Red), {{0.5f, 0.25f}, {1, 0.5f}}, {100, 100}, Whole, {});
    const auto material = Resources::Load<Material>("Dirt");
    List.Quad({}, Everywhere, dirt, {}, material.get());
    Expect({{{10, 10}, Red}});

    // The quad is already in the list and is not drawn anew: the material's values are read at
    // each capture.
    material->SetTexture("_MaskTex", camera.TargetTexture());
    material->SetVector("_Rect", dirt.OuterUv());
    Step();
    head = {0.8f, 0.3f};
    // Nothing is captured during these frames, yet the single stroke made at (10, 10) before them
    // has to survive.
    Step(40000);
    Expect({{{10, 10}, Blue}, {{80, 30}, Blue}, {{80, 70}, Red}});

    head = {0.8f, 0.7f};
    Step();
    Expect({{{10, 10}, Blue}, {{80, 70}, Blue}, {{50, 50}, Red}});

    // Clearing wipes the old strokes, and the step after it paints one at the present head, so
    // (80, 70) stays erased while (10, 10) is red again.
    camera.ClearTarget();
    Step();
    Expect({{{10, 10}, Red}, {{80, 70}, Blue}});
}

TEST_F(RendererTest, BlendsAColourInEveryModeWhereTheMaskAllows) {
    const Color picture{0.2f, 0.4f, 0.8f};
    Material material(Shader::Blend);
    material.SetColor("_Color", {0.6f, 0.3f, 0.4f});
    material.SetTexture("_MaskTex", LowerHalf());
    material.EnableKeyword("USE_MASK_ON");
    List.Quad({}, Everywhere, Whole, picture, {nullptr, &material});

    // The picture is the lower colour and _Color the upper. Multiply gives 0.2 * 0.6 = 0.12 in
    // red, and ColorDodge 0.2 / (1 - 0.6) = 0.5. DarkerColor and LighterColor choose a whole
    // colour by luminosity, about 0.38 for the picture against 0.40, and do not mix channels.
    const std::pair<std::string, Color> modes[]{
        {"Normal", {0.6f, 0.3f, 0.4f}},
        {"Darken", {0.2f, 0.3f, 0.4f}},
        {"Multiply", {0.12f, 0.12f, 0.32f}},
        {"ColorBurn", {0, 0, 0.5f}},
        {"LinearBurn", {0, 0, 0.2f}},
        {"DarkerColor", picture},
        {"Lighten", {0.6f, 0.4f, 0.8f}},
        {"Screen", {0.68f, 0.58f, 0.88f}},
        {"ColorDodge", {0.5f, 0.571f, 1}},
        {"LinearDodge", {0.8f, 0.7f, 1}},
        {"LighterColor", {0.6f, 0.3f, 0.4f}},
        {"Overlay", {0.24f, 0.24f, 0.76f}},
        {"SoftLight", {0.249f, 0.304f, 0.768f}},
        {"HardLight", {0.36f, 0.24f, 0.64f}},
        {"VividLight", {0.25f, 0, 0.75f}},
        {"LinearLight", {0.4f, 0, 0.6f}},
        {"PinLight", picture},
        {"HardMix", {0, 0, 1}},
        {"Difference", {0.4f, 0.1f, 0.4f}},
        {"Exclusion", {0.56f, 0.46f, 0.56f}},
        {"Subtract", {0, 0.1f, 0.4f}},
        {"Divide", {0.333f, 1, 1}},
        {"Hue", {0.782f, 0.182f, 0.382f}},
        {"Saturation", {0.292f, 0.392f, 0.592f}},
        {"Color", {0.583f, 0.283f, 0.383f}},
        {"Luminosity", {0.217f, 0.417f, 0.817f}},
    };
    for (const auto& [mode, blended] : modes) {
        SCOPED_TRACE(mode);
        material.EnableKeyword("Bm" + mode);
        Expect({{{50, 20}, blended}, {{50, 80}, picture}});
        // Switched off again so that two modes are never enabled at once.
        material.DisableKeyword("Bm" + mode);
    }
    material.EnableKeyword("BmNormal");
    material.DisableKeyword("USE_MASK_ON");
    // With the mask keyword off, the point that kept the picture's colour throughout the loop is
    // blended too.
    Expect({{{50, 80}, modes[0].second}});
}

}  // namespace
