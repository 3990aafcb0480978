#pragma once

#include "engine/graphics/material.h"
#include "game/core/game_context.h"
#include "game/core/objects/room_object.h"
#include "game/core/roles.h"

namespace engine {
class Camera;
}

namespace game {

class Chest;
class DirtSpotController;
class GlueController;
class ObjectsGenerator;
class Painting;
class Scenario;
class TornToyGame;
class WashFloorController;

/// The room's timing, in seconds.
class RoomSettings : public DefaultSettings {
public:
    /// Those of the scene's `GameContext`. Throws if it lists none.
    static const RoomSettings& Current();

    float DirtyToyFlySpeed = 0;
    float WaitAfterClean = 0;
    float SpraySplashSpeed = 0;
    float SoapReadyTimer = 0;
    float GlueTimer = 0;

    BOOST_DESCRIBE_CLASS(RoomSettings, (DefaultSettings),
                         (DirtyToyFlySpeed, WaitAfterClean, SpraySplashSpeed, SoapReadyTimer, GlueTimer), (), ())
};

/// Runs the room. First the child tidies what the scenario has left lying about, in any order; then comes the second
/// phase, with the floor and perhaps the stains.
class RoomController : public DefaultGameController, public IRoom {
public:
    static constexpr const char* ROOM_COUNT = "room_count";

    enum class Phase { Setup, Tidying, Second, Completed };
    BOOST_DESCRIBE_NESTED_ENUM(Phase, Setup, Tidying, Second, Completed)

    /// Both are empty outside the room.
    static Ref<RoomController> Instance();
    static Ref<Camera> MainCamera();

    void Awake() override;
    void OnEnable() override;
    void Init() override;

    Ref<Place> GetPlace(int id, const std::string& objectName) override;
    const ObjectList& RemainingObjects() const override { return RoomObjects; }
    Ref<Node> FrontLayer() const override;
    void TryToPlaySingleUseSoundEvent(const std::string& eventId) override;
    void NextStep(Ref<ObjectBase> object) override;

    /// Takes an object that can't be played out of the room, which goes on without it.
    void Skip(RoomObject& object);
    void RoomCompleted();
    Phase CurrentPhase() const { return m_Phase; }

    ObjectList RoomObjects;                            ///< What is still to be tidied.
    std::vector<std::shared_ptr<Scenario>> Scenarios;  ///< In order of play. The last one repeats.
    Ref<game::DirtSpotController> DirtSpotController;
    Ref<game::GlueController> GlueController;
    Ref<game::WashFloorController> WashFloorController;
    Ref<game::Chest> Chest;
    Ref<game::TornToyGame> TornToyGame;
    Ref<game::ObjectsGenerator> ObjectsGenerator;
    Ref<Node> TornToyMinigameTransform;
    Ref<Node> ChestSpawnZone;
    std::vector<Ref<Place>> Places;
    std::vector<Ref<Node>> ShelfToysZones;  ///< The spots still free for the toys of the drawer and the chest.
    std::vector<std::shared_ptr<Material>> DirtyMaterials;

private:
    void BeginSecondPhase();

    Phase m_Phase = Phase::Setup;

    BOOST_DESCRIBE_CLASS(RoomController, (DefaultGameController),
                         (RoomObjects, Scenarios, DirtSpotController, GlueController, WashFloorController, Chest,
                          TornToyGame, ObjectsGenerator, TornToyMinigameTransform, ChestSpawnZone, Places,
                          ShelfToysZones, DirtyMaterials),
                         (), (m_Phase))
};

/// The objects of one chore of the second phase.
class Minigame : public Component {
public:
    void Active();

    Ref<Node> Go;
    std::vector<Ref<RoomObject>> RoomObjects;
    bool InGameObjects = false;  ///< They count among the things to tidy.

    BOOST_DESCRIBE_CLASS(Minigame, (Component), (Go, RoomObjects, InGameObjects), (), ())
};

/// Draws one floor chore, and tosses between cracks, which join the tidying, and stains, which follow the floor.
class SecondPhaseController : public SceneSingleton<SecondPhaseController> {
public:
    static constexpr float CleanFloorMinigameChance = 0.5f;

    /// Makes the choices, and shows what was chosen.
    void InitMinigame();
    void ActivateMinigame();
    void CompleteWashFloor();

    Ref<Minigame> Spots;
    Ref<Minigame> Glue;
    std::vector<Ref<Minigame>> WashFloor;

private:
    Ref<Minigame> _currentWashFloor;
    Ref<Minigame> _currentCleanUp;

    BOOST_DESCRIBE_CLASS(SecondPhaseController, (Component), (Spots, Glue, WashFloor), (),
                         (_currentWashFloor, _currentCleanUp))
};

/// Praises the child when the last painting hangs straight. It starts after the room, whose paintings it adopts.
class RoomSoundEvents : public Component {
public:
    void Start() override;
    void CompletePainting(Ref<Painting> painting);

    std::vector<Ref<Painting>> Paintings;  ///< Those still crooked.

    BOOST_DESCRIBE_CLASS(RoomSoundEvents, (Component), (Paintings), (), ())
};

}  // namespace game
