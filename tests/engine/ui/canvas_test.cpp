/*
 * Checks how canvases fit the screen, find the node under a touch, and turn images, masks and
 * fading groups into a draw list. Tests boot a small scene from text, and some then change
 * components in place and ask again. HitAt, Coverage and Alphas reduce the answers to a node name,
 * an area with its bounds, and opacities, which are compared with numbers that can be worked out
 * by hand from the scene text.
 */
#include "support/canvas_test.h"

#include "engine/assets/registry.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace engine {
namespace {

using support::IsNear;

// Keeps the size its node had when Awake ran. Reading the size after booting could not show
// whether the canvas was fitted before or after that moment.
struct Surveyor : Component {
    Vec2 SizeAtAwake;

    void Awake() override { SizeAtAwake = GetNode().Size(); }

    BOOST_DESCRIBE_CLASS(Surveyor, (Component), (), (), ())
};

/// What the draw list covers, in pixels from the middle of the stage.
struct Coverage {
    float Area = 0;
    // Starts inside out, so the first point sets both corners. An empty draw list leaves it that
    // way, with an Area of 0.
    Rect Bounds{Vec2(1e6f), Vec2(-1e6f)};

    Coverage() {
        for (const auto& batch : Graphics::BuildDrawList().Batches()) {
            for (std::size_t i = 0; i < batch.Vertices.size(); ++i) {
                const Vec2 point = batch.Vertices[i].Position - StageSize / 2.f;
                Bounds = {glm::min(Bounds.Min, point), glm::max(Bounds.Max, point)};
                // Three vertices in a row make a triangle, so the third one closes it. Half the
                // cross product of two sides is its area, and abs makes the winding irrelevant.
                // Overlapping triangles count twice, and a batch's clip is not applied.
                if (i % 3 == 2) {
                    const Vec2 a = batch.Vertices[i - 1].Position - batch.Vertices[i].Position;
                    const Vec2 b = batch.Vertices[i - 2].Position - batch.Vertices[i].Position;
                    Area += std::abs(a.x * b.y - a.y * b.x) / 2;
                }
            }
        }
    }
};

/// The opacity of each batch, from 0 to 255.
std::vector<int> Alphas(const DrawList& list) {
    std::vector<int> alphas;
    for (const auto& batch : list.Batches()) {
        alphas.push_back(batch.Vertices.at(0).Tint.A);
    }
    return alphas;
}

struct OnCanvas : support::CanvasTest {
    static std::string HitAt(float x, float y) {
        const Ref<Node> hit = Canvases::HitTest(At(x, y));
        return hit ? hit->GetName() : "";
    }
};

TEST_F(OnCanvas, RootsFitTheScreenBeforeAnythingBelowWakesAndAfterAResize) {
    // The type has to be registered and the screen size set before Boot, because the scene text
    // names Surveyor and the roots are fitted while it loads.
    Settings.Register = [](Registry& registry) { registry.Add<Surveyor>(); };
    Settings.Platform.Device.ScreenSize = {1024, 768};
    Boot(R"(children:
  - name: Stage
    components: [Canvas: {}]
    children:
      - {name: Full, rect: {anchors: stretch}, components: [Surveyor: {}]}
      - {name: Safe, components: [SafeArea: {}]}
  - {name: Camera, tag: MainCamera, rect: {position: [3, 0]}, components: [Camera: {}]}
  - {name: Hud, components: [Canvas: {mode: Overlay}, CanvasScaler: {referenceResolution: 384}]})");
    // The stage is 1920 by 1080 and grows along one axis to fill the screen. The smaller ratio
    // wins: 1024 / 1920 = 0.533 against 768 / 1080 = 0.711, so the height becomes 768 / 0.533 =
    // 1440.
    EXPECT_THAT(ComponentAt<Surveyor>("Full").SizeAtAwake, IsNear(1920, 1440));
    EXPECT_THAT(NodeAt("Stage").Position(), IsNear(3, 0));
    // Screen points count from the bottom left, so (1024, 0) is the bottom right corner, half of
    // 1920 by 1440 away from the middle.
    EXPECT_THAT(Canvases::ScreenToLocal(NodeAt("Full"), {1024, 0}), IsNear(960, -720));
    // The overlay's scale is 768 / 384 = 2, which leaves 512 by 384 units. Its position is the
    // middle of the screen in pixels.
    EXPECT_THAT(NodeAt("Hud").Size(), IsNear(512, 384));
    EXPECT_THAT(NodeAt("Hud").Position(), IsNear(512, 384));

    Engine::Settings().Platform.Device.ScreenSize = {1170, 540};
    Engine::Settings().Platform.Device.SafeArea = {{0.1f, 0}, {1, 1}};
    Step();
    // Now the height decides: 540 / 1080 = 0.5, and 1170 / 0.5 = 2340. The safe area is a fraction
    // of the screen, so its left edge lies at 0.1 * 1170 = 117.
    EXPECT_THAT(NodeAt("Full").Size(), IsNear(2340, 1080));
    EXPECT_THAT(Canvases::ScreenRect(NodeAt("Safe")).Min, IsNear(117, 0));
}

TEST_F(OnCanvas, TheTopmostGraphicThatTakesTouchesIsHit) {
    BootCanvas(R"(
  - {name: Popup, rect: {size: 100}, components: [Canvas: {overrideSorting: true, layer: UI}, CanvasGroup: {}, Image: {}]}
  - {name: Wall, rect: {size: 400}, components: [Image: {}]}
  - {name: Glow, rect: {size: 400}, components: [Image: {touch: false}]}
  - {name: Crumb, rect: {position: [500, 0], size: [10, 200]}, components: [Image: {minHitSize: 100, hitPadding: 10}]}
  - {name: Gone, rect: {size: 400, scale: 0}, components: [Image: {}]})");
    // Popup comes first in the tree, yet its own sorting layer lifts it above Wall. Glow and Gone
    // come after Wall but do not stop the touch: one refuses touches, the other is scaled to
    // nothing.
    EXPECT_EQ(HitAt(0, 0), "Popup");
    EXPECT_EQ(HitAt(100, 0), "Wall");
    // Padding is added to the size before the minimum applies. Across, 10 + 2 * 10 = 30 is raised
    // to 100, which reaches x = 550. Upwards, 200 + 2 * 10 = 220 reaches y = 110. So (545, 105)
    // hits and (555, 0) misses.
    EXPECT_EQ(HitAt(545, 105), "Crumb");
    EXPECT_EQ(HitAt(555, 0), "");
    ComponentAt<CanvasGroup>("Popup").BlocksTouches = false;
    EXPECT_EQ(HitAt(0, 0), "Wall");

    const Ref<Node> overlay = Node::Create("Overlay");
    overlay->AddComponent<Canvas>()->SetMode(RenderMode::Overlay);
    // Even a very low order leaves an overlay above the canvases in the world, including one on a
    // higher layer.
    overlay->GetComponent<Canvas>()->SetOrder(-500);
    overlay->AddComponent<Image>();
    EXPECT_EQ(HitAt(0, 0), "Overlay");
}

TEST_F(OnCanvas, MasksCutPicturesAndTouchesAndGroupsFadeThem) {
    BootCanvas(R"(
  - name: Window
    rect: {size: 100}
    components: [RectMask: {}, CanvasGroup: {}]
    children: [{name: View, rect: {size: 400}, components: [Image: {}]}]
  - {name: Beside, rect: {position: [500, 0], size: 10}, components: [Image: {}]})");
    // View spans 200 to either side, but the window shows 50, so a touch at 60 falls on the part
    // cut away.
    EXPECT_EQ(HitAt(40, 0), "View");
    EXPECT_EQ(HitAt(60, 0), "");
    const auto batches = Graphics::BuildDrawList().Batches();
    ASSERT_EQ(batches.size(), 2u);
    EXPECT_NEAR(batches[0].State.Clip.value().Width(), 100, 2);
    EXPECT_FALSE(batches[1].State.Clip);

    ComponentAt<CanvasGroup>("Window").Alpha = 0;
    // What remains is Beside, 10 by 10. A group at zero opacity draws nothing but still takes
    // touches, which BlocksTouches governs instead.
    EXPECT_NEAR(Coverage().Area, 100, 1);
    EXPECT_EQ(HitAt(40, 0), "View");
}

TEST_F(OnCanvas, AGroupThatFadesAsOneIsDrawnApartOnlyWhilePartlyClear) {
    BootCanvas(R"(
  - name: Window
    rect: {size: 400}
    components: [RectMask: {}, CanvasGroup: {alpha: 0.5}]
    children:
      - name: Card
        components: [CanvasGroup: {alpha: 0.5, fadesAsOne: true}]
        children:
          - {name: Back, rect: {size: 600}, components: [Image: {}]}
          - name: Inner
            rect: {size: 100}
            components: [RectMask: {}, Image: {}]
            children: [{name: Front, rect: {size: 300}, components: [Image: {color: "#ff0000"}]}]
  - {name: Beside, rect: {position: [500, 0], size: 10}, components: [Image: {}]})");
    const DrawList& list = Graphics::BuildDrawList();
    ASSERT_EQ(list.Layers().size(), 1u);
    const DrawList& card = *list.Layers()[0].Content;
    // Inside its own picture the card ignores both group opacities. Back is one batch; Inner's
    // image and Front share the second, since they have the same clip and colour is stored per
    // vertex.
    EXPECT_THAT(Alphas(card), testing::ElementsAre(255, 255)) << "the card is drawn whole";
    EXPECT_NEAR(card.Batches()[1].State.Clip.value().Width(), 100, 2);
    // The finished picture takes both fades at once: 0.5 * 0.5 * 255 is about 64. Beside is
    // outside the window and stays at 255.
    ASSERT_THAT(Alphas(list), testing::ElementsAre(64, 255));
    EXPECT_EQ(list.Batches()[0].State.Paint.Texture, list.Layers()[0].Picture.get());
    EXPECT_NEAR(list.Batches()[0].State.Clip.value().Width(), 400, 2) << "and then cut by the window around it";
    // Two batches in the main list and two in the card's.
    EXPECT_EQ(list.DrawCalls(), 4u);

    // Fully clear needs no picture because nothing shows, and fully opaque needs none because
    // nothing blends. The 1 comes last on purpose: the check after the loop relies on it, with the
    // window's 0.5 giving 128.
    for (const float alpha : {0.f, 1.f}) {
        ComponentAt<CanvasGroup>("Window/Card").Alpha = alpha;
        EXPECT_THAT(Graphics::BuildDrawList().Layers(), testing::IsEmpty());
    }
    EXPECT_THAT(Alphas(Graphics::BuildDrawList()), testing::Each(128));
}

TEST_F(OnCanvas, GroupsFadingAsOneNestAndACanvasSortedApartLeavesThem) {
    BootCanvas(R"(
  - name: Outer
    components: [CanvasGroup: {alpha: 0.5, fadesAsOne: true}]
    children:
      - name: Inner
        components: [CanvasGroup: {alpha: 0.25, fadesAsOne: true}]
        children:
          - {name: Shadow, rect: {size: 100}, components: [Image: {color: "#000000"}]}
          - {name: Badge, rect: {size: 50}, components: [Canvas: {overrideSorting: true}, Image: {}]}
      - {name: Front, rect: {size: 200}, components: [Image: {color: "#00ff00"}]})");
    const DrawList& list = Graphics::BuildDrawList();
    ASSERT_EQ(list.Layers().size(), 1u);
    const DrawList& outer = *list.Layers()[0].Content;
    ASSERT_EQ(outer.Layers().size(), 1u);
    const DrawList& inner = *outer.Layers()[0].Content;
    // Each picture is drawn whole and faded when placed in the one around it: the inner at 0.25 *
    // 255 = 64 within the outer, the outer at 0.5 * 255 = 128 on the stage. The badge gets 0.5 *
    // 0.25 * 255 = 32 directly.
    EXPECT_THAT(Alphas(inner), testing::ElementsAre(255)) << "the shadow, whole in the inner picture";
    EXPECT_THAT(Alphas(outer), testing::ElementsAre(64, 255)) << "the inner picture, then the front";
    EXPECT_EQ(outer.Batches()[0].State.Paint.Texture, outer.Layers()[0].Picture.get());
    // The badge is drawn after the whole canvas, so in no picture, and as faded as both groups make it.
    EXPECT_THAT(Alphas(list), testing::ElementsAre(128, 32));
    EXPECT_EQ(list.Batches()[0].State.Paint.Texture, list.Layers()[0].Picture.get());
}

TEST_F(OnCanvas, ImagesShowTheRightPartOfATrimmedSprite) {
    struct Case {
        const char* Fields;
        float Area;
        Rect Bounds;
    };
    // The frame is 100 square, with a border of 40 and the left quarter trimmed away. The node is 400 by 200.
    const Case cases[] = {
        {"", 60000, {{-100, -100}, {200, 100}}},
        {"preserveAspect: true", 30000, {{-50, -100}, {100, 100}}},
        {"type: Sliced", 75000, {{-175, -100}, {200, 100}}},
        {"type: Filled, fillAmount: 0.5", 20000, {{-100, -100}, {0, 100}}},
        {"type: Filled, fill: Vertical, fillReversed: true, fillAmount: 0.25", 15000, {{-100, 50}, {200, 100}}},
        {"type: Filled, fill: Radial, fillAmount: 0.375", 30000, {{0, -100}, {200, 100}}},
        {"type: Filled, fill: Radial, fillReversed: true, fillAmount: 0.125", 7500, {{-100, 0}, {0, 100}}},
        {"type: Filled, fill: Radial", 60000, {{-100, -100}, {200, 100}}},
    };
    for (const auto& [fields, area, bounds] : cases) {
        SCOPED_TRACE(fields);
        BootCanvas(std::string(" [{name: Picture, rect: {size: [400, 200]}, components: [Image: {") + fields + "}]}]");
        ComponentAt<Image>("Picture").SetOverrideSprite(
            std::make_shared<Sprite>(std::make_shared<Texture>(glm::ivec2(8)), Rect{{0, 0}, {1, 1}}, Vec2(100),
                                     Rect{{0.25f, 0}, {1, 1}}, Sprite::Insets{40, 40, 40, 40}));
        const Coverage drawn;
        EXPECT_NEAR(drawn.Area, area, 5);
        EXPECT_THAT(drawn.Bounds.Min, IsNear(bounds.Min.x, bounds.Min.y));
        EXPECT_THAT(drawn.Bounds.Max, IsNear(bounds.Max.x, bounds.Max.y));
    }
}

TEST_F(OnCanvas, AnImageWithoutASizeTakesItsSprites) {
    BootCanvas(R"(
  - {name: Native, components: [Image: {sprite: room/backdrop}]}
  - {name: Stretched, rect: {anchors: stretch}, components: [Image: {sprite: room/backdrop}]})");
    // Stretch anchors already give a size through the parent, so the sprite's size is not used
    // there.
    EXPECT_EQ(NodeAt("Native").Size(), ComponentAt<Image>("Native").GetSprite()->Size());
    EXPECT_THAT(NodeAt("Stretched").Size(), IsNear(1920, 1080));
}

}  // namespace
}  // namespace engine
