/*
 * Runs the room from setup to completion. Init strews the scenario's objects and lets the second
 * phase make its choices; NextStep then takes finished objects off `RoomObjects` until none is
 * left, which starts the floor chore, then the stains if they were chosen, and at last
 * RoomCompleted. `RoomObjects` is shared: shelves and mini-games add to it as well, and must do so
 * before the list runs empty. `m_Phase` keeps late or early reports from starting a phase twice.
 */
#include "game/scenes/room/room_controller.h"

#include <algorithm>

#include "engine/graphics/camera.h"
#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/system/log.h"
#include "engine/system/preferences.h"
#include "game/core/analytics.h"
#include "game/core/hints/tips_controller.h"
#include "game/core/objects/place.h"
#include "game/core/sound/sound_manager.h"
#include "game/scenes/room/mask_cleaner.h"
#include "game/scenes/room/objects_generator.h"
#include "game/scenes/room/toys.h"

namespace game {
namespace {

// Awake replaces both fields together, and the static accessors read them from here.
struct LiveRoom {
    Ref<RoomController> Instance;
    Ref<Camera> MainCamera;
};

// A negative stored count is raised to 0, since the result serves as an index into `Scenarios`.
int RoomsCompleted() {
    return std::max(Preferences::GetInt(RoomController::ROOM_COUNT, 0), 0);
}

}  // namespace

const RoomSettings& RoomSettings::Current() {
    const auto settings = GameContext::GetSettings<RoomSettings>();
    if (!settings) {
        throw std::runtime_error("The game context lists no RoomSettings.");
    }
    return *settings;
}

Ref<RoomController> RoomController::Instance() {
    return RunState<LiveRoom>().Instance;
}

Ref<Camera> RoomController::MainCamera() {
    return RunState<LiveRoom>().MainCamera;
}

void RoomController::Awake() {
    Input::SetMultiTouch(false);
    RunState<LiveRoom>() = {this, Camera::Main()};
}

void RoomController::OnEnable() {
    // The materials are shared, so a mask set on one earlier would otherwise stay on it.
    for (const auto& material : DirtyMaterials) {
        material->SetTexture(CleaningCamera::MaskProperty, nullptr);
    }
}

void RoomController::Init() {
    DefaultGameController::Init();
    // With 5 scenarios, 2 finished rooms give index 2 and 7 give 4. An empty list gives -1, on
    // which `at` throws.
    const int index = std::min(RoomsCompleted(), static_cast<int>(Scenarios.size()) - 1);
    RoomObjects = ObjectsGenerator->ParseScenario(*Scenarios.at(index));
    AnalyticsManager::MechanicsBegin(GameMechanics::room_collect);
    // Loops over a copy, since a status change that leads to NextStep, as Skip does, would erase
    // from the list being walked.
    for (const auto objects = RoomObjects; const auto& object : objects) {
        if (const auto roomObject = object.As<RoomObject>()) {
            roomObject->ChangeStatus(ObjectStatus::Active);
        }
    }
    // Comes after the loop, so that cracks it adds aren't activated twice, and before the check
    // for an empty list, which has to count them.
    SecondPhaseController::Instance().InitMinigame();

    m_Phase = Phase::Tidying;
    TipsController::PointAtRoom();  // Only now does each object have the looks that the cloud copies.
    // NextStep starts nothing during Setup, so a list that is already empty has to be caught here.
    if (RoomObjects.empty() || ObjectsGenerator->TESTING_PHASE == ObjectsGenerator::SecondPhaseAtOnce) {
        BeginSecondPhase();
    }
}

Ref<Place> RoomController::GetPlace(int id, const std::string& objectName) {
    // The first match wins. Shelves add their places when they start, so an id may be found later
    // that wasn't before.
    const auto place = std::ranges::find_if(Places, [&](const auto& each) { return each && each->Id == id; });
    if (place == Places.end()) {
        Log::Error("Place not found for name - " + objectName + " id - " + std::to_string(id), this);
        return {};
    }
    return *place;
}

Ref<Node> RoomController::FrontLayer() const {
    return ObjectsGenerator->ObjectFront;
}

void RoomController::TryToPlaySingleUseSoundEvent(const std::string& eventId) {
    if (!eventId.empty()) {
        SoundManager::PlaySound(eventId, true);
    }
}

void RoomController::NextStep(Ref<ObjectBase> object) {
    // A glued crack is destroyed before it reports. It is still found, since empty references are equal.
    std::erase(RoomObjects, object);
    // During Setup and after the tidying, a report just shortens the list.
    if (m_Phase != Phase::Tidying) {
        return;
    }
    if (RoomObjects.empty()) {
        AnalyticsManager::MechanicsComplete(GameMechanics::room_collect);
        BeginSecondPhase();
    } else {
        TipsController::PointAtRoom();  // Or Yorla would go on thinking of what has just been done.
    }
}

void RoomController::Skip(RoomObject& object) {
    // Set directly, so no ChangeStatus override runs for an object that is leaving.
    object.Status = ObjectStatus::Disabled;
    object.GetNode().SetActive(false);
    NextStep(object);
}

void RoomController::BeginSecondPhase() {
    // Must precede the call: with neither floor nor stains, that runs straight through to
    // RoomCompleted, and a later assignment would overwrite Completed with Second.
    m_Phase = Phase::Second;
    SecondPhaseController::Instance().ActivateMinigame();
}

void RoomController::RoomCompleted() {
    // The exchange lets just the first call through, so a room is counted once.
    if (std::exchange(m_Phase, Phase::Completed) == Phase::Completed) {
        return;
    }
    // Capping at one below the maximum before adding 1 keeps a full counter where it is instead of
    // overflowing.
    Preferences::SetInt(ROOM_COUNT, std::min(RoomsCompleted(), std::numeric_limits<int>::max() - 1) + 1);
    SoundManager::PlaySound(SoundConstants::CleaningCompleteConst);
    CompleteGame();
}

void Minigame::Active() {
    for (const auto& object : RoomObjects) {
        object->InitObjectRects();
        if (InGameObjects) {
            // Listed before it is activated, so that an object which reports at once is there to
            // be erased.
            RoomController::Instance()->RoomObjects.push_back(object);
        }
        object->ChangeStatus(ObjectStatus::Active);
    }
}

void SecondPhaseController::InitMinigame() {
    if (!WashFloor.empty()) {
        _currentWashFloor = WashFloor[Random::Index(WashFloor)];
        _currentWashFloor->Go->SetActive(true);
    }
    // A draw above 0.5 brings the cracks, which become active now. Otherwise the assignment in the
    // condition both stores the stains and tests that there are any; they are shown now but
    // activated after the floor. With cracks `_currentCleanUp` stays empty, and the room ends with
    // the floor.
    if (Random::Value() > CleanFloorMinigameChance) {
        Glue->Active();
        Glue->Go->SetActive(true);
    } else if ((_currentCleanUp = Spots)) {
        Spots->Go->SetActive(true);
    }
}

void SecondPhaseController::ActivateMinigame() {
    _currentWashFloor ? _currentWashFloor->Active() : CompleteWashFloor();
}

void SecondPhaseController::CompleteWashFloor() {
    _currentCleanUp ? _currentCleanUp->Active() : RoomController::Instance()->RoomCompleted();
}

void RoomSoundEvents::Start() {
    Paintings = FindObjectsOfType<Painting>();
    for (const auto& painting : Paintings) {
        // Each handler holds its own painting, so CompletePainting knows which one to strike off.
        // Without paintings nothing subscribes, and no praise is heard.
        painting->Straightened += {this, [this, painting] { CompletePainting(painting); }};
    }
}

void RoomSoundEvents::CompletePainting(Ref<Painting> painting) {
    std::erase(Paintings, painting);
    if (Paintings.empty()) {
        SoundManager::PlaySound(SoundConstants::PaintingsFixedConst);
    }
}

}  // namespace game
