#pragma once

#include "engine/math/random.h"
#include "game/core/objects/object_base.h"
#include "game/core/roles.h"

namespace game {

/// Takes a random element out of a list that isn't empty.
template <class T>
T TakeAny(std::vector<T>& pool) {
    const auto drawn = pool.begin() + Random::Index(pool);
    T element = std::move(*drawn);
    pool.erase(drawn);
    return element;
}

/// What may lie about in a room.
class Scenario : public Asset {
public:
    /// A template. Those whose names agree up to the first dot are variants, of which a room has at most one.
    struct ActionInfos {
        std::string ActionName;
        std::string FolderTypeName;

        BOOST_DESCRIBE_CLASS(ActionInfos, (), (ActionName, FolderTypeName), (), ())
    };

    /// `StageCount` objects, drawn from the candidates.
    struct StageInfo {
        std::string Id;
        std::string HintSoundEventId;
        std::vector<Scenario::ActionInfos> ActionInfos;
        int StageCount = 1;

        BOOST_DESCRIBE_CLASS(StageInfo, (), (Id, HintSoundEventId, ActionInfos, StageCount), (), ())
    };

    struct PhaseInfo {
        std::string Id;
        std::vector<StageInfo> Stages;
        float PhaseChance = 1;
        bool Required = false;  ///< A note for the author.

        BOOST_DESCRIBE_CLASS(PhaseInfo, (), (Id, Stages, PhaseChance, Required), (), ())
    };

    struct PrefabInfo {
        std::string FolderTypeName;
        std::vector<std::string> ActionsNames;

        BOOST_DESCRIBE_CLASS(PrefabInfo, (), (FolderTypeName, ActionsNames), (), ())
    };

    std::vector<PhaseInfo> Phases;

    // Aids for whoever edits scenarios. The game doesn't read them.
    std::vector<std::string> PhasesIds;
    std::vector<std::string> StagesIds;
    std::vector<std::string> Options;
    std::vector<PrefabInfo> PrefabsNames;
    Color PhaseColor;
    Color StageColor;
    Color ActionColor;

    BOOST_DESCRIBE_CLASS(Scenario, (Asset),
                         (Phases, PhasesIds, StagesIds, Options, PrefabsNames, PhaseColor, StageColor, ActionColor), (),
                         ())
};

/// Strews a scenario's objects over the room. One that lacks its template, a spot or its place is left out.
class ObjectsGenerator : public Component {
public:
    static constexpr int InfilityCycleBlockCounter = 50;
    static constexpr int SecondPhaseAtOnce = 777;

    /// A spot for one object.
    struct ZoneInfo {
        bool Taken = false;
        bool Rotate = true;
        Ref<Node> ZonePlace;
        bool OnFloar = true;

        BOOST_DESCRIBE_CLASS(ZoneInfo, (), (Taken, Rotate, ZonePlace, OnFloar), (), ())
    };

    struct ZonesInfo {
        std::vector<ZoneInfo> ZonesInfos;

        BOOST_DESCRIBE_CLASS(ZonesInfo, (), (ZonesInfos), (), ())
    };

    ObjectList ParseScenario(const Scenario& scenario);
    void ParseStages(const Scenario::PhaseInfo& phaseInfo, ObjectList& actions);
    /// Makes a copy of the template in `ObjectBack`. A fault is logged and gives none.
    Ref<ObjectBase> InitObjectBase(const std::string& folderTypeName, const Scenario::ActionInfos& actionInfos);
    /// Puts the object on a free spot of its size, if it wants one. False if there is none left.
    bool SetZone(ObjectBase& roomObject);

    std::vector<ZonesInfo> Zones;  ///< By `ObjectBase::ZoneType`.
    Ref<Node> ObjectBack;
    Ref<Node> ObjectFront;  ///< Where objects are while they are dragged.
    int TESTING_PHASE = 0;  ///< See `SecondPhaseAtOnce`.

private:
    void ParseStage(const Scenario::StageInfo& stage, ObjectList& actions);
    bool Lay(ObjectBase& object);

    std::vector<std::string> _usedObjects;

    BOOST_DESCRIBE_CLASS(ObjectsGenerator, (Component), (Zones, ObjectBack, ObjectFront, TESTING_PHASE), (), ())
};

/// A picture of what belongs on its parent's place, so that the room isn't bare. It leaves the spot empty when the
/// real thing, or another whose place names the same `Place::Spot`, is among those to tidy. It starts after the room.
class Resident : public Component {
public:
    void Start() override;

    BOOST_DESCRIBE_CLASS(Resident, (Component), (), (), ())
};

/// The shadow on a spot of the ground, which shows under the foot of what lies there, and fades as it is taken away.
/// It looks after the frame's tweens, so that it never trails what they move.
class SpotShadow : public Component {
public:
    void LateUpdate() override;

    Ref<Node> Spot;
    Ref<Image> Shadow;
    Vec2 Foot{0.5f, 0.04f};  ///< Where the thing touches the ground, from the bottom left of its frame, in fractions.
    float Width = 0.9f;      ///< Of the thing's width.

    BOOST_DESCRIBE_CLASS(SpotShadow, (Component), (Spot, Shadow, Foot, Width), (), ())
};

}  // namespace game
