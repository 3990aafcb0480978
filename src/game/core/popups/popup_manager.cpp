/*
 * Creates popups from templates, either at once or from a queue that moves on as popups close.
 * AddPopupToQueue merely stores a type; a scene load starts the queue through StartSequence, and
 * each ClosePopupEvent advances it through OpenNextPopup. The flag _sequenceStarted links these
 * steps: it drops when the queue is found empty, and a type added after that waits for the next
 * scene load that starts the sequence.
 */
#include "game/core/popups/popup_manager.h"

#include <algorithm>

#include "engine/assets/enum_names.h"
#include "engine/assets/resources.h"
#include "engine/scene/instantiate.h"
#include "engine/system/log.h"
#include "game/core/hints/tips_controller.h"
#include "game/core/popups/popup_controller.h"
#include "game/core/scene_helpers.h"
#include "game/core/sound/sound_manager.h"

namespace game {

std::shared_ptr<Template> PopupInfos::PopupData::GetPopup() const {
    return Resources::Load<Template>("Popups/" + EnumName(Type) + "Popup");
}

void PopupManager::AddPopupToQueue(TPopupType popupType, bool showInstantly, bool /*ignoreAlreadyOpenedPopup*/) {
    if (showInstantly) {
        PopupInit(popupType);
    } else if (std::ranges::count(_popupOpenSequence, popupType) == 0) {
        _popupOpenSequence.push_back(popupType);
    }
}

Ref<PopupController> PopupManager::PopupInit(TPopupType type) {
    if (std::ranges::count(_popupStack, type) > 0) {
        return {};
    }
    const auto data = std::ranges::find(PopupInfos->PopupDatas, type, &game::PopupInfos::PopupData::Type);
    // A type missing from the list and a template that fails to load both end as null, so one
    // check covers them.
    const auto popupTemplate = data == PopupInfos->PopupDatas.end() ? nullptr : data->GetPopup();
    if (!popupTemplate) {
        Log::Error("PopupManager: there is no " + EnumName(type) + " popup.", this);
        return {};
    }
    if (data->ShowSpinner) {
        _spinnerGo = Instantiate(SpinnerTemplate, PopupPlace);
    }
    SoundManager::PlaySound(SoundConstants::PopupOpenConst);
    if (TipsController::HaveInstance()) {
        TipsController::ChangeStatus(TipsStatus::Paused);
    }
    const auto popup = Instantiate(popupTemplate, PopupPlace)->GetComponent<PopupController>();
    // Listed before Show, so a listener to the appear event already finds it in OpenedPopups.
    _openedPopups.push_back(popup);
    popup->Show();
    _popupStack.push_back(type);
    DestroyImmediate(_spinnerGo);
    return popup;
}

void PopupManager::CloseCurrentPopup() {
    if (!_openedPopups.empty()) {
        _openedPopups.back()->Close();
    }
}

void PopupManager::ClosePopupEvent(Ref<PopupController> popup) {
    // The closing popup is still listed here, so a size of 1 means that it is the last. The game
    // is released before the next popup opens, because that popup's Show holds it again; the other
    // way round, the game would run beneath it.
    if (_openedPopups.size() <= 1) {
        PopupController::HoldGame(false);
        OpenNextPopup();
    }
    _popupStack.clear();
    std::erase(_openedPopups, popup);
    OpenNextPopup();
}

void PopupManager::OnEnable() {
    SceneManager::SceneLoaded() += {this, &PopupManager::OnSceneLoaded};
}

void PopupManager::OnDisable() {
    SceneManager::SceneLoaded() -= {this, &PopupManager::OnSceneLoaded};
}

void PopupManager::OnSceneLoaded(const Scene&, LoadMode) {
    // A scene without the tagged node leaves the queue and the previous place untouched.
    const Ref<Node> place = Node::FindWithTag(PopupPlaceTag);
    if (!place) {
        return;
    }
    PopupPlace = place;
    if (!OpenPopupScenes.empty()) {
        StartSequence();
        _openedPopups.clear();
        _popupStack.clear();
    }
}

void PopupManager::StartSequence() {
    for (const Scenes scene : OpenPopupScenes) {
        if (EnumName(scene) == SceneManager::Active().Name) {
            _sequenceStarted = true;
            StartRoutine(CoroutineUtils::Invoke({this, &PopupManager::OpenNextPopup}, OpenNextPopupDelay));
        }
    }
    // After a match above, the flag is already true, so the queue waits for the delayed call
    // instead of opening now.
    if (!std::exchange(_sequenceStarted, true)) {
        OpenNextPopup();
    }
}

void PopupManager::OpenNextPopup() {
    // With Shop and Congrats queued, two calls open them in turn, and a third finds nothing and
    // clears the flag.
    _sequenceStarted = _sequenceStarted && !_popupOpenSequence.empty();
    if (_sequenceStarted) {
        const TPopupType next = _popupOpenSequence.front();
        // Removed before it opens, so a nested call can't take the same type again.
        _popupOpenSequence.erase(_popupOpenSequence.begin());
        PopupInit(next);
    }
}

}  // namespace game
