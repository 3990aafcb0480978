#include "game/core/candies/candy_collector.h"

#include <algorithm>
#include <limits>

#include "engine/animation/animation.h"
#include "engine/graphics/sprite.h"
#include "engine/math/geometry.h"
#include "engine/math/random.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene_manager.h"
#include "engine/timing/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/core/candies/candies_controller.h"
#include "game/core/game_context.h"
#include "game/core/objects/object_base.h"
#include "game/core/objects/place.h"
#include "game/core/popups/popup_manager.h"
#include "game/core/scene_helpers.h"
#include "game/core/yorla.h"

namespace game {
namespace {

/// How opaque a picture shows, with the groups that it fades in.
float ShownAlpha(const Image& image) {
    float alpha = image.Alpha();
    for (Ref<Node> node = image.GetNode(); node && alpha > 0; node = node->Parent()) {
        if (const auto* group = node->FindComponent<CanvasGroup>()) {
            alpha *= group->Alpha;
        }
    }
    return alpha;
}

}  // namespace

void Candy::CollectCandy() {
    if (m_IsCollected || RotateAnimation->IsPlaying()) {
        return;
    }
    m_IsCollected = true;
    for (const auto& picture : m_Pictures) {
        picture->SetTakesTouches(false);  // In flight it must not catch a touch meant for what lies beneath.
    }
    Dim(Color::Clear());  // It leaves the dimmed scene for the bar.
    RotateAnimation->Stop();
    RotateAnimation->PlayClip("CandyFly");
    CandyCollector::Instance().CollectCandy(*this);
}

void Candy::Dim(const Color& shade) {
    const Color tint = Lerp(Color::White(), shade.WithAlpha(1), shade.A);
    for (const auto& picture : m_Pictures) {
        picture->SetTint(tint);
    }
}

void Candy::Awake() {
    m_Pictures = CandyObject->GetComponentsInChildren<Graphic>();
}

void Candy::OnEnable() {
    if (PopupManager::HaveInstance() && GameContext::HaveInstance()) {
        GameContext::Instance().CollectCandyEvent += {this, &Candy::CollectCandy};
    }
}

void Candy::OnDisable() {
    if (PopupManager::HaveInstance() && GameContext::HaveInstance()) {
        GameContext::Instance().CollectCandyEvent -= {this, &Candy::CollectCandy};
    }
}

void Candy::Start() {
    StartRoutine(CoroutineUtils::Invoke({this, &Candy::CollectCandy}, CandyDestroyDelay));
}

void CandyCollector::SpawnCandies(int count, float chance) {
    ++m_Rewards;
    if (chance < Random::Value()) {
        return;
    }
    const Vec2 reach = SpawnRect->SizeDelta() * 0.5f;
    const Vec2 footprint = Footprint();
    std::vector<Vec2> taken = TakenPlaces();
    const std::vector<Rect> keptOff = count > 0 ? KeptOff() : std::vector<Rect>{};
    // How far a place lies from the nearest candy, in footprints: 1 or more is clear of them all. A place on something
    // kept off counts as further in than any on a candy.
    const auto clearance = [&](Vec2 place) {
        const Rect candy{place - footprint * 0.5f, place + footprint * 0.5f};
        const bool onSomething =
            std::ranges::any_of(keptOff, [&](const Rect& kept) { return !kept.Intersection(candy).IsEmpty(); });
        float nearest = std::numeric_limits<float>::max();
        for (const Vec2& other : taken) {
            const Vec2 apart = glm::abs(other - place) / footprint;
            nearest = std::min(nearest, std::max(apart.x, apart.y));
        }
        return onSomething ? std::min(nearest, 1.f) - 2 : nearest;
    };
    for (int i = 0; i < count; ++i) {
        // Anywhere in the zone, drawn again while it would lie on another candy or on something kept off; a crowded
        // zone takes the draw that lies least on them, so that candies spread rather than pile up.
        Vec2 place;
        float best = -std::numeric_limits<float>::max();
        for (int draw = 0; draw < PlaceDraws && best < 1; ++draw) {
            const Vec2 drawn{Random::Range(-reach.x, reach.x), Random::Range(-reach.y, reach.y)};
            if (const float clear = clearance(drawn); clear > best) {
                place = drawn;
                best = clear;
            }
        }
        // The draws can miss the last small clear places of a crowded zone: look for them over a fine grid.
        if (best < 1) {
            std::vector<Vec2> clear;
            const Vec2 step = footprint / GridSteps;
            for (float x = -reach.x; x <= reach.x; x += step.x) {
                for (float y = -reach.y; y <= reach.y; y += step.y) {
                    if (clearance({x, y}) >= 1) {
                        clear.emplace_back(x, y);
                    }
                }
            }
            if (!clear.empty()) {
                place = clear[static_cast<std::size_t>(Random::Index(clear))];
            }
        }
        taken.push_back(place);
        const auto candy = Instantiate(CandyTemplate, SpawnRect);
        candy->SetAnchoredPosition(place);
        candy->GetComponent<Candy>()->Dim(m_Shade);
    }
}

Vec2 CandyCollector::Footprint() const {
    return CandyTemplate->Root().SizeDelta();
}

std::vector<Vec2> CandyCollector::TakenPlaces() const {
    std::vector<Vec2> taken;
    for (const auto& candy : LyingCandies()) {
        taken.push_back(candy->GetNode().AnchoredPosition());
    }
    // One that has only just set off for the bar still lies over its place for a moment.
    for (const auto& flying : CandyBar->CandyFlySpot->Children()) {
        taken.push_back(SpawnRect->WorldToLocal(flying->Position()));
    }
    return taken;
}

std::vector<Rect> CandyCollector::KeptOff() const {
    const Affine toZone = SpawnRect->LocalToWorld().Inverse();
    std::vector<Rect> rects;
    // What shows of it, moved that far in the world: the pixels of its pictures, not its drop area or the empty frame
    // of a rig's bone.
    const auto keepOff = [&](Node& node, Vec2 moved) {
        if (!node.IsActiveInHierarchy()) {
            return;
        }
        const Vec2 shift = toZone * (node.Position() + moved) - toZone * node.Position();
        for (const auto& image : node.GetComponentsInChildren<Image>()) {
            const Node& own = image->GetNode();
            if (image->IsActiveAndEnabled() && ShownAlpha(*image) > 0.5f && !own.IsChildOf(*SpawnRect)) {
                const auto& sprite = image->ShownSprite();
                const Rect drawn = sprite ? sprite->KeptIn(own.LocalRect()) : own.LocalRect();
                const Rect shown = (toZone * own.LocalToWorld()).Bounds(drawn);
                rects.push_back({shown.Min + shift, shown.Max + shift});
            }
        }
    };
    for (const auto& node : KeepOff) {
        if (node) {
            keepOff(*node, {});
        }
    }
    if (YorlAnimationController::HaveInstance()) {
        keepOff(YorlAnimationController::Instance().GetNode(), {});
    }
    const auto isCovered = [&](const Node& node) {
        return std::ranges::any_of(Covers, [&](const Ref<Node>& cover) { return cover && node.IsChildOf(*cover); });
    };
    for (const auto& object : FindObjectsOfType<ObjectBase>()) {
        Node& node = object->GetNode();
        if (!isCovered(node)) {
            keepOff(node, {});
        }
        // Where it goes, as a toy that flies home over the candies once it is dropped.
        if (const auto& place = object->ObjectPlace; place && !isCovered(place->GetNode())) {
            keepOff(node, place->GetPosition() - node.Position());
        }
    }
    return rects;
}

std::vector<Ref<Candy>> CandyCollector::LyingCandies() const {
    std::vector<Ref<Candy>> candies;
    for (const auto& child : SpawnRect->Children()) {
        if (const auto candy = child->GetComponent<Candy>()) {
            candies.push_back(candy);
        }
    }
    return candies;
}

void CandyCollector::LateUpdate() {
    Color shade = Color::Clear();
    for (const auto& image : Shades) {
        if (image && image->GetNode().IsActiveInHierarchy() && image->Alpha() > shade.A) {
            shade = image->GetColor();
        }
    }
    if (shade == m_Shade) {
        return;
    }
    m_Shade = shade;
    // Each frame of a fading shade, so without making a list of them.
    for (int i = 0; i < SpawnRect->ChildCount(); ++i) {
        if (auto* candy = SpawnRect->Child(i).FindComponent<Candy>()) {
            candy->Dim(shade);
        }
    }
}

void CandyCollector::CollectCandy(const Candy& candy) {
    const Ref<Node> spot = CandyBar->CandyFlySpot;
    candy.CandyRect->SetParent(spot);
    Tween::Move(candy.CandyRect, spot->Position(), GlobalSettings::Current().CandyFlySpeed)
        .SetEase(Ease::InOutQuad)
        .OnComplete([object = candy.CandyObject] {
            Destroy(object);
            CandiesController::AddCandies(1, CandiesController::CandiesRecieveType::GamePlay);
        });
}

}  // namespace game
