#pragma once

#include <optional>

#include "game/core/prelude.h"

namespace game {

/// Yorla's thought cloud, which shows a picture of what to use next under its first child. In a scene without a cloud
/// the calls do nothing.
class OblokoController : public Component {
public:
    static void Show(Ref<Node> obj, std::optional<Vec2> targetScale = {});
    static void Hide();

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    BOOST_DESCRIBE_CLASS(OblokoController, (Component), (), (), ())
};

}  // namespace game
