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

/// The scale to which a candy pops in.
constexpr float FullPop = 0.85f;

/// Whether `a` is drawn before `b`: through the tree depth first, each node before its children.
bool DrawnBefore(const Node& a, const Node& b) {
    const auto path = [](const Node& node) {
        std::vector<int> indices;
        for (const Node* step = &node; step; step = step->Parent().Get()) {
            indices.insert(indices.begin(), step->SiblingIndex());
        }
        return indices;
    };
    return std::ranges::lexicographical_compare(path(a), path(b));
}

/// Counts, over the frames of a playthrough, those in which two or more candies lie and those in which two of them
/// overlap, and notes each candy that comes down on Yorla or on a thing of the scene that it would be seen on, any that
/// lies where her thought cloud opens, and any that shows on a close-up drawn after a shade that lies below the
/// candies.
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
    std::set<const Node*> m_Lying;       ///< The candies lying in the frame before.
    std::set<const Image*> m_InCloseUp;  ///< The pictures of things in an open close-up in the frame before.

    /// Where the sweet of a candy that has just come down shows once it has popped in.
    static Rect AtFullSize(Node& candy, Node& sweet) {
        Node& pop = *candy.FindDescendant("Pop");
        const Vec2 popping = pop.LocalScale();
        pop.SetLocalScale(Vec2(FullPop));
        const Rect full = Canvases::ScreenRect(sweet);
        pop.SetLocalScale(popping);
        return full;
    }

    void LookWhereItLands(const Rect& sweet, const Node& zone) {
        std::vector<Ref<Node>> below{YorlAnimationController::Instance().GetNode()};
        for (const auto& thing : FindObjectsOfType<ObjectBase>()) {
            // What is drawn over the candies, as a close-up, hides those under it.
            if (DrawnBefore(thing->GetNode(), zone)) {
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

    // A thing dropped onto the close-up is checked after the late update, when the candies have been hidden for the
    // frame, so they are hidden from the next: what has only just come into the close-up is looked at from then.
    void LookAtCloseUps(Node& zone) {
        std::set<const Image*> inCloseUp;
        for (const auto& shade : CandyCollector::Instance().Shades) {
            if (!shade->IsActiveAndEnabled() || shade->Alpha() == 0) {
                continue;
            }
            for (const auto& thing : FindObjectsOfType<ObjectBase>()) {
                // What is drawn over the candies hides them itself.
                if (!DrawnBefore(shade->GetNode(), thing->GetNode()) || !DrawnBefore(thing->GetNode(), zone)) {
                    continue;
                }
                for (const auto& image : thing->GetNode().GetComponentsInChildren<Image>()) {
                    if (!image->IsActiveAndEnabled() || image->Alpha() <= 0.9f || !IsShown(*image)) {
                        continue;
                    }
                    inCloseUp.insert(image.Get());
                    if (m_InCloseUp.contains(image.Get()) && ShowsCandyOn(zone, Shown(*image))) {
                        LandedOn.insert("the close-up's " + thing->GetNode().GetName());
                    }
                }
            }
        }
        m_InCloseUp = std::move(inCloseUp);
    }

    /// Whether a candy that shows has its middle there.
    static bool ShowsCandyOn(Node& zone, const Rect& picture) {
        for (int i = 0; i < zone.ChildCount(); ++i) {
            const auto sweet = zone.Child(i).FindDescendant("Sweet");
            if (sweet && sweet->GetComponent<Image>()->IsEnabled() &&
                picture.Contains(Canvases::ScreenRect(*sweet).Center())) {
                return true;
            }
        }
        return false;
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
        std::set<const Node*> lying;
        for (int i = 0; i < zone.ChildCount(); ++i) {
            Node& candy = zone.Child(i);
            if (const auto sweet = candy.FindDescendant("Sweet")) {
                sweets.push_back(Canvases::ScreenRect(*sweet));
                lying.insert(&candy);
                if (!m_Lying.contains(&candy)) {
                    LookWhereItLands(AtFullSize(candy, *sweet), zone);
                }
            }
        }
        m_Lying = std::move(lying);
        // Yorla's thought cloud opens after the candies may have come down, and below them.
        if (const auto cloud = Node::FindWithName("Cloud"); cloud && cloud->IsActiveInHierarchy()) {
            const Rect thought = Shown(*cloud->GetComponent<Image>());
            if (std::ranges::any_of(sweets,
                                    [&](const Rect& sweet) { return !sweet.Intersection(thought).IsEmpty(); })) {
                LandedOn.insert("the open cloud");
            }
        }
        LookAtCloseUps(zone);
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
