#pragma once

#include "engine/assets/template.h"
#include "game/core/prelude.h"

namespace game {

/// Raises puffs of dust where a tool is sweeping.
class DustAnimationController : public Component {
public:
    static constexpr float DustAngleSmall = -20;
    static constexpr float DustAngleBig = -160;

    /// Without a target it keeps the one it had.
    void SetDust(bool show, Ref<Node> target = {});
    void Update() override;

    std::vector<std::shared_ptr<Template>> DustPrefabs;
    Ref<Node> Parent;

private:
    bool _showDust = false;
    Ref<Node> _summonTarget;
    float _timer = 0;  ///< Seconds since the last puff.

    BOOST_DESCRIBE_CLASS(DustAnimationController, (Component), (DustPrefabs, Parent), (), (_showDust))
};

/// One puff.
class Dust : public Component {
public:
    /// The last event of its clip.
    void DestryDust() { Destroy(GetNode()); }

    BOOST_DESCRIBE_CLASS(Dust, (Component), (DestryDust), (), ())
};

}  // namespace game
