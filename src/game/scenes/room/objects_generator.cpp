/*
 * Turns a scenario into objects lying in the room, and keeps the pictures and shadows on their
 * spots in step with them. A phase is rolled for, its stages draw candidates, and each drawn
 * template is copied, given a free spot and checked for a place before it joins the list. The used
 * names and the `Taken` flags carry over from stage to stage, so earlier draws narrow later ones.
 * Resident reads the finished list, so it must start after the room has filled it.
 */
#include "game/scenes/room/objects_generator.h"

#include <algorithm>

#include "engine/assets/enum_names.h"
#include "engine/assets/resources.h"
#include "engine/scene/instantiate.h"
#include "engine/system/log.h"
#include "engine/ui/image.h"
#include "game/core/objects/place.h"

namespace game {

ObjectList ObjectsGenerator::ParseScenario(const Scenario& scenario) {
    ObjectList objects;
    for (const auto& phase : scenario.Phases) {
        // With a `PhaseChance` of 0.3, a draw of 0.2 lets the phase in and 0.7 drops it with all
        // its stages.
        if (phase.PhaseChance >= Random::Value()) {
            ParseStages(phase, objects);
        }
    }
    return objects;
}

void ObjectsGenerator::ParseStages(const Scenario::PhaseInfo& phaseInfo, ObjectList& actions) {
    for (const auto& stage : phaseInfo.Stages) {
        if (!stage.ActionInfos.empty()) {
            ParseStage(stage, actions);
        }
    }
}

void ObjectsGenerator::ParseStage(const Scenario::StageInfo& stage, ObjectList& actions) {
    // Redraws are counted over the whole stage, and the 51st ends it. A stage that wants 3 but has
    // candidates of just 2 kinds thus stops with 2, instead of looping for ever.
    for (int drawn = 0, redraws = 0; drawn < stage.StageCount && redraws <= InfilityCycleBlockCounter;) {
        const auto& action = stage.ActionInfos[Random::Index(stage.ActionInfos)];
        // "ball.red" and "ball.blue" both give "ball". Without a dot, `find` returns `npos` and
        // the whole name is the key.
        std::string key = action.ActionName.substr(0, action.ActionName.find('.'));
        if (std::ranges::count(_usedObjects, key) > 0) {
            ++redraws;
            continue;
        }
        // Counted before the object is made, so a missing template or a full zone uses up a draw,
        // and its key stays used.
        ++drawn;
        _usedObjects.push_back(std::move(key));
        if (const auto object = InitObjectBase(action.FolderTypeName, action); object && Lay(*object)) {
            object->HintSoundEventId = stage.HintSoundEventId;
            actions.push_back(object);
        } else if (object) {
            // The copy already hangs under `ObjectBack`, so a rejected one has to be removed from
            // the scene.
            DestroyImmediate(object->GetNode());
        }
    }
}

bool ObjectsGenerator::Lay(ObjectBase& object) {
    if (!SetZone(object)) {
        return false;
    }
    object.InitObjectRects();
    return object.IgnorePlaceAttachment || static_cast<bool>(object.ObjectPlace);
}

Ref<ObjectBase> ObjectsGenerator::InitObjectBase(const std::string& folderTypeName,
                                                 const Scenario::ActionInfos& actionInfos) {
    const std::string path = "ObjectPrefabs/" + folderTypeName + "/" + actionInfos.ActionName;
    const auto original = Resources::Load<Template>(path);
    if (!original) {
        Log::Error("SCENARIO GENERATOR ERROR: Add all elements to scenario asset. " + actionInfos.ActionName +
                   " not found on PATH = '" + path + "'.");
        return {};
    }
    const auto object = Instantiate(original, ObjectBack)->GetComponent<ObjectBase>();
    if (!object) {
        Log::Error("DrugEvents component not found on object - " + original->Root().GetName());
    }
    return object;
}

bool ObjectsGenerator::SetZone(ObjectBase& roomObject) {
    if (roomObject.IgnoreZoneAttachment) {
        return true;
    }
    std::vector<ZoneInfo*> free;
    // The zone type is the index into `Zones`. One beyond the list leaves `free` empty and ends as
    // a full zone does.
    if (const auto size = static_cast<std::size_t>(roomObject.Zone); size < Zones.size()) {
        for (ZoneInfo& spot : Zones[size].ZonesInfos) {
            if (!spot.Taken) {
                free.push_back(&spot);
                roomObject.OnFlat |= !spot.OnFloar;
            }
        }
    }
    if (free.empty()) {
        Log::Info("SCENARIO GENERATOR: no free spot on zone " + EnumName(roomObject.Zone) + " for " +
                  roomObject.GetName());
        return false;
    }
    // `TakeAny` removes a pointer from the local list, while the spot itself belongs to `Zones`,
    // so the flag lasts for later objects.
    ZoneInfo& spot = *TakeAny(free);
    spot.Taken = true;
    roomObject.SetZone(spot.ZonePlace, spot.Rotate);
    return true;
}

// Decides once, at the start. Objects without a place are passed over, and with nothing left to
// tidy the picture shows.
void Resident::Start() {
    const auto place = GetNode().GetComponentInParent<Place>();
    GetNode().SetActive(std::ranges::none_of(FindRole<IRoom>()->RemainingObjects(), [&](const auto& object) {
        return object->ObjectPlace && object->ObjectPlace->SharesSpotWith(*place);
    }));
}

void SpotShadow::LateUpdate() {
    constexpr float FadeDistance = 120;
    const bool isTaken = Spot->ChildCount() > 0 && Spot->Child(0).IsActiveSelf();
    // A thing 30 units off its spot gives 0.75, and one 120 or more away gives 0.
    const float alpha = isTaken ? 1 - Clamp01(glm::length(Spot->Child(0).LocalPosition()) / FadeDistance) : 0;
    if (alpha != Shadow->Alpha()) {
        Shadow->SetAlpha(alpha);
    }
    if (!isTaken) {
        return;
    }
    // Things of every size share the spots, so it takes the size of the one that lies there. The layout is touched
    // only when that changes, since every touch lays the canvas out anew.
    const Node& thing = Spot->Child(0);
    const Vec2 size = thing.Size() * thing.LocalScale();
    auto& shadow = Shadow->GetNode();
    const Vec2 shadowSize{size.x * Width, shadow.Size().y};
    // A `Foot` of (0.5, 0.04) less a half is (0, -0.46), so under a thing 200 high the shadow sits
    // 92 below the spot. The thing's own offset is left out, so the shadow stays put during a
    // drag.
    const Vec2 position = Spot->AnchoredPosition() + size * (Foot - Vec2(0.5f));
    if (shadow.Size() != shadowSize) {
        shadow.SetSize(shadowSize);
    }
    if (shadow.AnchoredPosition() != position) {
        shadow.SetAnchoredPosition(position);
    }
}

}  // namespace game
