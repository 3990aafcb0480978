/*
 * Turns the scenario into objects in the yard. For each stage a count is drawn, and each object is
 * made from its template, moved to a random free spot and set `Active`. `SpawnZones` shrinks as
 * spots are used; running out ends the whole parse, and what has been placed so far is returned.
 */
#include "game/scenes/yard/yard_objects_generator.h"

#include "engine/assets/resources.h"
#include "engine/math/random.h"
#include "engine/scene/instantiate.h"
#include "engine/system/log.h"
#include "game/scenes/yard/book_controller.h"
#include "game/scenes/yard/leaf.h"
#include "game/scenes/yard/yard_controller.h"

namespace game {
namespace {

void Complain(const std::string& message) {
    Log::Error("YARD SCENARIO GENERATOR: " + message);
}

}  // namespace

std::vector<Ref<Leaf>> YardObjectsGenerator::ParseYardScenario() {
    using enum ScenarioYard::YardControllerType;
    std::vector<Ref<Leaf>> objects;
    for (const auto& stage : Scenario->YardStages) {
        // Range leaves out its upper bound, hence the 1: from 2 to 4 gives 2, 3 or 4.
        const int count = Random::Range(stage.CoutFrom, stage.CoutTo + 1);
        for (int index = 0; index < count; ++index) {
            const auto leaf = CreateLeaf(stage, index);
            if (!leaf) {
                continue;
            }
            if (SpawnZones.empty()) {
                Complain("no free zones left");
                Destroy(leaf->GetNode());
                return objects;
            }
            PutOnFreeSpot(*leaf);
            // A rock takes up a spot but stays off the list, or the sweeping would wait for it for
            // ever.
            if (stage.ControllerType != Rock) {
                objects.push_back(leaf);
            }
            if (stage.ControllerType == Book) {
                YardController::Get<BookController>()->YardLeaves.push_back(leaf);
            }
        }
    }
    return objects;
}

void YardObjectsGenerator::PutOnFreeSpot(Leaf& leaf) {
    const auto spot = SpawnZones.begin() + Random::Index(SpawnZones);
    leaf.SetZone(*spot, false);
    leaf.ObjectPlaceRect = *spot;
    // `spot` is an iterator and invalid after this, so its uses come first.
    SpawnZones.erase(spot);
    leaf.ChangeStatus(ObjectStatus::Active);
}

Ref<Leaf> YardObjectsGenerator::CreateLeaf(const ScenarioYard::YardStage& yardStage, int index) const {
    const auto& names = yardStage.ObjectNames;
    const int drawn = Random::Index(names);
    const int chosen = yardStage.SpawnRandomly ? drawn : index;
    // Taken in order, a count of 5 with 3 names reaches indexes 3 and 4; the test keeps them from
    // reading past the end.
    const std::string name = chosen < std::ssize(names) ? names[chosen] : "";
    const std::string path = "ObjectPrefabs/" + YardFolder + "/" + yardStage.FolderName + "/" + name;
    const auto prefab = name.empty() ? nullptr : Resources::Load<Template>(path);
    if (!prefab) {
        Complain("object not found on path - " + path);
        return {};
    }
    const auto copy = Instantiate(prefab);
    const auto leaf = copy->GetComponent<Leaf>();
    if (!leaf) {
        Log::Error(name + " not leaf.");
    } else if (!leaf->ObjectRect) {
        Complain("the layout rectangle of " + copy->GetName() + " has not been assigned");
    } else {
        return leaf;
    }
    // Both failures end here, so that no rejected copy stays in the scene.
    Destroy(copy);
    return {};
}

}  // namespace game
