/*
 * Registers the notification component and gives the hidden menu two extensions: a button that
 * sends a test notification, and a text with the saved ones.
 */
#include "zrq/notifications/register_notifications.h"

#include "engine/assets/registry.h"
#include "zrq/core/hidden_menu/extension.h"
#include "zrq/notifications/notification_builder.h"

namespace zrq {

void RegisterNotifications(engine::Registry& registry) {
    registry.Add<NotificationBuilder>();
    // The function's parameter differs by kind: the Utility one takes the parent node for its
    // button, the BuildInfo one the string to append to.
    registry.AddExtension(HiddenMenuExtensionAttribute{HiddenMenuExtension::Utility,
                                                       "NativeNotifications.AddTestButtonToHiddenMenu",
                                                       &NativeNotifications::AddTestButtonToHiddenMenu});
    registry.AddExtension(HiddenMenuExtensionAttribute{HiddenMenuExtension::BuildInfo,
                                                       "NativeNotifications.AddActiveNotificationInfoToHiddenMenu",
                                                       &NativeNotifications::AddActiveNotificationInfoToHiddenMenu});
}

}  // namespace zrq
