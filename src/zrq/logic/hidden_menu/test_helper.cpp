/*
 * Draws the testers' overlay anew each frame and collects errors from the log while it is enabled.
 * `LateUpdate` refreshes the figures about once a second, then either shows the error log or
 * handles dragging and draws the controls. The controls take their place and font size from
 * `mainBtnRect`, so moving that rectangle moves them along. Opening the error log switches
 * pointers off, and closing it, also by way of `OnDisable`, restores them.
 */
#include "zrq/logic/hidden_menu/test_helper.h"

#include <fmt/format.h>

#include "engine/input/input.h"
#include "engine/scene/scene_manager.h"
#include "engine/system/screen.h"
#include "engine/timing/time.h"
#include "zrq/basement/ads_interop.h"
#include "zrq/basement/utf8.h"
#include "zrq/logic/audio_bridge.h"

namespace zrq {

using namespace engine;
using TestHelper = HiddenInformation::TestHelper;

namespace {

constexpr int TraceLines = 3;
constexpr std::size_t CharactersInLine = 55;
constexpr float LineHeightPerFontSize = 1.25f;

// Below 15 is red, from 15 to 49 orange, and from 50 on the text stays uncoloured.
std::string DescribeFrameRate(int fps) {
    const std::string text = " FPS: " + std::to_string(fps);
    return fps < 50 ? fmt::format("<color={}>{}</color>", fps < 15 ? "red" : "orange", text) : text;
}

}  // namespace

void TestHelper::OnEnable() {
    const Vec2 screen = Screen::Size();
    // Sized by the longer and the shorter side, so the button is equally large in both
    // orientations: 124.8 by 64.8 on 1920 x 1080. Enabling again undoes a drag.
    mainBtnRect = {0.01f * screen.x, 0.5f * screen.y, 0.065f * std::max(screen.x, screen.y),
                   0.06f * std::min(screen.x, screen.y)};
    systemInfoRect = {5, 0, screen.x / 2, screen.y / 2};
    Log::MessageReceived() += {this, &TestHelper::OnLogMessage};
    AdsInterop::OnFullscreenAdVisibilityChanged() += {this, &TestHelper::OnFullscreenAd};
}

void TestHelper::OnDisable() {
    Log::MessageReceived() -= {this, &TestHelper::OnLogMessage};
    AdsInterop::OnFullscreenAdVisibilityChanged() -= {this, &TestHelper::OnFullscreenAd};
    CloseErrorsLog();
}

void TestHelper::LateUpdate() {
    // Real time keeps the refresh going when the slider sets the time scale to 0.
    if (Time::RealNow() >= nextUpdateTime) {
        nextUpdateTime = Time::RealNow() + 1;
        UpdateInfo();
    }
    if (openErrorsLog) {
        DrawErrorsLog();
    } else {
        // Dragging comes first, so the controls are drawn at the button's new place in the same
        // frame.
        DragButton();
        DrawControls();
    }
}

void TestHelper::OnLogMessage(const LogMessage& message) {
    if (message.Type == LogType::Warning || message.Type == LogType::Log) {
        return;
    }
    ++errorsCount;
    AppendError("-- " + message.Text);
    std::istringstream trace(message.Trace);
    int taken = 0;
    // Takes the first three lines of the trace that are not empty; empty ones do not use up the
    // limit.
    for (std::string line; taken < TraceLines && std::getline(trace, line);) {
        if (!line.empty()) {
            AppendError(" > " + line);
            ++taken;
        }
    }
    errorsList += '\n';
}

void TestHelper::AppendError(const std::string& line) {
    errorsList += line + '\n';
    // Whole division: a line of 54 characters adds nothing, one of 120 adds 2.
    additionalLine += static_cast<int>(Utf8::Length(line) / CharactersInLine);
}

void TestHelper::DragButton() {
    if (Input::Touches().empty()) {
        return;
    }
    const Touch& touch = Input::Touches().front();
    // Touches count y from the bottom and the GUI from the top, hence the flip.
    const Vec2 finger{touch.Position.x, Screen::Size().y - touch.Position.y};
    if (touch.Began) {
        drag = mainBtnRect.OnScreen().Contains(touch.Position);
        // Keeping this offset stops the button from jumping to the finger. With the button at (20,
        // 540) and the finger at (50, 560) it is (30, 20); a move to (100, 600) puts the button at
        // (70, 580).
        startTouch = finger - Vec2(mainBtnRect.X, mainBtnRect.Y);
    } else if (drag) {
        mainBtnRect.X = finger.x - startTouch.x;
        mainBtnRect.Y = finger.y - startTouch.y;
    }
    drag = drag && !touch.Ended;
}

void TestHelper::UpdateInfo() {
    // Taken from the last frame alone, not averaged. The lower bound avoids a division by zero and
    // caps the figure near 10000.
    lastFPS = static_cast<int>(1 / std::max(Time::RealDelta(), 1e-4f));
    // The frame rate above is needed even when closed, as the button shows it; this text is not.
    if (open) {
        const Scene scene = SceneManager::Active();
        const auto seconds = static_cast<int>(Time::RealNow());
        totalSystemInfo = fmt::format("Scene: <b>{}</b> : {} sec\nInter count {}\nTime: {:02}:{:02}{}", scene.Name,
                                      static_cast<int>(Time::Now() - scene.LoadTime), interShownCount, seconds / 60,
                                      seconds % 60, DescribeFrameRate(lastFPS));
    }
}

void TestHelper::DrawControls() {
    if (Gui::Button(mainBtnRect, open ? "Hide" : std::to_string(lastFPS), FontSize())) {
        open = !open;
    }
    if (open) {
        Gui::Label(systemInfoRect, totalSystemInfo, FontSize());
        DrawTimeScale();
    }
    const auto [x, y, width, height] = mainBtnRect;
    if (errorsCount > 0 &&
        Gui::Button({x, y + height + 3, 2 * width, height}, "ERRORS: " + std::to_string(errorsCount), FontSize())) {
        OpenErrorsLog();
    }
}

void TestHelper::DrawTimeScale() {
    GuiRect area{mainBtnRect.X + 1.1f * mainBtnRect.Width, mainBtnRect.Y, 3 * mainBtnRect.Width, mainBtnRect.Height};
    // The slider works in half steps: 0 to 6 stands for a scale of 0 to 3, and a choice of 3.7 is
    // floored to 3 and sets 1.5.
    const float shown = 2 * Time::Scale();
    if (const float chosen = Gui::Slider(area, shown, 0, 6); chosen != shown) {
        Time::SetScale(std::floor(chosen) * 0.5f);
        // Audio starts to follow the time scale at the first change made here, and the request is
        // not repeated.
        if (std::exchange(firstChange, false)) {
            AudioCoreBridge::ChangeHandleTimeScaleForAudio(true);
        }
    }
    area.Y -= area.Height;
    Gui::Label(area, fmt::format("<b>Scale x{}</b>", Time::Scale()), FontSize());
}

void TestHelper::DrawErrorsLog() {
    const Vec2 screen = Screen::Size();
    scrollPosition = Gui::ScrollText({5, 0, screen.x - 15, screen.y}, errorContent, FontSize(), scrollPosition);
    if (Gui::Tapped({5, 0, errorContentRect.Width - 20, errorContentRect.Height})) {
        CloseErrorsLog();
    }
}

void TestHelper::OpenErrorsLog() {
    openErrorsLog = true;
    // A copy, so errors that arrive while the log is open do not change the text that
    // `errorContentRect` was measured for.
    errorContent = errorsList;
    const auto lines = static_cast<float>(std::ranges::count(errorContent, '\n') + additionalLine);
    errorContentRect = {0, 0, 0.95f * Screen::Size().x, lines * FontSize() * LineHeightPerFontSize};
    // As far down as possible, since the newest errors are at the end.
    scrollPosition = std::numeric_limits<float>::max();
    // Remembered so that closing does not switch on pointers that were already off.
    pointersWereEnabled = Pointers::IsEnabled();
    Pointers::SetEnabled(false);
}

void TestHelper::CloseErrorsLog() {
    // The exchange makes a second call do nothing, so `OnDisable` may call this whether or not the
    // log is open.
    if (std::exchange(openErrorsLog, false) && pointersWereEnabled) {
        Pointers::SetEnabled(true);
    }
}

}  // namespace zrq
