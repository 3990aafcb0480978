/*
 * Fills the registry with UI components under the names by which data can ask for them, then adds
 * the routines that start three services. Framework classes go in first, one of them under a name
 * of its own. The Linker subclasses follow with a prefix, since they share their plain names with
 * framework classes.
 */
#include "zrq/logic/register_ui.h"

#include "engine/animation/animation.h"
#include "engine/assets/registry.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "zrq/ads/ads_manager.h"
#include "zrq/ads/banner_listener.h"
#include "zrq/core/canvas_constructor.h"
#include "zrq/core/service_ui/network_wait.h"
#include "zrq/core/widgets/endless_rotation.h"
#include "zrq/core/widgets/links.h"
#include "zrq/core/widgets/loading_indicators.h"
#include "zrq/core/widgets/orientation_monitor.h"
#include "zrq/core/widgets/quality_settings_menu.h"
#include "zrq/logic/init_localization.h"
#include "zrq/logic/ui_linker.h"

namespace zrq {
namespace {

// Makes one AddAs call per type, from left to right. The name is built from the type itself:
// Linker::QuitMenu is entered as "Linker.QuitMenu", so renaming such a class changes the name that
// scene data must use.
template <class... T>
void AddLinked(engine::Registry& registry) {
    (registry.AddAs<T>("Linker." + engine::TypeName(typeid(T))), ...);
}

}  // namespace

void RegisterUi(engine::Registry& registry) {
    registry.Add<WarningPanel, ServiceMessage, NoInternetPlug, CanvasBlocker, DialoguePanel, SettingsPanel, PausePanel,
                 PauseToggleButton, QuitMenu, LanguageTextKey, LanguageText, LangButton, LangToggle, SlidingPanel>();
    registry.AddAs<PauseButton>("ZRQ.PauseButton");  // The game has one of the same name.
    registry.Add<PointerClickHandler, EndlessRotation, ExternalLinkComponent, OpenPolicyURL, OpenURL,
                 OrientationMonitor, LoadingIndicator, LoadingPercent, LoadingProgressRect, QualitySettingsMenu,
                 CanvasConstructor::ChangeToggle, BannerPannelCollider>();
    registry.Add<Alignment, SafeAreaAlignment, SafeAreaContainer, SmartAspectRatio>();
    AddLinked<Linker::Alignment, Linker::CanvasBlocker, Linker::DialoguePanel, Linker::LanguageTextKey,
              Linker::PausePanel, Linker::PointerClickHandler, Linker::QuitMenu, Linker::ServiceMessage,
              Linker::SettingsPanel, Linker::SlidingPanel, Linker::SmartAspectRatio, Linker::WarningPanel>(registry);

    // The three functions must have the same type, or the braced list would give `auto` nothing to
    // settle on. They are added in the order pause, language, ads.
    for (const auto start : {&PauseManager::StaticAwake, &InitLocalization::Init, &AdsManager::StaticAwake}) {
        registry.AddStartRoutine(engine::StartPhase::AfterFirstScene, start);
    }
}

}  // namespace zrq
