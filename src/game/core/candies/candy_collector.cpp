#include "game/core/candies/candy_collector.h"

#include "engine/animation/animation.h"
#include "engine/math/random.h"
#include "engine/scene/instantiate.h"
#include "engine/timing/tween.h"
#include "engine/ui/graphic.h"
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
    RotateAnimation->Stop();
    RotateAnimation->PlayClip("CandyFly");
    CandyCollector::Instance().CollectCandy(*this);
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
    for (int i = 0; i < count; ++i) {
        const float x = Random::Range(-reach.x, reach.x);
        const float y = Random::Range(-reach.y, reach.y);
        Instantiate(CandyTemplate, SpawnRect)->SetAnchoredPosition({x, y});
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
