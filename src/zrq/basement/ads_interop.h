#pragma once

#include "zrq/basement/safe_event.h"

namespace zrq {

/// Where the framework and the ads front meet without depending on each other.
class AdsInterop {
public:
    static bool isFullscreenAdVisible();
    /// Raises the event even if nothing changes: a false also says that an advertisement failed to show.
    static void SetFullscreenAdVisible(bool visible);
    static SafeEvent<Action<bool>>& OnFullscreenAdVisibilityChanged();

    /// Whether advertisements are to be silent, as the game is.
    static bool muteSounds();
    static void SetMuteSounds(bool mute);
    static SafeEvent<Action<bool>>& OnMuteSoundsChanged();
};

}  // namespace zrq
