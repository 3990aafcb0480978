/*
 * Adds two component types and one hidden-menu entry to the registry it is given, and keeps no
 * state of its own.
 */
#include "zrq/audio/register_audio.h"

#include "engine/assets/registry.h"
#include "zrq/audio/audio_controller_base.h"
#include "zrq/audio/audio_controls.h"
#include "zrq/core/hidden_menu/extension.h"

namespace zrq {

void RegisterAudioCore(engine::Registry& registry) {
    registry.Add<AudioToggle>();
    // Registered under an explicit name, which stays the same if the C++ class is renamed.
    registry.AddAs<ButtonClickSound>("ZRQ.ButtonClickSound");
    registry.AddExtension(HiddenMenuExtensionAttribute{HiddenMenuExtension::Utility,
                                                       "AudioControllerBase.AddMuteMusicToHiddenMenu",
                                                       &AudioControllerBase::AddMuteMusicToHiddenMenu});
}

}  // namespace zrq
