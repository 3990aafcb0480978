/*
 * Turns Escape into a question whether to quit, listening only while enabled. The same key closes
 * the question if it is still open.
 */
#include "zrq/core/service_ui/quit_menu.h"

#include "engine/system/application.h"
#include "zrq/core/localization/localization_manager.h"
#include "zrq/core/service_ui/warning_panel.h"

namespace zrq {

void QuitMenu::OnEnable() {
    KeyListener::AddKey(KeyCode::Escape, {this, &QuitMenu::OnKey});
}

void QuitMenu::OnDisable() {
    KeyListener::OnKeyPressed() -= {this, &QuitMenu::OnKey};
}

void QuitMenu::OnKey(KeyCode key) {
    if (key == KeyCode::Escape) {
        ShowQuitDialogue();
    }
}

void QuitMenu::ShowQuitDialogue() {
    // The box can be closed by its own buttons while panel still refers to it, so IsOpen decides
    // whether to hide it or ask anew.
    if (panel && panel->IsOpen()) {
        HideDialogue();
        return;
    }
    panel = WarningPanel::Show(LocalizationManager::GetString(localizationKey, defaultMessage), false, true)
                .OnAccept(&engine::Application::Quit, false)
                .OnCancel({}, true)
                .OnFadeClick({}, true);
}

void QuitMenu::HideDialogue() {
    if (const auto box = std::exchange(panel, nullptr)) {
        box->HideMessage();
    }
}

}  // namespace zrq
