/*
 * Holds two flags and an event for each in per-run state, so that one side can set a flag and the
 * other can read it or listen. Both setters store the value first, so the flag is already updated
 * when listeners run.
 */
#include "zrq/basement/ads_interop.h"

namespace zrq {
namespace {

struct State {
    bool fullscreenAdVisibleField = false;
    SafeEvent<Action<bool>> fullscreenAdVisibilityChanged;
    bool muteSoundsField = false;
    SafeEvent<Action<bool>> mutedSoundsChange;
};

}  // namespace

bool AdsInterop::isFullscreenAdVisible() {
    return RunState<State>().fullscreenAdVisibleField;
}

void AdsInterop::SetFullscreenAdVisible(bool visible) {
    RunState<State>().fullscreenAdVisibleField = visible;
    OnFullscreenAdVisibilityChanged().Invoke(visible);
}

SafeEvent<Action<bool>>& AdsInterop::OnFullscreenAdVisibilityChanged() {
    return RunState<State>().fullscreenAdVisibilityChanged;
}

bool AdsInterop::muteSounds() {
    return RunState<State>().muteSoundsField;
}

void AdsInterop::SetMuteSounds(bool mute) {
    // `exchange` returns the old value: setting true twice raises the event once.
    if (std::exchange(RunState<State>().muteSoundsField, mute) != mute) {
        OnMuteSoundsChanged().Invoke(mute);
    }
}

SafeEvent<Action<bool>>& AdsInterop::OnMuteSoundsChanged() {
    return RunState<State>().mutedSoundsChange;
}

}  // namespace zrq
