/*
 * Hotkeys become PNG files here: one key captures the screen as it stands, the other starts a
 * coroutine that goes through the list of resolutions. The coroutine resizes the screen, waits for
 * the end of a frame, captures and waits again, and puts the old size back after the last one. The
 * key handler clears `canGetShot` and the coroutine sets it again when it is done, so two series
 * can't overlap and resize the screen under each other.
 */
#include "zrq/core/utility/screen_shoot_taker.h"

#include <fmt/chrono.h>

#include "engine/graphics/graphics.h"
#include "engine/system/log.h"
#include "engine/system/screen.h"
#include "engine/timing/time.h"
#include "zrq/basement/coroutine_handler.h"

namespace zrq {

using namespace engine;

namespace {

constexpr float AspectTolerance = 0.1f;

std::string NameForNow() {
    return fmt::format("Sccreenshot_{:%H-%M-%S}", fmt::localtime(std::chrono::system_clock::to_time_t(Time::Date())));
}

glm::ivec2 Sides(const ScreenResolution& size, bool isHorizontal) {
    return isHorizontal ? glm::ivec2(size.width, size.height) : glm::ivec2(size.height, size.width);
}

/// A failure mustn't keep a series from giving the screen its size back.
bool Capture(const std::string& file, int scale) {
    return Utils::Try("ScreenShootTaker", [&] { Graphics::CaptureScreenshot(file, scale); });
}

}  // namespace

std::string ScreenResolution::ToString(bool isHorizontal) const {
    const glm::ivec2 sides = Sides(*this, isHorizontal) * scale;
    return fmt::format("({}x{})", sides.x, sides.y);
}

bool ScreenResolution::SetScreen(float screenAspect, bool isHorizontal, bool lock_aspects) const {
    const glm::ivec2 sides = Sides(*this, isHorizontal);
    const float aspect = static_cast<float>(sides.x) / static_cast<float>(sides.y);
    // With a `screenAspect` of 1.78, 1104 by 621 has the same shape and passes, while 1366 by 1024
    // comes to 1.33, is off by 0.45 and is refused.
    if (lock_aspects && std::abs(aspect - screenAspect) > AspectTolerance) {
        Log::Error(fmt::format("The current aspect ratio[{}] is too different from the required ({}x{})[{}]",
                               screenAspect, sides.x, sides.y, aspect));
        return false;
    }
    Screen::SetResolution(sides.x, sides.y);
    return true;
}

std::shared_ptr<ScreenShootTaker> ScreenShootTaker::Create(KeyCode resizedCapture, KeyCode notResizedCapture,
                                                           bool lockingAspects) {
    // The constructor is private, which rules out `std::make_shared`. A shared pointer must own
    // the taker all the same, or `shared_from_this` in `CaptureAll` would throw.
    const std::shared_ptr<ScreenShootTaker> taker(new ScreenShootTaker());
    taker->lockingAspects = lockingAspects;
    taker->resizedCaptureHotkey = resizedCapture;
    taker->defaultCaptureHotkey = notResizedCapture;
    if (notResizedCapture != KeyCode::None) {
        KeyListener::AddKey(resizedCapture, [taker](KeyCode key) { taker->TakeScreenShot(key); });
        KeyListener::AddKey(notResizedCapture, [taker](KeyCode key) { taker->TakeDefaultScreenShot(key); });
    }
    return taker;
}

void ScreenShootTaker::TakeDefaultScreenShot(KeyCode key) {
    if (key == defaultCaptureHotkey) {
        const std::string file = fmt::format("{}({}x{}).png", NameForNow(), Screen::Width(), Screen::Height());
        if (Capture(file, 1)) {
            Log::Info("Screen shot taken: " + file);
        }
    }
}

void ScreenShootTaker::TakeScreenShot(KeyCode key) {
    // The key is compared first, so that a different key doesn't use up the flag.
    if (key == resizedCaptureHotkey && std::exchange(canGetShot, false)) {
        CoroutineHandler::Start(CaptureAll());
    }
}

Routine ScreenShootTaker::CaptureAll() {
    // Keeps the taker alive across the waits, whoever else lets go of it.
    const auto self = shared_from_this();
    const std::string name = NameForNow();
    Log::Info("Screen shot taken: " + name);
    OnScreenShutter(true);
    const glm::ivec2 size = Screen::Size();
    const float aspect = Screen::Size().x / Screen::Size().y;
    const bool horizontal = aspect > 1;
    co_await EndOfFrame();

    // A copy, because `resolutions` is public and may grow during a wait, which could invalidate
    // the loop's iterators.
    const std::vector<ScreenResolution> series = resolutions;
    for (const ScreenResolution& resolution : series) {
        // A refused resolution gets no file and costs no frame.
        if (resolution.SetScreen(aspect, horizontal, lockingAspects)) {
            co_await EndOfFrame();
            Capture(name + resolution.ToString(horizontal) + ".png", resolution.scale);
            co_await EndOfFrame();
        }
    }
    Screen::SetResolution(size.x, size.y);
    OnScreenShutter(false);
    canGetShot = true;
}

}  // namespace zrq
