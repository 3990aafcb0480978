#pragma once

#include "game/core/candies/candy_collector.h"

namespace engine {
class Text;
}

namespace game {

/// Shows how many candies the child has. Collected ones fly to it.
class CandyBar : public CandyDestination {
public:
    void DisableOpenPopup() { OpenPopup = false; }

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    Ref<Text> CandyCount;
    bool OpenPopup = false;  ///< A tap on `Button` opens the shop popup.
    Ref<engine::Button> Button;

private:
    void SetCount(int candies);
    void Click();

    BOOST_DESCRIBE_CLASS(CandyBar, (CandyDestination), (CandyCount, OpenPopup, Button, DisableOpenPopup), (), ())
};

}  // namespace game
