/*
 * Gathers the parts of nodes: ObjectInfo fills only the fields left unset on its own node, while
 * ObjectScanner rebuilds its whole list on each scan.
 */
#include "game/core/objects/object_info.h"

#include "engine/collision/collider.h"
#include "engine/ui/image.h"
#include "game/core/objects/room_object.h"

namespace game {

void ObjectInfo::OnLoaded() {
    Name = Name.empty() ? GetName() : Name;
    Image = Image ? Image : GetComponent<engine::Image>();
    Collider = Collider ? Collider : GetComponent<engine::Collider>();
    Rect = Rect ? Rect : GetNode();
    RoomObject = RoomObject ? RoomObject : GetComponent<game::RoomObject>();
}

void ObjectScanner::Scan() {
    ObjectFields.clear();
    GetNode().Walk(true, [this](Node& node) {
        // The size is read before the entry is added, so Ids run 0, 1, 2 in walk order.
        ObjectFields.push_back({node.GetName(), static_cast<int>(ObjectFields.size()), node.GetComponent<Image>(),
                                node.GetComponent<Collider>(), node, node.GetComponent<RoomObject>()});
    });
}

}  // namespace game
