#include <fmt/core.h>

#include <set>

#include "engine/graphics/sprite.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/core/candies/candy_collector.h"
#include "game/core/yorla.h"
#include "playthroughs/playthrough.h"
#include "support/screens.h"

namespace playtest {
namespace {

using namespace game;

/// Where a picture shows its pixels on the screen.
Rect Shown(Image& image) {
    const Node& node = image.GetNode();
    const auto& sprite = image.ShownSprite();
    const Rect frame = node.LocalRect();
    return (Canvases::WorldToScreen(node) * node.LocalToWorld()).Bounds(sprite ? sprite->KeptIn(frame) : frame);
}

/// Counts, at every frame of a playthrough, the candies lying at once and the pairs of them whose sweets overlap, and
/// notes each candy that comes down on Yorla or on a thing of the scene that it would be seen on.
class CandyWatch {
public:
    explicit CandyWatch(Session& session) {
        session.AroundFrame = [this](const auto& frame) {
            frame();
            Look();
        };
    }

    int MostAtOnce = 0;
    int Overlaps = 0;
    std::set<std::string> LandedOn;

private:
    std::set<const Node*> m_Seen;

    void LookWhereItLands(const Rect& sweet) {
        std::vector<Ref<Node>> below{YorlAnimationController::Instance().GetNode()};
        const auto& covers = CandyCollector::Instance().Covers;
        for (const auto& thing : FindObjectsOfType<ObjectBase>()) {
            // A close-up drawn over the candies hides those under it.
            if (std::ranges::none_of(covers, [&](const auto& cover) { return thing->GetNode().IsChildOf(*cover); })) {
                below.emplace_back(thing->GetNode());
            }
        }
        for (const auto& node : below) {
            for (const auto& image : node->GetComponentsInChildren<Image>()) {
                if (image->IsActiveAndEnabled() && image->Alpha() > 0.5f && IsShown(*image) &&
                    !Shown(*image).Intersection(sweet).IsEmpty()) {
                    LandedOn.insert(node->GetName());
                }
            }
        }
    }

    static bool IsShown(const Image& image) {
        for (Ref<Node> node = image.GetNode(); node; node = node->Parent()) {
            if (const auto* group = node->FindComponent<CanvasGroup>(); group && group->Alpha < 0.5f) {
                return false;
            }
        }
        return true;
    }

    void Look() {
        if (!CandyCollector::HaveInstance()) {
            return;
        }
        std::vector<Rect> sweets;
        Node& zone = *CandyCollector::Instance().SpawnRect;
        for (int i = 0; i < zone.ChildCount(); ++i) {
            if (const auto sweet = zone.Child(i).FindDescendant("Sweet")) {
                sweets.push_back(Canvases::ScreenRect(*sweet));
                if (m_Seen.insert(&zone.Child(i)).second) {
                    LookWhereItLands(sweets.back());
                }
            }
        }
        MostAtOnce = std::max(MostAtOnce, static_cast<int>(sweets.size()));
        for (std::size_t i = 0; i < sweets.size(); ++i) {
            for (std::size_t j = i + 1; j < sweets.size(); ++j) {
                Overlaps += !sweets[i].Intersection(sweets[j]).IsEmpty();
            }
        }
    }
};

class CandiesOfACarefulChild : public testing::TestWithParam<Case> {};

TEST_P(CandiesOfACarefulChild, LieApartOnEveryShapeOfScreen) {
    PlayOnEveryShape<CandyWatch>(GetParam(), [](const CandyWatch& watch, glm::ivec2 size) {
        EXPECT_EQ(watch.Overlaps, 0) << fmt::format("at {}x{}, with at most {} candies at once", size.x, size.y,
                                                    watch.MostAtOnce);
        EXPECT_THAT(watch.LandedOn, testing::IsEmpty()) << fmt::format("at {}x{}", size.x, size.y);
    });
}

INSTANTIATE_TEST_SUITE_P(, CandiesOfACarefulChild,
                         testing::Values(Case{"Room", 0}, Case{"Room", 1}, Case{"Room", 2}, Case{"Room", 3},
                                         Case{"Room", 4}, Case{"Room", 5}, Case{"Room", 12}, Case{"Loundry", 1},
                                         Case{"Loundry", 2}, Case{"Loundry", 3}, Case{"Yard", 1}, Case{"Yard", 2},
                                         Case{"Yard", 3}),
                         [](const auto& info) { return info.param.Scene + std::to_string(info.param.Seed); });

}  // namespace
}  // namespace playtest
