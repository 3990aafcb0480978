#pragma once

#include "zrq/core/hidden_menu/access_gate_window.h"
#include "zrq/core/hidden_menu/extension.h"
#include "zrq/logic/hidden_menu/hidden_information.h"

namespace engine {
class ScrollRect;
}  // namespace engine

namespace zrq {

/// The operator menu: build information, a few controls, and whatever the modules add. It takes some frames to build.
class HiddenInformation::HiddenWindow : public CodeWindow {
public:
    static constexpr float rightScrollOffset = 25;
    static constexpr float singleControllLineHeight = 70;

    explicit HiddenWindow(std::string backToScene) : HiddenWindow(std::move(backToScene), CreateSimpleCanvas()) {}
    HiddenWindow(std::string backToScene, Node& parent);

    static void OpenRateAppURL();
    static void ToggleTestHelper(ChangeToggle& toggle, bool isOn);
    void CloseWindow();

private:
    using Extension = HiddenMenuExtensionAttribute;

    static Routine Build(Ref<HiddenWindow> window);

    // The steps of building, one a frame.

    void CreateMainContainer();
    void FindExtensions();
    void CreateBuildInfo();
    void CreateControlLines();
    void CreateControlBlocks();

    /// Gives the number of rows.
    int AddUtilityRows(Node& lines);
    void ShowProgress(float right);
    /// Calls `call` with the method of each extension of that kind, and counts those that came through.
    template <class Method>
    int CallExtensions(HiddenMenuExtension type, auto call) const;

    std::string backToSceneName;
    float safeAreaTopOffset;
    float contentHeight = 0;
    Ref<Node> mainContentTran;
    Ref<Node> loadProgressRect;
    Ref<engine::ScrollRect> mainScrollRect;
    std::vector<Extension> extensions;
};

}  // namespace zrq
