#pragma once

#include "game/scenes/room/dirty_toy.h"

namespace game {

class StarExplosion;

/// One muddy toy after another, to be brushed clean.
class CleanDirtMgame : public SceneSingleton<CleanDirtMgame>, public ICleaningGame {
public:
    Ref<ScrollablePannel> KeptPanel() const override { return Panel; }
    void CompleteClean() override;

    void Start() override;

    Ref<ScrollablePannel> Panel;
    std::vector<std::string> ObjectsNames;  ///< Templates of a `DirtyToy`; at least two.
    std::string ObjectsPath;
    Ref<Node> Parent;
    Ref<game::StarExplosion> StarExplosion;

private:
    void CreateDirty();

    int _previousToyId = -1;

    BOOST_DESCRIBE_CLASS(CleanDirtMgame, (Component), (Panel, ObjectsNames, ObjectsPath, Parent, StarExplosion), (),
                         (_previousToyId))
};

}  // namespace game
