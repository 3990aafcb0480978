#pragma once

#include "game/core/prelude.h"

namespace game {

/// Base of the assets that `GameContext::GetSettings` finds by type.
class DefaultSettings : public Asset {
    BOOST_DESCRIBE_CLASS(DefaultSettings, (Asset), (), (), ())
};

/// Tuning for every scene. A "speed" is how many seconds the movement takes.
class GlobalSettings : public DefaultSettings {
public:
    /// Those of the scene's `GameContext`. Throws if it lists none.
    static const GlobalSettings& Current();

    float ToyFlySpeed = 0;
    float TipAppearTime = 0;  ///< Idle seconds before a hint.
    float TipFlySpeed = 0;
    float CandyFlySpeed = 0;
    float YorlaFadeSpeed = 0;
    float PanelFlySpeed = 0;
    Color InactivaPanelButtonColor;  ///< Of a panel's arrow that leads nowhere.
    float ScrollPanelMoveSpeed = 0;
    float ScrollZoomBig = 1;    ///< The scale of a carousel's middle item,
    float ScrollZoomLitle = 1;  ///< and of those that are at least
    float ZoomDistance = 0;     ///< this many world units from the middle.

    BOOST_DESCRIBE_CLASS(GlobalSettings, (DefaultSettings),
                         (ToyFlySpeed, TipAppearTime, TipFlySpeed, CandyFlySpeed, YorlaFadeSpeed, PanelFlySpeed,
                          InactivaPanelButtonColor, ScrollPanelMoveSpeed, ScrollZoomBig, ScrollZoomLitle, ZoomDistance),
                         (), ())
};

}  // namespace game
