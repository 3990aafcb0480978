#pragma once

#include "game/core/prelude.h"

namespace game {

/// A picture or a template that code loads by path.
class SpriteInfo : public Asset {
public:
    std::shared_ptr<engine::Sprite> Sprite;
    std::shared_ptr<Template> Prefab;

    BOOST_DESCRIBE_CLASS(SpriteInfo, (Asset), (Sprite, Prefab), (), ())
};

/// One item of a panel or a mini-game.
class InAppItemInfo : public Asset {
public:
    /// Its picture, "PanelSprites/<SceneFolder>/<PanelFolder>/<its own name>". A missing one is logged and gives null.
    std::shared_ptr<SpriteInfo> GetInfo() const;

    std::string SceneFolder;
    std::string PanelFolder;

    BOOST_DESCRIBE_CLASS(InAppItemInfo, (Asset), (SceneFolder, PanelFolder), (), ())
};

}  // namespace game
