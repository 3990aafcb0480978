#include <fmt/core.h>
#include <gmock/gmock.h>

#include <map>

#include "engine/graphics/sprite.h"
#include "engine/math/random.h"
#include "engine/scene/scene_manager.h"
#include "engine/system/preferences.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/scenes/room/room_controller.h"
#include "game/scenes/room/shelves.h"
#include "playtest/session.h"
#include "support/screens.h"

namespace game {
namespace {

/// Where a thing's pictures are opaque on the screen: at least half, which leaves out the soft shadows.
class Silhouette {
public:
    explicit Silhouette(Node& thing) {
        for (const auto& image : thing.GetComponentsInChildren<Image>()) {
            const auto& sprite = image->ShownSprite();
            if (!image->IsActiveAndEnabled() || !sprite || image->Alpha() < 0.5f) {
                continue;
            }
            const Node& node = image->GetNode();
            const Affine toScreen = Canvases::WorldToScreen(node) * node.LocalToWorld();
            const Rect drawn = sprite->KeptIn(node.LocalRect());
            m_Pictures.push_back({toScreen.Inverse(), drawn, sprite});
            m_Bounds = m_Pictures.size() == 1 ? toScreen.Bounds(drawn) : Union(m_Bounds, toScreen.Bounds(drawn));
        }
    }

    /// How many pixels both cover.
    int Overlap(const Silhouette& other) const {
        const Rect both = m_Bounds.Intersection(other.m_Bounds);
        int pixels = 0;
        for (float y = std::floor(both.Min.y) + 0.5f; !m_Pictures.empty() && y < both.Max.y; ++y) {
            for (float x = std::floor(both.Min.x) + 0.5f; x < both.Max.x; ++x) {
                pixels += Covers({x, y}) && other.Covers({x, y});
            }
        }
        return pixels;
    }

private:
    struct Picture {
        Affine FromScreen;
        Rect Drawn;  ///< The sprite's kept part, in the node's space.
        std::shared_ptr<Sprite> Shown;
    };

    static Rect Union(const Rect& a, const Rect& b) { return {glm::min(a.Min, b.Min), glm::max(a.Max, b.Max)}; }

    static const Bitmap& PixelsOf(const Texture& texture) {
        static std::map<const Texture*, Bitmap> read;
        auto [it, isNew] = read.try_emplace(&texture);
        if (isNew) {
            it->second = texture.ReadPixels();
        }
        return it->second;
    }

    bool Covers(Vec2 screenPoint) const {
        for (const auto& [fromScreen, drawn, sprite] : m_Pictures) {
            const Vec2 inKept = (fromScreen * screenPoint - drawn.Min) / drawn.Size();
            if (glm::any(glm::lessThan(inKept, Vec2(0))) || glm::any(glm::greaterThanEqual(inKept, Vec2(1)))) {
                continue;
            }
            const Bitmap& pixels = PixelsOf(*sprite->GetTexture());
            const Vec2 uv = sprite->Uv().Min + inKept * sprite->Uv().Size();
            const glm::ivec2 at(uv.x * pixels.Size.x, (1 - uv.y) * pixels.Size.y);
            if (pixels.At(std::min(at.x, pixels.Size.x - 1), std::min(at.y, pixels.Size.y - 1)).A >= 128) {
                return true;
            }
        }
        return false;
    }

    std::vector<Picture> m_Pictures;
    Rect m_Bounds;
};

/// What a room has strewn about as it starts: the things to tidy, and the drawer and the chest, which leave that list
/// while their toys are out.
std::vector<Ref<ObjectBase>> Strewn(const RoomController& room) {
    std::vector<Ref<ObjectBase>> things(room.RoomObjects.begin(), room.RoomObjects.end());
    for (const auto& shelf : FindObjectsOfType<Shelf>()) {
        if (std::ranges::find(things, shelf) == things.end()) {
            things.push_back(shelf);
        }
    }
    std::erase_if(things, [](const auto& thing) { return !thing || !thing->GetNode().IsActiveInHierarchy(); });
    return things;
}

TEST(RoomStrewing, NoTwoThingsLieOnEachOtherInAnyRoomAtAnyShape) {
    constexpr int Draws = 24;  // Of each room: which things come, where they lie and how they lean.
    for (const glm::ivec2& size : support::ScreenShapes) {
        playtest::SessionOptions options;
        options.Size = size;
        playtest::Session session(options);
        session.SwitchTo("Start");
        for (int room = 0, rooms = 1; room < rooms; ++room) {
            for (int draw = 1; draw <= Draws; ++draw) {
                Preferences::SetInt(RoomController::ROOM_COUNT, room);
                Random::Seed(draw);
                SceneManager::Load("Room");
                session.Step(3);
                rooms = static_cast<int>(RoomController::Instance()->Scenarios.size());

                const auto things = Strewn(*RoomController::Instance());
                std::vector<Silhouette> silhouettes;
                for (const auto& thing : things) {
                    silhouettes.emplace_back(thing->GetNode());
                }
                for (std::size_t i = 0; i < things.size(); ++i) {
                    for (std::size_t j = i + 1; j < things.size(); ++j) {
                        EXPECT_EQ(silhouettes[i].Overlap(silhouettes[j]), 0)
                            << fmt::format("room {}, draw {}, at {}x{}: {} and {}", room + 1, draw, size.x, size.y,
                                           things[i]->GetName(), things[j]->GetName());
                    }
                }
            }
        }
        EXPECT_THAT(session.TakeErrors(), testing::IsEmpty());
    }
}

}  // namespace
}  // namespace game
