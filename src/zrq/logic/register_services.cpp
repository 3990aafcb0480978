/*
 * Registers the operator menu's types, one extension for that menu, and the start routines of the
 * analytics sinks and the version check.
 */
#include "zrq/logic/register_services.h"

#include "engine/assets/registry.h"
#include "zrq/analytics_service/analytics_service_log.h"
#include "zrq/core/settings.h"
#include "zrq/core/store/check_version.h"
#include "zrq/logic/analytics_engine_log.h"
#include "zrq/logic/hidden_menu/hidden_window.h"
#include "zrq/logic/hidden_menu/test_helper.h"

namespace zrq {

void RegisterServices(engine::Registry& registry) {
    registry.Add<HiddenInformation, HiddenInformation::TestHelper, CodeWindow::Keeper, UpdateAppButton>();
    // `HiddenWindow` finds this through the registry. The kind `Utility` makes it a control in the
    // shared rows, so its method must have the `AddControl` form.
    registry.AddExtension(HiddenMenuExtensionAttribute{HiddenMenuExtension::Utility,
                                                       "ZRQSettings.AddUnlockProgressToHiddenMenu",
                                                       &ZRQSettings::AddUnlockProgressToHiddenMenu});

    // This sink subscribes before the first scene; the two routines below wait until after it.
    registry.AddStartRoutine(engine::StartPhase::BeforeFirstScene, &AnalyticsEngineLog::Subscrbe);
    registry.AddStartRoutine(engine::StartPhase::AfterFirstScene, &AnalyticsServiceLog::Subscribe);
    registry.AddStartRoutine(engine::StartPhase::AfterFirstScene, &CheckVersionModule::StaticAwake);
}

}  // namespace zrq
