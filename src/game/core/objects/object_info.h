#pragma once

#include "game/core/prelude.h"

namespace game {

class RoomObject;

/// The parts of one node, at hand for the stage that moves it. They are filled in when it is loaded.
class ObjectInfo : public Component {
public:
    void OnLoaded() override;

    std::string Name;
    Ref<engine::Image> Image;
    Ref<engine::Collider> Collider;
    Ref<Node> Rect;
    Ref<game::RoomObject> RoomObject;

    BOOST_DESCRIBE_CLASS(ObjectInfo, (Component), (Name, Image, Collider, Rect, RoomObject), (), ())
};

/// Lists the parts of every node under its own, for whoever lays out a scene.
class ObjectScanner : public Component {
public:
    struct Entry {
        std::string Name;
        int Id = 0;
        Ref<engine::Image> Image;
        Ref<engine::Collider> Collider;
        Ref<Node> Rect;
        Ref<game::RoomObject> RoomObject;

        BOOST_DESCRIBE_CLASS(Entry, (), (Name, Id, Image, Collider, Rect, RoomObject), (), ())
    };

    void Scan();

    std::vector<Entry> ObjectFields;

    BOOST_DESCRIBE_CLASS(ObjectScanner, (Component), (ObjectFields, Scan), (), ())
};

}  // namespace game
