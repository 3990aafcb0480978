#pragma once

#include "engine/scene/scene_manager.h"
#include "game/core/prelude.h"

// What the core needs from the scenes and the shell above it. A component takes a role by also deriving from it.

namespace game {

class ObjectBase;
class Place;
class SceneInfo;

using ObjectList = std::vector<Ref<ObjectBase>>;

/// The first component on an active node that has the role, or null. It searches the scenes, so don't ask every frame,
/// and don't keep the pointer.
template <class Role>
Role* FindRole() {
    Role* found = nullptr;
    SceneManager::WalkActive([&](const Node& node) { found = found ? found : node.FindComponent<Role>(); });
    return found;
}

/// The room, to which the objects that lie in it report.
class IRoom {
public:
    virtual ~IRoom() = default;

    virtual Ref<Place> GetPlace(int id, const std::string& objectName) = 0;
    /// What is still to be tidied. The hints go on reading this very list for as long as the room lives.
    virtual const ObjectList& RemainingObjects() const = 0;
    /// The layer in which objects are dragged, above the others.
    virtual Ref<Node> FrontLayer() const = 0;
    virtual void TryToPlaySingleUseSoundEvent(const std::string& eventId) = 0;
    /// The object is done.
    virtual void NextStep(Ref<ObjectBase> object) = 0;
};

/// A room object that reaches its place by way of a point in front of its shelf.
class IShelfToy {
public:
    virtual ~IShelfToy() = default;

    virtual std::string ShelfName() const = 0;
    virtual Ref<Node> ShelfTransitionPoint() const = 0;
};

/// A game in which one panel serves task after task: an item that has finished goes back into it.
class IPanelKeeper {
public:
    virtual ~IPanelKeeper() = default;
};

/// The clock that ends a mini-game.
class IMinigameClock {
public:
    virtual ~IMinigameClock() = default;

    virtual void SetPaused(bool paused) = 0;
};

class INavigation {
public:
    virtual ~INavigation() = default;

    /// May be null.
    virtual std::shared_ptr<SceneInfo> GetCurrentSceneInfo() const = 0;
};

}  // namespace game
