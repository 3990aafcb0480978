#include "game/core/candies/candy_collector.h"

#include <algorithm>

#include "engine/animation/animation.h"
#include "engine/graphics/sprite.h"
#include "engine/math/geometry.h"
#include "engine/math/random.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene_manager.h"
#include "engine/timing/time.h"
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

/// From how opaque a close-up's own picture hides what is drawn under it; its shade only darkens it.
constexpr float OpaqueAlpha = 0.9f;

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

/// Calls `visit` with each picture of the node and of all below it that is active.
template <class Visit>
void ForEachPicture(const Node& node, const Visit& visit) {
    if (!node.IsActiveSelf()) {
        return;
    }
    if (const auto* image = node.FindComponent<Image>()) {
        visit(*image);
    }
    for (int i = 0; i < node.ChildCount(); ++i) {
        ForEachPicture(node.Child(i), visit);
    }
}

/// Whether the picture is drawn over the point so that what is under it hardly shows: a solid picture, even while
/// the close-up fades it as part of a group, but not a shade.
bool Hides(const Image& image, Vec2 point) {
    if (!image.IsActiveAndEnabled() || image.Alpha() < OpaqueAlpha || ShownAlpha(image) < 0.5f) {
        return false;
    }
    const Node& node = image.GetNode();
    const auto& sprite = image.ShownSprite();
    return node.LocalToWorld().Bounds(sprite ? sprite->KeptIn(node.LocalRect()) : node.LocalRect()).Contains(point);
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

void Candy::Hide(bool hidden) {
    if (hidden == m_IsHidden) {
        return;
    }
    m_IsHidden = hidden;
    for (const auto& picture : m_Pictures) {
        picture->SetEnabled(!hidden);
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
    m_Waiting += std::max(count, 0);
    DropWaiting();
}

void CandyCollector::DropWaiting() {
    if (m_Waiting == 0) {
        return;
    }
    std::vector<Vec2> taken = TakenPlaces();
    const std::vector<Rect> keptOff = KeptOff();
    for (; m_Waiting > 0; --m_Waiting) {
        const auto place = ClearPlace(taken, keptOff);
        if (!place) {
            m_LookAgain = WaitStep;
            return;
        }
        taken.push_back(*place);
        Drop(*place);
    }
}

std::optional<Vec2> CandyCollector::ClearPlace(const std::vector<Vec2>& taken, const std::vector<Rect>& keptOff) const {
    const Vec2 reach = SpawnRect->SizeDelta() * 0.5f;
    const Vec2 shows = Spacing();
    const auto isClear = [&](Vec2 place) {
        const Rect candy{place - shows * 0.5f, place + shows * 0.5f};
        return std::ranges::none_of(
                   taken, [&](Vec2 other) { return glm::all(glm::lessThan(glm::abs(other - place), shows)); }) &&
               std::ranges::none_of(keptOff, [&](const Rect& kept) { return !kept.Intersection(candy).IsEmpty(); });
    };
    // Anywhere in the zone, drawn again while it would lie on another candy or on something kept off.
    for (int draw = 0; draw < PlaceDraws; ++draw) {
        const Vec2 drawn{Random::Range(-reach.x, reach.x), Random::Range(-reach.y, reach.y)};
        if (isClear(drawn)) {
            return drawn;
        }
    }
    // The draws can miss the last small clear places of a crowded zone: look for them over a fine grid.
    std::vector<Vec2> clear;
    const Vec2 step = shows / GridSteps;
    for (float x = -reach.x; x <= reach.x; x += step.x) {
        for (float y = -reach.y; y <= reach.y; y += step.y) {
            if (isClear({x, y})) {
                clear.emplace_back(x, y);
            }
        }
    }
    if (clear.empty()) {
        return std::nullopt;
    }
    return clear[static_cast<std::size_t>(Random::Index(clear))];
}

Ref<Candy> CandyCollector::Drop(Vec2 place) {
    const auto node = Instantiate(CandyTemplate, SpawnRect);
    node->SetAnchoredPosition(place);
    const auto candy = node->GetComponent<Candy>();
    candy->Dim(m_Shade);
    return candy;
}

void CandyCollector::FlyWaiting() {
    // The game is over: those still waiting for room show where they may and go to the bar with the rest.
    const Vec2 reach = SpawnRect->SizeDelta() * 0.5f;
    for (; m_Waiting > 0; --m_Waiting) {
        Drop({Random::Range(-reach.x, reach.x), Random::Range(-reach.y, reach.y)})->CollectCandy();
    }
}

void CandyCollector::Start() {
    if (GameContext::HaveInstance()) {
        GameContext::Instance().CollectCandyEvent += {this, &CandyCollector::FlyWaiting};
    }
}

void CandyCollector::OnDestroy() {
    SceneSingleton::OnDestroy();
    if (GameContext::HaveInstance()) {
        GameContext::Instance().CollectCandyEvent -= {this, &CandyCollector::FlyWaiting};
    }
}

Vec2 CandyCollector::Footprint() const {
    return CandyTemplate->Root().SizeDelta();
}

Vec2 CandyCollector::Spacing() const {
    return Shows.x > 0 && Shows.y > 0 ? Shows : Footprint();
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
        if (node && node->IsActiveInHierarchy()) {
            rects.push_back((toZone * node->LocalToWorld()).Bounds(node->LocalRect()));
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
    if (m_Waiting > 0 && (m_LookAgain -= Time::Delta()) <= 0) {
        DropWaiting();
    }
    Color shade = Color::Clear();
    const Image* shading = nullptr;
    for (const auto& image : Shades) {
        if (image && image->GetNode().IsActiveInHierarchy() && image->Alpha() > shade.A) {
            shade = image->GetColor();
            shading = image.Get();
        }
    }
    HideBehindCloseUps(shading);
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

bool CandyCollector::IsBehindACloseUp(Vec2 point, const Image* shading) const {
    bool behind = false;
    const auto look = [&](const Image& image) { behind = behind || Hides(image, point); };
    for (const auto& cover : Covers) {
        if (cover && cover->IsActiveInHierarchy()) {
            ForEachPicture(*cover, look);
        }
    }
    if (!shading || behind) {
        return behind;
    }
    // A shade drawn below the candies darkens the room for the close-up drawn after it: all that comes between the
    // shade and the candies stands before them.
    const Node& shade = shading->GetNode();
    for (int i = 0; i < shade.ChildCount(); ++i) {
        ForEachPicture(shade.Child(i), look);
    }
    for (const Node* node = &shade; node->Parent() && !behind; node = node->Parent().Get()) {
        const Node& parent = *node->Parent();
        for (int i = node->SiblingIndex() + 1; i < parent.ChildCount(); ++i) {
            const Node& later = parent.Child(i);
            if (&later == SpawnRect.Get() || SpawnRect->IsChildOf(later)) {
                return behind;
            }
            ForEachPicture(later, look);
        }
    }
    return behind;
}

void CandyCollector::HideBehindCloseUps(const Image* shading) {
    // On their way to the bar candies are drawn above everything, and where a close-up's shade lies below them they are
    // drawn above the close-up too: either way they are hidden, and can't be touched, wherever the close-up's pictures
    // would be drawn over them.
    Node& spot = *CandyBar->CandyFlySpot;
    for (int i = 0; i < spot.ChildCount(); ++i) {
        if (auto* candy = spot.Child(i).FindComponent<Candy>()) {
            candy->Hide(IsBehindACloseUp(spot.Child(i).Position(), shading));
        }
    }
    if (!shading && !m_HidesLying) {
        return;
    }
    m_HidesLying = false;
    for (int i = 0; i < SpawnRect->ChildCount(); ++i) {
        if (auto* candy = SpawnRect->Child(i).FindComponent<Candy>()) {
            const bool hidden = shading && IsBehindACloseUp(SpawnRect->Child(i).Position(), shading);
            candy->Hide(hidden);
            m_HidesLying = m_HidesLying || hidden;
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
