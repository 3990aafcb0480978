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

/// Counts, over the frames of a playthrough, those in which two or more candies lie and those in which two of them
/// overlap, and notes each candy that comes down on Yorla or on a thing of the scene that it would be seen on, and any
/// that lies where her thought cloud opens.
class CandyWatch {
public:
    explicit CandyWatch(Session& session) {
        session.AroundFrame = [this](const auto& frame) {
            frame();
            Look();
        };
    }

    int CrowdedFrames = 0;  ///< With two or more candies lying.
    int OverlapFrames = 0;  ///< With two of them lying on each other.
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
        // Yorla's thought cloud opens after the candies may have come down, and below them.
        if (const auto cloud = Node::FindWithName("Cloud"); cloud && cloud->IsActiveInHierarchy()) {
            const Rect thought = Shown(*cloud->GetComponent<Image>());
            if (std::ranges::any_of(sweets,
                                    [&](const Rect& sweet) { return !sweet.Intersection(thought).IsEmpty(); })) {
                LandedOn.insert("the open cloud");
            }
        }
        CrowdedFrames += sweets.size() > 1;
        bool overlap = false;
        for (std::size_t i = 0; i < sweets.size(); ++i) {
            for (std::size_t j = i + 1; j < sweets.size(); ++j) {
                overlap = overlap || !sweets[i].Intersection(sweets[j]).IsEmpty();
            }
        }
        OverlapFrames += overlap;
    }
};

class CandiesOfACarefulChild : public testing::TestWithParam<std::string> {};

// Candies lie for ten seconds and a quick child earns them faster, so at the busiest moments a scene may have no open
// place left for the next, which then waits for one: no two may ever lie on each other, nor any come down on something.
TEST_P(CandiesOfACarefulChild, LieApartAndOnNothingOnEveryShapeOfScreen) {
    int crowded = 0;
    for (std::uint64_t seed = 0; seed < 12; ++seed) {  // In the room, each scenario twice.
        PlayOnEveryShape<CandyWatch>({GetParam(), seed}, [&](const CandyWatch& watch, glm::ivec2 size) {
            const std::string where = fmt::format("seed {} at {}x{}", seed, size.x, size.y);
            EXPECT_THAT(watch.LandedOn, testing::IsEmpty()) << where;
            EXPECT_EQ(watch.OverlapFrames, 0) << where << ", of " << watch.CrowdedFrames << " with two or more candies";
            crowded += watch.CrowdedFrames;
        });
    }
    EXPECT_GT(crowded, 0) << "the child earns candies faster than they go";
}

INSTANTIATE_TEST_SUITE_P(, CandiesOfACarefulChild, testing::Values("Room", "Loundry", "Yard"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace playtest
