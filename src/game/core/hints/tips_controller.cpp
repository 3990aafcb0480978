/*
 * Counts the time since the last reset and, when it passes the limit, plays the hint that is set.
 * The `ChangeMechanics` overloads and `SetMultyThumbTip` only store an action through `SetTip`;
 * `Update` starts it through `PlayTip`, and a carrying hint then calls `PlayTip` again and again
 * until `ResetTips` stops it. The fingers belong to a `TipCore` layer that is made in the main
 * canvas after a scene load, and without that layer no count runs. The blink shape is separate: it
 * follows its own calls and not the count.
 */
#include "game/core/hints/tips_controller.h"

#include "engine/animation/animation.h"
#include "engine/graphics/material.h"
#include "engine/system/log.h"
#include "engine/system/preferences.h"
#include "engine/timing/time.h"
#include "engine/timing/tween.h"
#include "engine/ui/image.h"
#include "game/core/constants.h"
#include "game/core/hints/obloko_controller.h"
#include "game/core/hints/picture_copy.h"
#include "game/core/panel/panel_controller.h"
#include "game/core/panel/panel_object.h"
#include "game/core/panel/scrollable_pannel.h"
#include "game/core/settings.h"
#include "game/core/sound/sound_manager.h"

namespace game {
namespace {

constexpr float RoomHintDelay = 0.5f;
constexpr float BlinkSeconds = 0.25f;
// The warm brown of the outlines, which the game's shadows and shades are made of too: a copy that shows where a thing
// goes sits in the room as they do, where a grey or white one would look cold.
constexpr Color WarmShade{0x5b / 255.f, 0x3a / 255.f, 0x29 / 255.f};
constexpr Color BlinkColor = WarmShade.WithAlpha(200 / 255.f);
constexpr Color GhostColor = WarmShade.WithAlpha(TipsController::GhostImageOpacity);
constexpr Vec2 OutOfSight{100};

Ref<Node> NodeOf(Ref<Component> component) {
    return component ? &component->GetNode() : nullptr;
}

// Null for an empty list, and also when the first entry is not a `RoomObject`.
Ref<RoomObject> FirstOf(const ObjectList& objects) {
    return objects.empty() ? nullptr : objects.front().As<RoomObject>();
}

// Other nodes can be tapped by a hint too, but they leave the cloud as it is.
void ThinkOfRoomObject(Ref<Node> node) {
    if (node && node->GetComponent<RoomObject>()) {
        OblokoController::Show(node);
    }
}

void TryHintSound(const Node& node) {
    if (const auto object = node.GetComponent<ObjectBase>()) {
        object->TryToPlayHintSound();
    }
}

/// Gives the image a pale material of its own, since the one it has is shared with the real object.
void PaleBlend(Node& ghost, Image& blend) {
    if (const auto& shared = blend.GetMaterial()) {
        auto own = std::make_shared<Material>(*shared);
        own->SetColor("_Color", own->GetColor("_Color").WithAlpha(GhostColor.A));
        blend.SetMaterial(std::move(own));
    }
    // An image with alpha 0 is left alone, since the ghost colour would make it appear.
    if (const auto image = ghost.GetComponent<Image>(); image && image->Alpha() > 0) {
        image->SetColor(GhostColor);
    }
}

}  // namespace

void TipThumb::TapAt(Vec2 position) {
    GetNode().SetActive(true);
    GetNode().SetPosition(position);
    Animation->Play();
}

void TipThumb::StopTapping() {
    Animation->Stop();
    Animation->Rewind();
}

// The copy goes beside the target, not into this layer, so it has to be kept in the list for
// `RemoveThumbs` to find it.
void TipCore::AddThumb(const Node& target) {
    const auto copy = Instantiate(MainThumb->GetNode(), target.Parent());
    copy->SetLocalScale(1);
    _multyThumbs.push_back(copy->GetComponent<TipThumb>());
    _multyThumbs.back()->TapAt(target.Position());
}

void TipCore::RemoveThumbs() {
    for (const auto& thumb : _multyThumbs) {
        Destroy(NodeOf(thumb));
    }
    _multyThumbs.clear();
}

void TipsController::OnEnable() {
    ChangeStatus(TipsStatus::Active);
    SceneManager::SceneLoaded() += {this, &TipsController::OnSceneLoaded};
}

void TipsController::OnDisable() {
    SceneManager::SceneLoaded() -= {this, &TipsController::OnSceneLoaded};
}

void TipsController::Start() {
    // The flag is read before it is written below, so only the first start without it gets half
    // the wait: a setting of 10 seconds becomes 5.
    const bool isNewcomer = !Preferences::HasKey(FIRST_SESSION_TIPS_FLAG);
    _tipAppearTime = GlobalSettings::Current().TipAppearTime / (isNewcomer ? 2 : 1);
    Preferences::SetInt(FIRST_SESSION_TIPS_FLAG, 1);
}

void TipsController::OnSceneLoaded(const Scene&, LoadMode mode) {
    if (mode == LoadMode::Additive && _tipCore) {
        return;  // The shell joins a game that has set its first hint already.
    }
    // Cleared before `ChangeStatus`, whose `ResetTips` would otherwise call `HideFinger` on the
    // fingers of the scene before.
    _tipActive = false;
    // Drops the last scene's hint, whose nodes may be gone. A hint for the new scene must be set
    // after this.
    SetTip({}, {}, {});
    const auto canvas = Node::FindWithTag(Constants::MainCanvasTag);
    ChangeStatus(canvas ? TipsStatus::Active : TipsStatus::Paused);
    if (!canvas) {
        return;
    }
    // `ResetTips` returns before its own reset when there is no layer yet, so the count is cleared
    // here as well.
    _timer = 0;
    const auto layer = Instantiate(TipCorePrefab, canvas);
    layer->SetAnchoredPosition({});
    layer->SetLocalScale(1);
    _tipCore = layer->GetComponent<TipCore>();
    Shining = ShiningRect = Node::FindWithTag(ShiningTag);
    BlinkParent = Node::FindWithTag(BlinkTag);
    SetShining(false);
}

void TipsController::Update() {
    if (_status != TipsStatus::Active || !_tipCore) {
        return;
    }
    _timer += Time::Delta();
    // Fires once per reset. With a wait of 10 seconds the hint plays just after the tenth, and
    // `_tipActive` then holds it back, however far the timer runs, until `ResetTips` clears it.
    if (!_tipActive && _timer > _tipAppearTime) {
        _tipActive = true;
        _timer = 0;
        PlayTip();
    }
}

void TipsController::ResetTips(Ref<ObjectBase>) {
    auto& self = Instance();
    if (!self._tipCore) {
        return;
    }
    OblokoController::Hide();
    // The finger is hidden only if a hint has played since the last reset, while the count and the
    // extra thumbs are cleared every time.
    if (std::exchange(self._tipActive, false)) {
        self.HideFinger();
    }
    self._timer = 0;
    self._tipCore->RemoveThumbs();
}

void TipsController::HideFinger() {
    SetShining(false);
    // The flight and the delayed `PlayTip` are both tied to the finger. If they lived on, the hint
    // would come back by itself after a touch.
    Tween::CancelAll(Finger());
    _tipCore->MainThumb->StopTapping();
    Finger().SetActive(false);
    DestroyImmediate(_newGhostObject);
}

// Once `Disabled`, the status can't change again. Setting one of the other two, even the present
// one, also resets the count. A repeat that is still pending when tips are disabled does nothing,
// because `PlayTip` checks the status.
void TipsController::ChangeStatus(TipsStatus status) {
    auto& self = Instance();
    if (self._status == TipsStatus::Disabled) {
        return;
    }
    self._status = status;
    if (status != TipsStatus::Disabled) {
        ResetTips();
    } else if (self._tipCore) {
        self.Finger().SetActive(false);
    }
}

// The cloud shows the object at once, while the finger waits for the count. Object and target are
// checked when the hint plays, not here.
void TipsController::ChangeMechanics(Ref<RoomObject> roomObject, Ref<Node> newTarget, bool scaleToOne) {
    OblokoController::Show(NodeOf(roomObject));
    Instance().SetTip([=] { Instance().Carry(roomObject, newTarget, scaleToOne); }, NodeOf(roomObject), newTarget);
}

void TipsController::ChangeMechanics(Ref<Node> target, const std::string& tipSoundId) {
    ThinkOfRoomObject(target);
    Instance().SetTip([=] { Instance().Tap(target, tipSoundId); }, target, {});
}

void TipsController::ChangeMechanics(Component& owner, const ObjectList& roomObjects) {
    const auto first = FirstOf(roomObjects);
    OblokoController::Show(NodeOf(first));
    // The list is held by reference, so that the hint sees objects leave it. It lives inside
    // `owner`, hence the check that the owner still exists before the list is touched.
    const auto play = [alive = Ref(owner), &roomObjects] {
        if (alive) {
            Instance().PointAtFirst(roomObjects);
        }
    };
    Instance().SetTip(play, NodeOf(first), first ? first->TipTarget : nullptr);
}

void TipsController::ChangeMechanics(Ref<ScrollablePannel> panel, Ref<Node> newTarget) {
    // Whether to carry or tap is settled now, so a target that vanishes later leads to no hint at
    // all and not to a tap. The item is read only when the hint plays, since the panel may have
    // scrolled by then.
    const auto play = [=, carries = static_cast<bool>(newTarget)] {
        const auto item = panel ? panel->CurrentCenterObject : nullptr;
        carries ? Instance().Carry(item, newTarget, true) : Instance().Tap(NodeOf(item));
    };
    Instance().SetTip(play, NodeOf(panel), newTarget);
}

void TipsController::PointAtRoom() {
    auto* room = FindRole<IRoom>();
    if (room && !room->RemainingObjects().empty() && !PanelController::GetPanel()) {
        // The room itself is the owner, as the list must not outlive it. The cast throws if a room
        // is not a `Component`.
        ChangeMechanics(dynamic_cast<Component&>(*room), room->RemainingObjects());
    }
}

void TipsController::PointAtRoomSoon() {
    Tween::DelayedCall(RoomHintDelay, &PointAtRoom).SetRealTime();
}

void TipsController::SetMultyThumbTip(std::vector<Ref<Node>> targets) {
    Instance().SetTip([=] { Instance().TapAll(targets); }, targets.empty() ? nullptr : targets.front(), {});
}

void TipsController::SetTip(Action<> action, Ref<Node> subject, Ref<Node> target) {
    _tipAction = std::move(action);
    m_Subject = subject;
    m_Target = target;
}

void TipsController::PlayTip() {
    // The repeat that `Carry` schedules comes here without passing `Update`, so the status is
    // checked again.
    if (_status != TipsStatus::Active) {
        return;
    }
    if (!_tipAction) {
        Log::Warning("Tip Action no assigned.");
        return;
    }
    // Each showing starts clean: the hint may have changed since the last, or have nothing left to point at.
    HideFinger();
    _tipAction();
}

void TipsController::Carry(Ref<RoomObject> object, Ref<Node> target, bool scaleToOne) {
    // Returning here also ends the repetition, because the next round is scheduled only after a
    // flight.
    if (!object || !target || object->Status == ObjectStatus::Completed) {
        return;
    }
    object->TryToPlayHintSound();
    Finger().SetActive(true);
    Finger().SetPosition(object->GetNode().Position());
    MakeGhost(*object, scaleToOne);
    // The next round starts 2 seconds after the finger arrives. It goes through `PlayTip` and not
    // straight back to `Carry`, so the stored action runs afresh and may pick another object.
    const auto repeatSoon = [this] { Tween::DelayedCall(Finger(), TipRepeatTime, {this, &TipsController::PlayTip}); };
    Tween::Move(Finger(), target->Position(), GlobalSettings::Current().TipFlySpeed).OnComplete({this, repeatSoon});
}

void TipsController::MakeGhost(const RoomObject& object, bool scaleToOne) {
    PictureCopier copier;
    const auto ghost = _newGhostObject = copier.Copy(object.GetNode(), Finger());
    ghost->SetAsFirstSibling();
    // The copy keeps its local placement, which under the finger could turn it differently, so the
    // world rotation is taken over.
    ghost->SetRotation(object.GetNode().Rotation());
    ghost->SetAnchoredPosition(object.TipOffset);
    if (scaleToOne) {
        ghost->SetLocalScale(1);
    }
    // `TippingImage` counts only when `TippingImages` is empty. An image outside the copied tree
    // has no twin and is skipped.
    for (const auto& image : object.TippingImages.empty() ? std::vector{object.TippingImage} : object.TippingImages) {
        if (const auto twin = copier.Twin(image)) {
            twin->SetColor(GhostColor);
        }
    }
    if (const auto blend = copier.Twin(object.TipBlendImage)) {
        Tween::DelayedCall(ghost, CallbackSafeTime, [=] { PaleBlend(*ghost, *blend); });
    }
}

void TipsController::Tap(Ref<Node> target, const std::string& tipSoundId) {
    if (!target) {
        return;
    }
    _tipCore->MainThumb->TapAt(target->Position());
    // A given sound id takes the place of the target's own hint sound.
    if (tipSoundId.empty()) {
        TryHintSound(*target);
    } else {
        SoundManager::PlaySound(tipSoundId);
    }
}

void TipsController::PointAtFirst(const ObjectList& objects) {
    if (objects.empty()) {
        Log::Error("Room objects tip list have 0 objects.");
        return;
    }
    const auto first = FirstOf(objects);
    if (!first || first->Status == ObjectStatus::Completed) {
        return;
    }
    // Each reset closes the cloud, so it is opened again here, for the object that is first now.
    OblokoController::Show(first->GetNode());
    if (first->TipTarget) {
        Carry(first, first->TipTarget, false);
        // `HideFinger` switches the mark off at the start of each showing, so it has to be
        // switched on every time.
        SetShining(true, first->TipTarget->Position());
    } else {
        Tap(first->GetNode());
    }
}

// Plays once and schedules no repeat. The thumbs stay until `ResetTips` removes them. `Show`
// replaces the picture each time, so with several visible room objects the cloud ends up with the
// last.
void TipsController::TapAll(const std::vector<Ref<Node>>& targets) {
    Log::Info("MultyThumbTip");
    for (const auto& target : targets) {
        if (target) {
            TryHintSound(*target);
            ThinkOfRoomObject(target);
            _tipCore->AddThumb(*target);
        }
    }
}

void TipsController::SetShining(bool show, Vec2 position) {
    if (Shining) {
        Shining->SetActive(show);
        if (show) {
            ShiningRect->SetPosition(position);
        }
    }
}

void TipsController::ShowBlink(Vec2 position, Vec2 scale, Ref<Node> hint) {
    auto& self = Instance();
    if (!self.BlinkParent || !hint) {
        return;
    }
    self.BlinkParent->SetPosition(position);
    RemoveBlink();

    const auto shape = self.m_BlinkImage = PictureCopier().Copy(*hint, self.BlinkParent);
    shape->SetLocalPosition({});
    shape->SetLocalRotation(0);
    shape->SetLocalScale(0);
    // `scale` is a world scale and the shape needs a local one: 2 under a holder of world scale 4
    // becomes 0.5. The shape grows to it from 0.
    Tween::Scale(shape, scale / self.BlinkParent->WorldScale(), BlinkSeconds);
    for (const auto& image : shape->GetComponentsInChildren<Image>()) {
        if (image->Alpha() > 0) {
            image->SetColor(BlinkColor);
        }
    }
}

void TipsController::RemoveBlink() {
    // The field is emptied at once, so a second call during the fade finds nothing, and a new
    // shape can take its place while the old one fades.
    if (const auto shape = std::exchange(Instance().m_BlinkImage, {})) {
        Tween::Fade(shape, 0, BlinkSeconds).OnComplete([shape] { Destroy(shape); });
    }
}

// Moves the holder and leaves the shape in it; the next `ShowBlink` brings the holder back.
void TipsController::ResetBlink() {
    if (const auto holder = Instance().BlinkParent) {
        holder->SetPosition(OutOfSight);
    }
}

}  // namespace game
