/*
 * Turns the dragging of soap, brush, washboard and shower into reports of what they touched. Each
 * tool checks its own status first, then names the washing stage it stands for, and the minigame
 * in charge decides what the touch does. Soap and shower go through a shared routing helper, while
 * the board speaks to the bowl directly.
 */
#include "game/scenes/laundry/wash_tools.h"

#include "engine/animation/particle_system.h"
#include "engine/ui/image.h"
#include "game/core/progress.h"
#include "game/core/roles.h"
#include "game/core/sound/sound_manager.h"
#include "game/scenes/laundry/clean_boots_controller.h"

namespace game {
namespace {

constexpr Color NoColor = Color::Black().WithAlpha(0);

/// Tells whoever is washing now what a tool has touched.
void ReportTouch(Collider& other, BowlWashStage stage, Color color, const std::string& sound = {}) {
    // The order matters: a registered minigame comes first, then the boots' stage while it is
    // active, and the bowl is the fallback.
    if (auto* minigame = FindRole<IWashMinigame>()) {
        minigame->CheckCollider(other, stage, color, sound);
    } else if (const auto boots = CleanBootsController::Inst(); boots && boots->BootsActive) {
        boots->CheckCollider(other, stage, color, sound);
    } else {
        BowlGameController::Instance()->CheckCollider(other, stage, color, sound);
    }
}

Ref<LoundryCloth> WashedCloth() {
    // Follows the same minigame as `ReportTouch`, but without one it takes the laundry's current
    // cloth, boots or not.
    const auto* minigame = FindRole<IWashMinigame>();
    return minigame ? minigame->WashedCloth() : LoundryController::Instance()->CurrentLoundryCloth;
}

}  // namespace

void Soap::Awake() {
    _originalSprite = GetComponent<Image>()->GetSprite();
}

void Soap::OnBeginDrag(const PointerEvent& event) {
    PanelObject::OnBeginDrag(event);
    // The base class goes first, and the look changes only if the drag has really begun.
    if (Status == ObjectStatus::Dragged) {
        ShowBrush(BrushDragSprite);
        ProgressController::Instance().SetCircle(true);
    }
}

void Soap::OnEndDrag(const PointerEvent& event) {
    PanelObject::OnEndDrag(event);
    // Restored without a check of the status, so the brush gets its resting look back however the
    // drag ended.
    ShowBrush(_originalSprite);
    ProgressController::Instance().SetCircle(false);
}

void Soap::ShowBrush(std::shared_ptr<Sprite> sprite) {
    if (Brush) {
        const auto image = GetComponent<Image>();
        image->SetSprite(std::move(sprite));
        // The two sprites may differ in size, so the image is fitted to the new one.
        image->SetNativeSize();
    }
}

void Soap::OnTriggerEnter(Collider& other) {
    if (Status == ObjectStatus::Dragged) {
        // The brush reports the washboard's stage, so rubbing with it counts as scrubbing; a bar
        // of soap reports the soap's.
        ReportTouch(other, Brush ? BowlWashStage::Board : BowlWashStage::Soap, FoamColor, Brush ? "sweep_action" : "");
    }
}

void Board::OnTriggerEnter(engine::Collider& other) {
    // Before it is placed, the board looks for its spot in the bowl. Afterwards it lies still, and
    // the touches come from what is dragged over it.
    if (Placed && Status == ObjectStatus::NextPhase) {
        BowlGameController::Instance()->CheckCollider(other, BowlWashStage::Board, NoColor, {});
    } else if (!Placed && Status == ObjectStatus::Dragged) {
        BowlGameController::Instance()->CheckBoardArrive(other, this);
    }
}

void Shower::OnBeginDrag(const PointerEvent& event) {
    PanelObject::OnBeginDrag(event);
    if (Status == ObjectStatus::Dragged) {
        ShowHose(true);
        ProgressController::Instance().SetCircle(true);
    }
}

void Shower::OnDrag(const PointerEvent& event) {
    PanelObject::OnDrag(event);
    const auto cloth = WashedCloth();
    if (!cloth) {
        return;
    }
    // `_emitting` still holds the result of the last drag event, so the sound starts one event
    // after the spray.
    if (_emitting) {
        SoundManager::PlaySound(SoundConstants::ShowerUseConst, false, true);
    }
    const float distance = glm::distance(GetNode().Position(), cloth->GetNode().Position());
    // The distance must be strictly less than the limit: at exactly the limit the spray is off.
    SetSpraying(distance < LoundrySettings::Current().ShowerActiveDistance);
}

void Shower::OnEndDrag(const PointerEvent& event) {
    PanelObject::OnEndDrag(event);
    ProgressController::Instance().SetCircle(false);
    SetSpraying(false);
    ShowHose(false);
}

void Shower::OnTriggerEnter(Collider& other) {
    if (Status == ObjectStatus::Dragged) {
        ReportTouch(other, BowlWashStage::Shower, NoColor);
    }
}

void Shower::SetSpraying(bool spraying) {
    _emitting = spraying;
    if (spraying) {
        ParticleSystem->GetNode().SetActive(true);
        ParticleSystem->Play();
    } else {
        ParticleSystem->Stop();
    }
}

void Shower::ShowHose(bool show) {
    if (Hose) {
        Hose->SetActive(show);
    }
}

}  // namespace game
