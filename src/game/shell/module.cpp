/*
 * Hands the component types of the menus and popups to the engine's registry in a single call.
 */
#include "game/shell/module.h"

#include "engine/assets/registry.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "game/core/effects/eye_catchers.h"
#include "game/core/localization/localization_controller.h"
#include "game/shell/candy_bar.h"
#include "game/shell/carousel.h"
#include "game/shell/game_choice.h"
#include "game/shell/loading.h"
#include "game/shell/popups/congrats_popup.h"
#include "game/shell/popups/parent_check_popup.h"
#include "game/shell/popups/popup_buttons.h"
#include "game/shell/popups/settings_popup.h"
#include "game/shell/rate/register_rate.h"
#include "game/shell/shop.h"
#include "game/shell/start_screen.h"
#include "game/shell/switches.h"

namespace game {

// Derived types are listed as well as their bases: `GameStart` has an entry although
// `NavigationButton` has one too. The class definitions come from the includes above, and
// `navigation.h` is reached through `game_choice.h` rather than included by name.
void RegisterShell(engine::Registry& registry) {
    // `HideSmallBannerButton` does nothing, yet it is listed like the rest.
    registry.Add<Navigation, ShellLoader, NavigationButton, ShowAdsNavigationButton, HideSmallBannerButton>();
    registry.Add<LoadingScreen, Loading>();
    registry.Add<StartScene, LogoTranslate, FirstLaunch, VersionText, SocialButton, ConsentStatus>();
    registry.Add<ChooseGameController, GameStart, StartMinigameButton, HorizontalScroll, TippedScroll, ScrollObject>();
    registry.Add<CandyBar, CandyOfferInfo, ShopAdsCandie, ShopController, ShopButton, ShopCancelButton, ShopPopup>();
    registry.Add<MusicSoundSwitch, ChangeLanguage, ButtonClickSound>();
    registry.Add<OpenPopupButton, PauseButton, RestartButton, CongratsPopup>();
    registry.Add<SettingsPopup, PausePopup, LanguageButton, ParentCheckPopup, ParentAnswer>();
    // The same registry is passed on, so one call to `RegisterShell` covers this part as well.
    RegisterRate(registry);
}

}  // namespace game
