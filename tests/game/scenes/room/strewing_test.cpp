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

/// The textures' pixels, each read once. It holds on to the textures, so that no other comes to take one's address.
class TexturePixels {
public:
    const Bitmap& Of(const std::shared_ptr<Texture>& texture) {
        auto [it, isNew] = m_Read.try_emplace(texture);
        if (isNew) {
            it->second = texture->ReadPixels();
        }
        return it->second;
    }

private:
    std::map<std::shared_ptr<Texture>, Bitmap> m_Read;
};

/// Where a thing's pictures are opaque on the screen: at least half, which leaves out the soft shadows.
class Silhouette {
public:
    Silhouette(Node& thing, TexturePixels& textures) {
        for (const auto& image : thing.GetComponentsInChildren<Image>()) {
            const auto& sprite = image->ShownSprite();
            if (!image->IsActiveAndEnabled() || !sprite || image->Alpha() < 0.5f) {
                continue;
            }
            const Node& node = image->GetNode();
            const Affine toScreen = Canvases::WorldToScreen(node) * node.LocalToWorld();
            const Rect kept = sprite->KeptIn(node.LocalRect());
            m_Pictures.push_back({toScreen.Inverse(), kept, sprite->Uv(), &textures.Of(sprite->GetTexture())});
            const Rect bounds = toScreen.Bounds(kept);
            m_Bounds = m_Pictures.size() == 1
                           ? bounds
                           : Rect{glm::min(m_Bounds.Min, bounds.Min), glm::max(m_Bounds.Max, bounds.Max)};
        }
    }

    /// How many pixels both cover.
    int Overlap(const Silhouette& other) const {
        const Rect both = m_Bounds.Intersection(other.m_Bounds);
        int pixels = 0;
        for (float y = std::floor(both.Min.y) + 0.5f; y < both.Max.y; ++y) {
            for (float x = std::floor(both.Min.x) + 0.5f; x < both.Max.x; ++x) {
                pixels += Covers({x, y}) && other.Covers({x, y});
            }
        }
        return pixels;
    }

private:
    struct Picture {
        Affine FromScreen;
        Rect Kept;  ///< The part of the sprite that has pixels, in the node's space.
        Rect Uv;
        const Bitmap* Pixels;
    };

    bool Covers(Vec2 screenPoint) const {
        for (const auto& [fromScreen, kept, uv, pixels] : m_Pictures) {
            const Vec2 inKept = (fromScreen * screenPoint - kept.Min) / kept.Size();
            if (glm::any(glm::lessThan(inKept, Vec2(0))) || glm::any(glm::greaterThanEqual(inKept, Vec2(1)))) {
                continue;
            }
            const Vec2 at = uv.Min + inKept * uv.Size();  // From the bottom left; the bitmap's rows go down.
            const glm::ivec2 size = pixels->Size;
            if (pixels->At(std::min(int(at.x * size.x), size.x - 1), std::min(int((1 - at.y) * size.y), size.y - 1))
                    .A >= 128) {
                return true;
            }
        }
        return false;
    }

    std::vector<Picture> m_Pictures;
    Rect m_Bounds;  ///< Empty while there is no picture.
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
        TexturePixels textures;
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
                    silhouettes.emplace_back(thing->GetNode(), textures);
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
