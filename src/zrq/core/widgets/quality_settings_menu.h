#pragma once

#include "zrq/core/widgets/click_handlers.h"

namespace engine {
class Text;
}

namespace zrq {

/// Steps through the engine's quality levels. The choice is remembered at once and applied when the menu closes.
class QualitySettingsMenu : public Component {
public:
    static constexpr std::string_view settingLevelPref = "QualitySettingsLevel";

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    virtual std::string GetLevelName(int level) const;

private:
    void ShowLevel(int level);

    Ref<engine::Text> levelName;
    Ref<Node> fillProgress;
    Ref<PointerClickHandler> increaseLevel;
    Ref<PointerClickHandler> decreaseLevel;
    int targetLevel = 0;

    BOOST_DESCRIBE_CLASS(QualitySettingsMenu, (Component), (), (),
                         (levelName, fillProgress, increaseLevel, decreaseLevel))
};

}  // namespace zrq
