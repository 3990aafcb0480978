#pragma once

#include "zrq/basement/safe_event.h"

namespace zrq {

/// The framework's pause: game time and sound stand still.
class PauseManager {
public:
    /// The start routine: from now on the pause follows the application's, unless the game has set it.
    static void StaticAwake();

    static void SetPause(bool pause) { SetPause(pause, true); }
    static void TogglePause() { SetPause(!IsPaused()); }
    static bool IsPaused();
    static SafeEvent<Action<bool>>& OnPause();

private:
    static void SetPause(bool pause, bool save_state);
    static void FollowApplication(bool paused);
    static Routine UpdateTimeScale();
};

}  // namespace zrq
