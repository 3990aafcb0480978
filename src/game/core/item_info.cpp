/*
 * Finds an item's picture by a path made of its two folders and its own asset name, so renaming
 * the asset or moving the picture breaks the link.
 */
#include "game/core/item_info.h"

#include "engine/assets/resources.h"
#include "engine/system/log.h"

namespace game {

std::shared_ptr<SpriteInfo> InAppItemInfo::GetInfo() const {
    const std::string path = "PanelSprites/" + SceneFolder + "/" + PanelFolder + "/" + GetName();
    auto info = Resources::Load<SpriteInfo>(path);
    if (!info) {
        Log::Error("Sprite not found, path - " + path);
    }
    return info;
}

}  // namespace game
