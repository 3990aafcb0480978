#pragma once

#include "zrq/core/key_listener.h"

namespace zrq {

class WarningPanel;

/// Answers the back key by asking whether to quit.
class QuitMenu : public Component {
public:
    /// Closes the question if it is open.
    void ShowQuitDialogue();
    void HideDialogue();

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnKey(KeyCode key);

    std::string localizationKey = "quit_dialogue";
    std::string defaultMessage = "Do you want to quit ?";
    Ref<WarningPanel> panel;

    BOOST_DESCRIBE_CLASS(QuitMenu, (Component), (ShowQuitDialogue, HideDialogue), (), (localizationKey, defaultMessage))
};

}  // namespace zrq
