#pragma once

#include "zrq/core/key_listener.h"

namespace zrq {

/// The size of a store picture: the screen's size when held horizontally, and how many times larger it is captured.
struct ScreenResolution {
    int width = 0;
    int height = 0;
    int scale = 1;

    /// The picture's size, as "(2208x1242)".
    std::string ToString(bool isHorizontal) const;
    /// Gives the screen this size, unless `lock_aspects` and its shape is too far from `screenAspect`.
    bool SetScreen(float screenAspect, bool isHorizontal, bool lock_aspects) const;
};

/// A developer's tool that takes the pictures for the stores, into the data folder.
class ScreenShootTaker : public std::enable_shared_from_this<ScreenShootTaker> {
public:
    static constexpr const char* editorHotkeyPref = "ScreenShotDefaultKey";

    /// The keys work, and keep the taker, for the rest of the run. Neither does if `notResizedCapture` is `None`.
    static std::shared_ptr<ScreenShootTaker> Create(KeyCode resizedCapture, KeyCode notResizedCapture,
                                                    bool lockingAspects);

    /// The name's fourth letter is Cyrillic.
    void AddКesolution(ScreenResolution resolution) { resolutions.push_back(resolution); }
    /// One picture of the screen as it is.
    void TakeDefaultScreenShot(KeyCode key);
    /// A picture in each resolution, over the next frames.
    void TakeScreenShot(KeyCode key);

    /// An editor's choice of view; the running game has only one.
    static void SetScreenResolution(int /*index*/) {}
    static int GetResolutionIndex() { return 0; }

    std::vector<ScreenResolution> resolutions{{1280, 720, 1}, {1104, 621, 2}, {1366, 1024, 2}, {1344, 621, 2}};
    engine::Event<bool> OnScreenShutter;  ///< True before a series and false after it.
    bool lockingAspects = false;
    KeyCode resizedCaptureHotkey = KeyCode::None;
    KeyCode defaultCaptureHotkey = KeyCode::None;

private:
    ScreenShootTaker() = default;

    Routine CaptureAll();

    bool canGetShot = true;
};

}  // namespace zrq
