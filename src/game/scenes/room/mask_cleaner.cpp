/*
 * Joins a dragged tool to a mask painted by a camera. InitCleaning sets up the mask, the brush and
 * the list of dirt colliders; then Broom::Draw moves the brush, Paint stamps it after each render,
 * and trigger contacts switch the colliders off. Either the last contact or CheckEnd leads to
 * Complete, which runs the stored action and finishes the tool.
 */
#include "game/scenes/room/mask_cleaner.h"

#include <algorithm>

#include "engine/animation/particle_system.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/sprite.h"
#include "engine/system/log.h"
#include "engine/ui/image.h"
#include "game/core/hints/tips_controller.h"
#include "game/core/progress.h"
#include "game/core/sound/sound_manager.h"

namespace game {
namespace {

constexpr std::string_view RectProperty = "_Rect";
constexpr int PuffsPerContact = 3;

}  // namespace

void CleaningCamera::Awake() {
    SceneSingleton::Awake();
    ResetDrawVector();
    Camera->PostRender() += {this, &CleaningCamera::Paint};
}

void CleaningCamera::OnDestroy() {
    SceneSingleton::OnDestroy();
    // The materials are shared and may outlive this camera, so they must let go of its mask.
    for (const auto& material : m_CasheMaterial) {
        material->SetTexture(MaskProperty, nullptr);
    }
}

void CleaningCamera::InitCleaning(std::shared_ptr<Material> dirtMaterial, Ref<RoomObject> cleaningObject,
                                  ColliderList activeColliders, Action<> completeCleaningAction, bool) {
    m_CasheMaterial.push_back(dirtMaterial);
    NormalizeDirtEvent();

    const int count = static_cast<int>(activeColliders.size());
    // With 12 colliders this gives 4, so CheckEnd can finish after 8 are rubbed off, while the
    // progress is measured over 12 - 2 = 10 steps. With fewer than 3 it gives 0, and all must go.
    _leftToComplete = count / 3;
    ProgressController::Instance().InitProgress(static_cast<float>(count - _leftToComplete / 2));

    ResetDrawVector();
    _activeColliders = std::move(activeColliders);
    _cleaningCompleteAction = std::move(completeCleaningAction);
    CurrentCleaningObject = cleaningObject;
    CurrentDirtyRect = cleaningObject->GetNode();

    ResetMask();
    dirtMaterial->SetTexture(MaskProperty, _renderTexture);

    // The size is a fraction of the mask: a brush 50 wide on dirt 500 wide gets 0.1 before the
    // factor is applied.
    _brushSize = _brushStartSize = BrushSprite->Size() / CurrentDirtyRect->Size() * BrushInscreaseValue;
    _brushMaterial = std::make_shared<Material>(BrushShader);
    _brushMaterial->SetTexture(Material::MainTexture, BrushSprite->GetTexture());
    _cleaningActive = true;
}

void CleaningCamera::ResetMask() {
    Camera->SetTargetTexture(_renderTexture);
    _renderTexture->Clear();
}

void CleaningCamera::Paint() {
    if (!_cleaningActive) {
        return;
    }
    // The target is cleared on the first paint only. After that the strokes must pile up, since
    // the mask is the sum of them.
    if (!std::exchange(_cleared, true)) {
        Camera->ClearTarget();
    }
    if (_canDraw) {
        const Vec2 half = _brushSize / BrushSizeDivisionValue;
        Camera->DrawQuad({DrawPosition - half, DrawPosition + half}, *BrushSprite, _brushMaterial.get());
    }
}

bool CleaningCamera::CheckCollistion(Broom& broom, const Collider& other, const std::string& sound_key) {
    const auto dirt = std::find(_activeColliders.begin(), _activeColliders.end(), &other);
    if (dirt == _activeColliders.end() || !other.IsEnabled()) {
        return false;
    }
    SoundManager::PlaySound(sound_key);
    ProgressController::Instance().SetProgress();
    (*dirt)->SetEnabled(false);
    if (DirtLeft() == 0) {
        Complete(broom);
    }
    return true;
}

void CleaningCamera::CheckEnd(Broom& broom) {
    // Complete empties the list. Without the test for that, the 0 colliders left would count as
    // finished again at the next drag event.
    if (broom.Status == ObjectStatus::Dragged && !_activeColliders.empty() && DirtLeft() <= _leftToComplete) {
        ProgressController::Instance().SetCircle(false, true);
        Complete(broom);
    }
}

int CleaningCamera::DirtLeft() const {
    return static_cast<int>(
        std::ranges::count_if(_activeColliders, [](auto dirt) { return dirt && dirt->IsEnabled(); }));
}

// The list and the action are emptied before the action runs, so that it can begin another
// cleaning without having its new colliders or action wiped out.
void CleaningCamera::Complete(Broom& broom) {
    _activeColliders.clear();
    std::exchange(_cleaningCompleteAction, {})();
    broom.Finished();
    TipsController::PointAtRoomSoon();
}

void Broom::OnBeginDrag(const PointerEvent& event) {
    if (Status != ObjectStatus::Active) {
        return;
    }
    SetProgressCircle();
    PanelObject::OnBeginDrag(event);
    WashingTexture = CleaningCamera::Instance().CurrentDirtyRect;
    CleaningCamera::Instance().SetBrushSizeMultiplyer(BrushSizeMult);
}

void Broom::OnDrag(const PointerEvent& event) {
    PanelObject::OnDrag(event);
    Draw();
}

void Broom::OnEndDrag(const PointerEvent& event) {
    ProgressController::Instance().SetCircle(false);
    // CheckEnd requires the Dragged status, so it is asked before the base class handles the end
    // of the drag.
    CleaningCamera::Instance().CheckEnd(*this);
    PanelObject::OnEndDrag(event);
    // The multiplier applies to the current size, so without this reset it would build up: a
    // factor of 1.5 would give 2.25 on the second drag.
    CleaningCamera::Instance().SetBrushSizeMultiplyer(0);
}

void Broom::Finished() {
    ProgressController::Instance().SetCircle(false, true);
    PanelObject::Finished();
}

void Broom::Draw() {
    if ((Status != ObjectStatus::Dragged && Status != ObjectStatus::Active) || !WashingTexture) {
        return;
    }
    const Vec2 size = WashingTexture->Size();
    const Vec2 fromMiddle = WashingTexture->WorldToLocal(Wash->Position());
    // The head touches the dirt when their middles are no further apart than half of both sizes
    // together. For dirt 400 wide and a head 100 wide that is 250. A head 100 left of the middle
    // then gives 200 - 100 = 100, and 100 / 400 = 0.25 across the mask.
    const Vec2 reach = (size + Wash->Size()) / 2.f;
    const bool isOver = std::abs(fromMiddle.x) <= reach.x && std::abs(fromMiddle.y) <= reach.y;
    BroomPosition = fromMiddle + size / 2.f;
    CleaningCamera::AllowDraw(isOver);
    if (isOver) {
        BroomPosition /= size;
        CleaningCamera::Instance().DrawPosition = BroomPosition;
        CleaningCamera::Instance().CheckEnd(*this);
    }
}

void Broom::SetProgressCircle() {
    ProgressController::Instance().SetCircle(true);
}

void Broom::OnTriggerEnter(Collider& other) {
    // Puffs is tested last, so a tool without any still rubs the dirt away.
    if (Status == ObjectStatus::Dragged && CleaningCamera::Instance().CheckCollistion(*this, other, m_SoundKey) &&
        Puffs) {
        Puffs->GetNode().SetActive(true);
        Puffs->Emit(PuffsPerContact);
    }
}

void NormalizeRect::OnEnable() {
    CleaningCamera::Instance().NormalizeDirtEvent += {this, &NormalizeRect::Normilize};
    Image = Image ? Image : GetComponent<engine::Image>();
}

void NormalizeRect::OnDisable() {
    // The camera may already be gone when a scene closes.
    if (CleaningCamera::HaveInstance()) {
        CleaningCamera::Instance().NormalizeDirtEvent -= {this, &NormalizeRect::Normilize};
    }
    if (Image && Image->GetMaterial()) {
        Image->GetMaterial()->SetVector(RectProperty, {{0, 0}, {1, 1}});
    }
}

void NormalizeRect::Normilize() {
    if (!Image) {
        Log::Error("Image not found on " + GetName() + " object.", this);
    } else if (_sprite = Image->ShownSprite(); !_sprite) {
        Log::Error("Sprite not attached to image on " + GetName(), this);
    } else if (const auto& material = Image->GetMaterial()) {  // A floor gets its material only when its turn comes.
        material->SetVector(RectProperty, _sprite->OuterUv());
    }
}

void DirtPoints::Awake() {
    for (const Vec2& point : Points) {
        // The specks share one node but are separate colliders, so each can be switched off by
        // itself.
        const auto speck = GetNode().AddComponent<CircleCollider>();
        speck->Offset = point;
        speck->Radius = Radius;
    }
}

}  // namespace game
