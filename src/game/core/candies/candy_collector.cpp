#include "game/core/candies/candy_collector.h"

#include <algorithm>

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
    auto free = Places();
    const auto nearest = [&](const Candy& candy) {
        const Vec2 at = candy.GetNode().AnchoredPosition();
        return std::ranges::min_element(free, {}, [&](Vec2 place) { return glm::length(place - at); });
    };
    const auto lying = LyingCandies();
    for (const auto& candy : lying) {
        if (!free.empty()) {
            free.erase(nearest(*candy));
        }
    }
    if (!free.empty()) {
        return free.at(static_cast<std::size_t>(Random::Index(free)));
    }
    free = Places();
    const Vec2 place = *nearest(*lying.front());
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
