#include <gmock/gmock.h>

#include <cstdlib>
#include <optional>

#include "engine/graphics/sprite.h"
#include "engine/system/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/core/progress.h"
#include "playtest/session.h"
#include "support/screens.h"

namespace game {
namespace {

using namespace testing;

/// Where a backdrop has things drawn on it. Every such thing has the backdrops' outline, while the edges of the
/// walls, floors and skies behind them run across the whole picture; so scenery is where the outline's colour lies
/// on a row that it fills less than half of.
class Scenery {
public:
    explicit Scenery(const Image& backdrop)
        : m_Node(backdrop.GetNode()), m_Pixels(backdrop.GetSprite()->GetTexture()->ReadPixels()) {
        const Sprite& sprite = *backdrop.GetSprite();
        m_Frame = {ToPixels(sprite.OuterUv().Min), ToPixels(sprite.OuterUv().Max)};
        m_From = glm::round(ToPixels({sprite.Uv().Min.x, sprite.Uv().Max.y}));
        m_To = glm::round(ToPixels({sprite.Uv().Max.x, sprite.Uv().Min.y}));
        for (int y = m_From.y; y < m_To.y; ++y) {
            int outline = 0;
            for (int x = m_From.x; x < m_To.x; ++x) {
                outline += IsOutline(m_Pixels.At(x, y));
            }
            m_IsEdgeRow.push_back(2 * outline >= m_To.x - m_From.x);
        }
    }

    /// A point of scenery under the screen rectangle, in backdrop units from its middle with y down, as its picture
    /// is drawn; or none.
    std::optional<Vec2> Under(const Rect& screen) const {
        const Vec2 a = ToBitmap(screen.Min);
        const Vec2 b = ToBitmap(screen.Max);
        const glm::ivec2 from = glm::max(glm::ivec2(glm::floor(glm::min(a, b))), m_From);
        const glm::ivec2 to = glm::min(glm::ivec2(glm::ceil(glm::max(a, b))), m_To);
        for (int y = from.y; y < to.y; ++y) {
            if (m_IsEdgeRow[static_cast<std::size_t>(y - m_From.y)]) {
                continue;
            }
            for (int x = from.x; x < to.x; ++x) {
                if (IsOutline(m_Pixels.At(x, y))) {
                    const Vec2 unitsPerPixel = m_Node.LocalRect().Size() / glm::abs(m_Frame.Size());
                    return (Vec2(x, y) - m_Frame.Center()) * unitsPerPixel;
                }
            }
        }
        return std::nullopt;
    }

private:
    static bool IsOutline(const Pixel& pixel) {
        constexpr int Tolerance = 16;
        return pixel.A == 255 && std::abs(pixel.R - 0xb9) <= Tolerance && std::abs(pixel.G - 0x8a) <= Tolerance &&
               std::abs(pixel.B - 0x62) <= Tolerance;
    }

    /// From texture coordinates, which run from the bottom left, to the bitmap's, which run from the top left.
    Vec2 ToPixels(Vec2 uv) const { return Vec2(uv.x, 1 - uv.y) * Vec2(m_Pixels.Size); }

    Vec2 ToBitmap(Vec2 screenPoint) const {
        const Rect local = m_Node.LocalRect();
        const Vec2 fraction = (Canvases::ScreenToLocal(m_Node, screenPoint) - local.Min) / local.Size();
        return m_Frame.Min + fraction * m_Frame.Size();
    }

    const Node& m_Node;
    Bitmap m_Pixels;
    Rect m_Frame;       ///< The whole picture's frame in the bitmap; its top lies below its bottom.
    glm::ivec2 m_From;  ///< The part of the frame that the atlas keeps, in the bitmap.
    glm::ivec2 m_To;
    std::vector<bool> m_IsEdgeRow;  ///< From `m_From`'s row down.
};

/// What the pictures and texts of a control of the heads-up display cover of the screen.
std::vector<Rect> Drawn(Node& control) {
    const Rect screen{{0, 0}, Screen::Size()};
    std::vector<Rect> drawn;
    for (const auto& graphic : control.GetComponentsInChildren<Graphic>()) {
        const Rect seen = Canvases::ScreenRect(graphic->GetNode()).Intersection(screen);
        if (graphic->Alpha() > 0 && !seen.IsEmpty()) {
            drawn.push_back(seen);
        }
    }
    return drawn;
}

struct Game {
    std::string Scene;
    bool Rubs;  ///< Something is rubbed or washed, so the progress bar comes out.

    friend void PrintTo(const Game& game, std::ostream* out) { *out << game.Scene; }
};

class HudCorners : public TestWithParam<Game> {};

TEST_P(HudCorners, LieOnNoSceneryOnEveryScreen) {
    playtest::SessionOptions options;
    options.Scene = GetParam().Scene;
    playtest::Session session(options);
    const auto canvas = Node::FindWithName("Canvas");
    const auto backdrop = canvas->Find("Backdrop");
    const Scenery scenery(*backdrop->GetComponent<Image>());
    ASSERT_TRUE(scenery.Under(Canvases::ScreenRect(*backdrop))) << "no scenery found anywhere";
    if (GetParam().Rubs) {
        ProgressController::Instance().SetCircle(true);
    }
    for (const auto& shape : support::ScreenShapes) {
        SCOPED_TRACE(Message() << shape.x << "x" << shape.y);
        Screen::SetResolution(shape.x, shape.y);
        session.Wait(0.5);
        for (const auto& control : canvas->Find("Hud")->Children()) {
            if (!control->IsActiveInHierarchy()) {
                continue;
            }
            for (const Rect& drawn : Drawn(*control)) {
                if (const auto point = scenery.Under(drawn)) {
                    ADD_FAILURE() << control->GetName() << " lies on scenery at " << point->x << ", " << point->y;
                }
            }
        }
    }
    EXPECT_THAT(session.TakeErrors(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, HudCorners,
                         Values(Game{"Room", true}, Game{"Loundry", true}, Game{"Yard", false},
                                Game{"CleanDirtItemsMinigame", true}, Game{"WashClothMinigame", true},
                                Game{"ChooseItemMinigame", false}, Game{"FindTraceMinigame", false},
                                Game{"MatchItemsMinigame", false}, Game{"Start", false}, Game{"ChooseGame", false},
                                Game{"Shop", false}),
                         [](const auto& game) { return game.param.Scene; });

}  // namespace
}  // namespace game
