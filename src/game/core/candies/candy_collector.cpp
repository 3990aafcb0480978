#include "game/core/candies/candy_collector.h"

#include <algorithm>
#include <limits>

#include "engine/animation/animation.h"
#include "engine/math/geometry.h"
#include "engine/math/random.h"
#include "engine/scene/instantiate.h"
#include "engine/timing/tween.h"
#include "engine/ui/image.h"
#include "game/core/candies/candies_controller.h"
#include "game/core/game_context.h"
#include "game/core/popups/popup_manager.h"
#include "game/core/scene_helpers.h"

namespace game {

void Candy::CollectCandy() {
    if (m_IsCollected || RotateAnimation->IsPlaying()) {
        return;
    }
    m_IsCollected = true;
    for (const auto& graphic : CandyObject->GetComponentsInChildren<Graphic>()) {
        graphic->SetTakesTouches(false);  // In flight it must not catch a touch meant for what lies beneath.
    }
    Dim(Color::Clear());  // It leaves the dimmed scene for the bar.
    RotateAnimation->Stop();
    RotateAnimation->PlayClip("CandyFly");
    CandyCollector::Instance().CollectCandy(*this);
}

void Candy::Dim(const Color& shade) {
    const Color tint = Lerp(Color::White(), shade.WithAlpha(1), shade.A);
    for (const auto& graphic : CandyObject->GetComponentsInChildren<Graphic>()) {
        graphic->SetTint(tint);
    }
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
    for (int i = 0; i < count; ++i) {
        const Vec2 place = TakePlace();
        const auto candy = Instantiate(CandyTemplate, SpawnRect);
        // A little off the grid, so that they lie as if dropped, but neither on a neighbour's place nor out of the
        // zone.
        const Vec2 room = glm::min(Spacing, SpawnRect->SizeDelta());
        const Vec2 play = glm::max(room - candy->SizeDelta(), Vec2(0)) * 0.5f;
        candy->SetAnchoredPosition(place + Vec2(Random::Range(-play.x, play.x), Random::Range(-play.y, play.y)));
        candy->GetComponent<Candy>()->Dim(m_Shade);
    }
}

std::vector<Vec2> CandyCollector::Places() const {
    const Vec2 zone = SpawnRect->SizeDelta();
    const int columns = std::max(1, static_cast<int>(zone.x / Spacing.x));
    const int rows = std::max(1, static_cast<int>(zone.y / Spacing.y));
    std::vector<Vec2> places;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            places.push_back((Vec2(column, row) - Vec2(columns - 1, rows - 1) * 0.5f) * Spacing);
        }
    }
    return places;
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

Vec2 CandyCollector::TakePlace() {
    const auto places = Places();
    const auto at = [this](const Node& candy) { return SpawnRect->WorldToLocal(candy.Position()); };
    const auto nearest = [](const std::vector<Vec2>& among, Vec2 point) {
        return std::ranges::min_element(among, {}, [&](Vec2 place) { return glm::distance(place, point); });
    };
    auto free = places;
    const auto cover = [&](const Node& candy, float reach) {
        const auto place = nearest(free, at(candy));
        if (place != free.end() && glm::distance(*place, at(candy)) < reach) {
            free.erase(place);
        }
    };
    const auto lying = LyingCandies();
    for (const auto& candy : lying) {
        cover(candy->GetNode(), std::numeric_limits<float>::infinity());
    }
    // One that has only just set off still covers its place.
    for (const auto& flying : CandyBar->CandyFlySpot->Children()) {
        cover(*flying, Spacing.y);
    }
    if (!free.empty() || lying.empty()) {
        const auto& among = free.empty() ? places : free;
        return among.at(static_cast<std::size_t>(Random::Index(among)));
    }
    // Room for the newcomer: the one that has lain longest flies to the bar now.
    const Vec2 place = *nearest(places, at(lying.front()->GetNode()));
    lying.front()->CollectCandy();
    return place;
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
    for (const auto& candy : LyingCandies()) {
        candy->Dim(shade);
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
