/*
 * Sets up the yard and passes control along its stages: Awake queues them, Init scatters the
 * objects and starts the first, and each call of CompleteController starts the next or ends the
 * game.
 */
#include "game/scenes/yard/yard_controller.h"

#include "game/core/sound/sound_manager.h"
#include "game/scenes/yard/yard_objects_generator.h"

namespace game {

const YardSettings& YardSettings::Current() {
    const auto settings = GameContext::GetSettings<YardSettings>();
    if (!settings) {
        throw EmptyReference(typeid(YardSettings));
    }
    return *settings;
}

Ref<YardController> YardController::Instance() {
    return RunState<Ref<YardController>>();
}

void YardController::Awake() {
    RunState<Ref<YardController>>() = this;
    // A copy to use up; `Controllers` stays whole, because Get must also find stages that have
    // already started.
    _controllersQueue = Controllers;
}

void YardController::Init() {
    DefaultGameController::Init();
    YardObjects = Generator->ParseYardScenario();
    ActivateCurrentController();
    SoundManager::PlaySound(SoundConstants::YardSceneStartConst);
}

void YardController::CompleteController() {
    if (_controllersQueue.empty()) {
        CompleteGame();
    } else {
        ActivateCurrentController();
    }
}

void YardController::ActivateCurrentController() {
    _currentController = _controllersQueue.at(0);
    // Removed before it is activated: a stage with nothing to do calls CompleteController from
    // within ChangeStatus, which would otherwise start it again.
    _controllersQueue.erase(_controllersQueue.begin());
    _currentController->ChangeStatus(ObjectStatus::Active);
}

}  // namespace game
