/*
 * Runs the parts of a start menu: logos that follow the language, the play button's choice of
 * scene, the version text, a link and two consent markers. Both logo components hear of language
 * changes just between OnEnable and OnDisable, so Start sets the logo once as well. The link's
 * Click leaves Redirect with the popup queue, and the report and the page wait until that callback
 * runs.
 */
#include "game/shell/start_screen.h"

#include <algorithm>

#include "engine/assets/resources.h"
#include "engine/system/application.h"
#include "engine/system/log.h"
#include "engine/system/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/game_context.h"
#include "game/core/item_info.h"
#include "game/core/localization/language_manager.h"
#include "game/core/localization/localization_controller.h"
#include "game/core/popups/popup_manager.h"
#include "game/core/scene_helpers.h"
#include "game/core/scene_loader.h"
#include "game/shell/report.h"

namespace game {

void StartScene::OnEnable() {
    LocalizationController::OnLanguageChanged() += {this, &StartScene::SetLogo};
}

void StartScene::OnDisable() {
    LocalizationController::OnLanguageChanged() -= {this, &StartScene::SetLogo};
}

void StartScene::SetLogo() {
    const std::string code = LocalizationController::GetCurrentLanguageCode();
    // Entries that share a code are all shown together.
    for (const LocalizeLogos& entry : Logos) {
        entry.Logo->SetActive(entry.Langage == code);
    }
    // With no match the loop has just switched every logo off, so the first is turned back on.
    // Logos needs at least one entry, as at(0) throws on an empty list.
    if (std::ranges::count(Logos, code, &LocalizeLogos::Langage) == 0) {
        Logos.at(0).Logo->SetActive(true);
    }
}

void LogoTranslate::OnEnable() {
    LocalizationController::OnLanguageChanged() += {this, &LogoTranslate::SetLogo};
}

void LogoTranslate::OnDisable() {
    LocalizationController::OnLanguageChanged() -= {this, &LogoTranslate::SetLogo};
}

void LogoTranslate::Start() {
    StartRoutine(CoroutineUtils::Invoke({this, &LogoTranslate::SetLogo}, SetLogoStartDelay));
}

void LogoTranslate::SetLogo() {
    const std::string saved = Preferences::GetString(LocalizationController::LanguageKey);
    // A saved choice wins over the system's language, which counts only while nothing is saved.
    const std::string code = saved.empty() ? LanguageManager::GetSupportedSystemLanguageCode() : saved;
    // With the path "Logo_" and the ids {"de"}, "de" loads "Logo_de", while "fr" isn't listed and
    // loads "Logo_".
    const std::string path = LogoSpriteInfoPath + (std::ranges::count(LanguageIds, code) > 0 ? code : "");
    if (const auto info = Resources::Load<SpriteInfo>(path)) {
        LogoImage->SetSprite(info->Sprite);
    } else {
        Log::Error("Sprite wasn't found on path - " + path, this);
    }
}

void FirstLaunch::Click() {
    // Reads the flag and clears it in one step, so the next click takes the other branch. "play"
    // is reported only there.
    if (std::exchange(GameContext::Instance().FirstStart, false)) {
        SceneLoader::SwitchToScene(Scenes::Room);
    } else {
        SceneLoader::SwitchToScene(Scenes::ChooseGame);
        ReportAction("play");
    }
}

void VersionText::Start() {
    GetComponent<Text>()->SetText(Application::Version());
}

void SocialButton::Awake() {
    Button->OnClick += {this, &SocialButton::Click};
}

void SocialButton::Click() {
    PopupManager::Instance().AddParentPopupToQueue({this, &SocialButton::Redirect});
}

void SocialButton::Redirect() {
    ReportAction("go_to_orvane");
    Application::OpenUrl(OrvaneUrl);
}

void ConsentStatus::Awake() {
    // Neither marker shows until OptOutAction is called; from then on exactly one does,
    // `_consentDisabled` for true.
    _consentDefault->SetActive(false);
    _consentDisabled->SetActive(false);
}

void ConsentStatus::OptOutAction(bool status) {
    _consentDefault->SetActive(!status);
    _consentDisabled->SetActive(status);
}

void ConsentStatus::Change() {
    if (!std::exchange(_clicked, true)) {
        SceneManager::Load("Consent");
    }
}

}  // namespace game
