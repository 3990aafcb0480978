/*
 * Plays the laundry as a queue of stages: the front one is made active, and when it reports that
 * it is done it leaves the queue and the next one starts, until an empty queue ends the game.
 * `Awake` has to come before `Init`, since it publishes the instance and fills the queue. The
 * shared lookups for cloths and dresses are here too.
 */
#include "game/scenes/laundry/loundry_controller.h"

#include <algorithm>

#include "engine/assets/enum_names.h"
#include "engine/assets/resources.h"
#include "engine/scene/instantiate.h"
#include "engine/timing/tween.h"
#include "game/core/constants.h"
#include "game/scenes/laundry/loundry_cloth.h"

namespace game {

void DefaultController::ChangeStatus(ControllerStatus status) {
    status == ControllerStatus::Active ? Init() : CompleteController();
}

void DefaultController::CompleteController() {
    LoundryController::Instance()->CompleteController(this);
}

Ref<LoundryController> LoundryController::Instance() {
    return RunState<Ref<LoundryController>>();
}

void LoundryController::SetShadow(bool show, Ref<Node> shadow) {
    Tween::Fade(shadow, show ? ShadowAlpha : 0, Constants::CommonActionTime);
}

void LoundryController::Awake() {
    RunState<Ref<LoundryController>>() = this;
    // The queue is a copy, so `Controllers` keeps finished stages and `Get` still finds them.
    _controllersQueue = Controllers;
}

void LoundryController::Init() {
    DefaultGameController::Init();
    CurrentLoundryColor = LoundryColor::Pink;
    PlayNextStage();
}

void LoundryController::CompleteController(Ref<DefaultController> controller) {
    // Each stage must report once: a second report erases nothing, yet still activates the stage
    // now in front.
    std::erase(_controllersQueue, controller);
    PlayNextStage();
}

void LoundryController::PlayNextStage() {
    if (_controllersQueue.empty()) {
        CompleteGame();
    } else {
        _controllersQueue.front()->ChangeStatus(DefaultController::ControllerStatus::Active);
    }
}

Ref<LoundryCloth> LoundryController::GetCloth(ClothType clothType, Ref<Node> parent, bool whaled,
                                              ObjectStatus initStatus) const {
    // One shirt goes with every dress.
    const std::string folder = clothType == ClothType::Shirt ? "" : EnumName(CurrentLoundryColor) + "/";
    // A crumpled pink dress loads `ClothPath` + "Pink/DressWhaled", a plain shirt `ClothPath` +
    // "Shirt".
    const auto prefab = Resources::Load<Template>(ClothPath + folder + EnumName(clothType) + (whaled ? "Whaled" : ""));
    if (!prefab || !prefab->Root().GetComponent<LoundryCloth>()) {
        return {};
    }
    const auto cloth = Instantiate(prefab, parent)->GetComponent<LoundryCloth>();
    cloth->GetNode().SetAnchoredPosition({});
    cloth->ChangeStatus(initStatus);
    return cloth;
}

const LoundryController::Dress& LoundryController::DressOf(LoundryColor color) const {
    const auto dress = std::ranges::find(Dresses, color, &Dress::Color);
    if (dress == Dresses.end()) {
        throw std::out_of_range("The laundry has no " + EnumName(color) + " dress.");
    }
    // The reference points into `Dresses`, so it lasts only until that vector changes.
    return *dress;
}

}  // namespace game
