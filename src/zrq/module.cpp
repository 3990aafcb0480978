/*
 * Fills one registry with the framework by handing it to five registration functions in turn:
 * base, UI, audio core, notifications and services.
 */
#include "zrq/module.h"

#include "zrq/audio/register_audio.h"
#include "zrq/logic/register_base.h"
#include "zrq/logic/register_services.h"
#include "zrq/logic/register_ui.h"
#include "zrq/notifications/register_notifications.h"

namespace zrq {

void RegisterFramework(engine::Registry& registry) {
    RegisterBase(registry);
    RegisterUi(registry);
    RegisterAudioCore(registry);
    RegisterNotifications(registry);
    RegisterServices(registry);
}

}  // namespace zrq
