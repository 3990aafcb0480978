#pragma once

#include "game/core/prelude.h"

namespace game {

class Leaf;

/// What lies in the yard. The stages are served in order, so those that come first never go short of spots.
class ScenarioYard : public Asset {
public:
    enum class YardControllerType { Junk, Book, Rock };
    BOOST_DESCRIBE_NESTED_ENUM(YardControllerType, Junk, Book, Rock)

    struct YardStage {
        std::string Id;
        std::vector<std::string> ObjectNames;
        int CoutFrom = 0;
        int CoutTo = 1;  ///< Included.
        std::string FolderName;
        bool SpawnRandomly = false;  ///< Otherwise the names are taken in order.
        YardControllerType ControllerType = YardControllerType::Junk;

        BOOST_DESCRIBE_CLASS(YardStage, (),
                             (Id, ObjectNames, CoutFrom, CoutTo, FolderName, SpawnRandomly, ControllerType), (), ())
    };

    std::vector<YardStage> YardStages;

    BOOST_DESCRIBE_CLASS(ScenarioYard, (Asset), (YardStages), (), ())
};

/// Puts the scenario's objects on spots drawn by lot. What has no template or no spot is logged and left out.
class YardObjectsGenerator : public Component {
public:
    /// Returns all that is to be picked or swept.
    std::vector<Ref<Leaf>> ParseYardScenario();
    Ref<Leaf> CreateLeaf(const ScenarioYard::YardStage& yardStage, int index) const;

    std::shared_ptr<ScenarioYard> Scenario;
    std::string YardFolder;             ///< Under "ObjectPrefabs/".
    std::vector<Ref<Node>> SpawnZones;  ///< The spots that are still free.

private:
    void PutOnFreeSpot(Leaf& leaf);

    BOOST_DESCRIBE_CLASS(YardObjectsGenerator, (Component), (Scenario, YardFolder, SpawnZones), (), ())
};

}  // namespace game
