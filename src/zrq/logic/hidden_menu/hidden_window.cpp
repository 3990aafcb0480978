/*
 * Builds the operator menu in steps spread over frames, so that a progress bar can show meanwhile.
 * The constructor starts the `Build` routine, which runs the steps in a fixed order: the container
 * first, then the search for extensions, then the parts that call them. `contentHeight` is the
 * running total that ties the parts together: each part is placed at its current value and then
 * raises it. Extensions are reached through `CallExtensions`, where the failure of one does not
 * stop the rest.
 */
#include "zrq/logic/hidden_menu/hidden_window.h"

#include <fmt/format.h>

#include "engine/assets/registry.h"
#include "engine/engine.h"
#include "engine/scene/scene_manager.h"
#include "engine/system/application.h"
#include "engine/system/preferences.h"
#include "engine/system/screen.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "zrq/basement/coroutine_handler.h"
#include "zrq/basement/utils.h"
#include "zrq/core/const_settings.h"
#include "zrq/logic/hidden_menu/test_helper.h"

namespace zrq {

using namespace engine;
using HiddenWindow = HiddenInformation::HiddenWindow;
using TestHelper = HiddenInformation::TestHelper;

namespace {

constexpr float InfoLineHeight = 30;

Node& Paint(Node& node, Color color) {
    node.AddComponent<Image>()->SetColor(color);
    return node;
}

Ref<TestHelper> FindTestHelper() {
    return ServiceContainer::gameObject().GetComponent<TestHelper>();
}

// Ends in a line break, so that text appended by an extension starts on its own line.
std::string DescribeBuild() {
    const DeviceProfile& device = Device::Profile();
    return fmt::format("{}: <b>{}</b>\n{}: <b>{}</b> Prototype: <b>{}</b>\nCore: {}x{}hz {} RAM: {} GPU: {}\n",
                       Application::Identifier(), Application::Version(), Application::EngineName(),
                       Application::EngineVersion(), ConstSettings::version, device.ProcessorCount,
                       device.ProcessorMegahertz, device.OperatingSystem, device.MemoryMegabytes,
                       device.GraphicsMemoryMegabytes);
}

}  // namespace

// `Method` must be the alternative that extensions of this `type` hold. `std::get` throws on a
// mismatch, and as it runs inside `Try`, that counts as a failure of that one extension.
template <class Method>
int HiddenWindow::CallExtensions(HiddenMenuExtension type, auto call) const {
    int succeeded = 0;
    for (const Extension& extension : extensions) {
        if (extension.type == type) {
            succeeded +=
                Utils::Try("Hidden menu attach " + EnumName(type) + " extension failed. Target: " + extension.target,
                           [&] { call(std::get<Method>(extension.method)); });
        }
    }
    return succeeded;
}

HiddenWindow::HiddenWindow(std::string backToScene, Node& parent)
    : CodeWindow("HiddenMenu", parent),
      backToSceneName(std::move(backToScene)),
      safeAreaTopOffset(parent.Size().y * Screen::SafeArea().Min.y / Screen::Size().y) {
    MarkOpened();
    CoroutineHandler::Start(Build(this));
}

void HiddenWindow::OpenRateAppURL() {
    Application::OpenUrl(ConstSettings::GetApplicationMarketURL());
}

// The overlay sits on the service container's object, not in this window. Looking for it first
// keeps a repeated "on" from adding a second one.
void HiddenWindow::ToggleTestHelper(ChangeToggle&, bool isOn) {
    if (!isOn) {
        Destroy(FindTestHelper());
    } else if (!FindTestHelper()) {
        ServiceContainer::AddComponent<TestHelper>();
    }
}

// Extensions are notified before the load of the former scene is requested.
void HiddenWindow::CloseWindow() {
    CallExtensions<Extension::Notify>(HiddenMenuExtension::OnClosed, [](auto notify) { notify(); });
    SceneManager::Load(backToSceneName);
}

Routine HiddenWindow::Build(Ref<HiddenWindow> window) {
    // The order matters: the container creates the nodes that later steps fill, and `extensions`
    // stays empty until `FindExtensions` has run.
    static constexpr std::array steps{&HiddenWindow::CreateMainContainer, &HiddenWindow::FindExtensions,
                                      &HiddenWindow::CreateBuildInfo, &HiddenWindow::CreateControlLines,
                                      &HiddenWindow::CreateControlBlocks};
    for (const auto step : steps) {
        co_await NextFrame();
        // The window may have gone during the wait, so the reference is tested after each
        // resumption, before the step touches it.
        if (!window) {
            co_return;
        }
        ((*window).*step)();
        // Resized after every step, so the scroll range matches what has been built so far. The
        // width leaves `rightScrollOffset` free for the scrollbar.
        window->mainContentTran->SetSizeDelta({-rightScrollOffset, window->contentHeight});
    }
}

void HiddenWindow::CreateMainContainer() {
    Paint(*baseObject, {0, 0.208f, 0.208f});
    mainContentTran = AddRectView(*baseObject, 1000);
    mainContentTran->SetAnchoredPosition({-rightScrollOffset / 2, 0});
    Node& view = *mainContentTran->Parent();
    const Rect safe = Screen::SafeArea();
    // Anchors are fractions of the width: a safe area from 100 to 1900 on a screen 2000 wide gives
    // 0.05 and 0.95. The height is not narrowed.
    view.SetAnchors({safe.Min.x / Screen::Size().x, 0}, {safe.Max.x / Screen::Size().x, 1});
    view.SetOffsets({}, {});

    Node& track = AddObject("Scroll", view, {{{1, 0}, {1, 1}}, {}, {rightScrollOffset, 0}, {1, 0.5f}});
    const auto scrollbar = Paint(track, {1, 1, 1, 0.7f}).AddComponent<Scrollbar>();
    scrollbar->Direction = SlideDirection::BottomToTop;
    scrollbar->HandleRect = Paint(AddObject("Handle", track, {}), {0.63f, 1, 0.63f});
    mainScrollRect = view.GetComponent<ScrollRect>();
    mainScrollRect->VerticalScrollbar = scrollbar;
    mainScrollRect->AutoHideScrollbars = true;

    Node& loading = Paint(AddObject("Loading", *baseObject, {}), {0.6f, 0.6f, 0.6f, 0.7f});
    loadProgressRect = Paint(AddObject("Progress", loading, {.SizeDelta{0, 70}}), {0.3f, 1, 0.3f});
    ShowProgress(0.2f);
    contentHeight = safeAreaTopOffset + 5;
}

void HiddenWindow::FindExtensions() {
    extensions = Engine::Types().Extensions<Extension>();
    // Highest priority first. The sort is stable, so extensions of equal priority keep the
    // registry's order.
    std::ranges::stable_sort(extensions, std::greater(), &Extension::priority);
    ShowProgress(0.4f);
}

void HiddenWindow::CreateBuildInfo() {
    std::string info = DescribeBuild();
    CallExtensions<Extension::AppendInfo>(HiddenMenuExtension::BuildInfo, [&](auto append) { append(info); });
    // A final line break would count as one more, empty line in the height below.
    if (info.ends_with('\n')) {
        info.pop_back();
    }
    // Lines are one more than the breaks between them: the three lines of `DescribeBuild` alone
    // hold two breaks and give 3 * 30 = 90.
    const float height = InfoLineHeight * static_cast<float>(std::ranges::count(info, '\n') + 1);
    Text& text = AddText(info, *mainContentTran, height, contentHeight);
    text.SetColor(Color::White());
    text.OutlineWidth = 1;
    text.Alignment = TextAnchor::UpperCenter;
    text.FontSize = InfoLineHeight;
    contentHeight += height;
    ShowProgress(0.5f);
}

void HiddenWindow::CreateControlLines() {
    Node& lines = AddVertical(*mainContentTran);
    Node& row = AddHorizontal(lines);
    AddButton(row, "Rate app", &OpenRateAppURL);
    AddToggle(row, "Test Helper", static_cast<bool>(FindTestHelper()), &ToggleTestHelper);
    AddButton(row, "Clear data", &Preferences::DeleteAll);
    AddButton(row, "Close", {this, &HiddenWindow::CloseWindow});

    // Counts the lines to size the block: 1 for the row above, the utility rows, one per listener,
    // and one per `GUILine` extension that succeeded. With two utility rows and one listener that
    // is 4 lines, or 280. A listener that adds more or fewer than one line makes the height wrong.
    int count = 1 + AddUtilityRows(lines);
    count += onCreateGUI().Count();
    onCreateGUI().Invoke(lines);
    count += CallExtensions<Extension::AddControl>(HiddenMenuExtension::GUILine, [&](auto add) { add(lines); });

    const float height = singleControllLineHeight * static_cast<float>(count);
    // Hung from the top at the old `contentHeight`, which is why the total grows only afterwards.
    lines.SetPlacement({{0, 1}, {1, 1}, {0, 1}, {0, -contentHeight}, {0, height}});
    contentHeight += height;
    ShowProgress(0.7f);
}

// Opens a row when there is none yet or the last is full, so no empty row appears without
// utilities. Nine extensions with one control each take two rows in landscape, 7 + 2, and three in
// portrait, 4 + 4 + 1.
int HiddenWindow::AddUtilityRows(Node& lines) {
    const int controlsInRow = Screen::Width() > Screen::Height() ? 7 : 4;
    int rows = 0;
    Ref<Node> row;
    CallExtensions<Extension::AddControl>(HiddenMenuExtension::Utility, [&](auto add) {
        if (!row || row->ChildCount() >= controlsInRow) {
            row = AddHorizontal(lines);
            ++rows;
        }
        add(*row);
    });
    return rows;
}

void HiddenWindow::CreateControlBlocks() {
    // Each block gets the height at which it starts and returns the height at which it ends. If
    // one throws, the assignment does not happen and the next starts at the same height.
    CallExtensions<Extension::AddBlock>(HiddenMenuExtension::GUIBlock,
                                        [&](auto add) { contentHeight = add(*mainContentTran, contentHeight); });
    // The parent is the loading cover, and the bar goes with it, so `ShowProgress` must not be
    // called after this step.
    Destroy(loadProgressRect->Parent());
}

void HiddenWindow::ShowProgress(float right) {
    // The bar runs from a tenth of the width to `right`, a fraction of the whole width rather than
    // of the bar.
    loadProgressRect->SetAnchors({0.1f, 0.5f}, {right, 0.5f});
}

}  // namespace zrq
