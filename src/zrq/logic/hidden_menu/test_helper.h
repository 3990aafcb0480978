#pragma once

#include "engine/system/log.h"
#include "engine/ui/gui.h"
#include "zrq/logic/hidden_menu/hidden_information.h"

namespace zrq {

/// The testers' overlay: the scene, the frame rate, a time-scale slider and the errors so far.
class HiddenInformation::TestHelper : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    engine::GuiRect mainBtnRect;  ///< The tester can drag it; the other controls follow.
    bool open = true;
    bool openErrorsLog = false;
    int errorsCount = 0;
    std::string totalSystemInfo;
    std::string errorContent;

private:
    void OnLogMessage(const engine::LogMessage& message);
    void OnFullscreenAd(bool visible) { interShownCount += visible; }
    void AppendError(const std::string& line);

    void DragButton();
    void UpdateInfo();
    void DrawControls();
    void DrawTimeScale();
    void DrawErrorsLog();
    void OpenErrorsLog();
    void CloseErrorsLog();
    float FontSize() const { return mainBtnRect.Height / 2; }

    engine::GuiRect systemInfoRect;
    engine::GuiRect errorContentRect;
    bool drag = false;
    bool firstChange = true;
    int additionalLine = 0;  ///< About how many more lines the errors take for being wrapped.
    int interShownCount = 0;
    int lastFPS = 0;
    double nextUpdateTime = 0;
    std::string errorsList;
    float scrollPosition = 0;
    Vec2 startTouch;  ///< From the button's corner to the finger that drags it.
    bool pointersWereEnabled = false;

    BOOST_DESCRIBE_CLASS(TestHelper, (Component), (open, openErrorsLog, errorsCount), (), ())
};

}  // namespace zrq
