/*
 * Assembles interface elements from nodes and components. The `Add` methods build on `AddObject`,
 * which makes a child of the given parent, either 100 by 100 or laid out by a `Place`, and then
 * add images, texts or layouts to it. An empty `Place` fills the parent, which is how button
 * labels and a window's root get their size. For a toggle, a `ChangeToggle` on the same node
 * redraws the flag at each change and passes the change on.
 */
#include "zrq/core/canvas_constructor.h"

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout.h"
#include "engine/ui/mask.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/text/font.h"

namespace zrq {

using namespace engine;

namespace {

// Turns components of 0 to 255 into 0 to 1; an alpha of 175 becomes about 0.69.
constexpr Color Bytes(float r, float g, float b, float a = 255) {
    return Color{r, g, b, a} * (1 / 255.f);
}

CanvasConstructor::Place AcrossTop(float height, float positionY) {
    // Both anchors lie on the parent's top edge and span its width, so a width delta of 0 means as
    // wide as the parent. The pivot is at the top too: height 30 and position 40 reach from 40 to
    // 70 below that edge.
    return {{{0, 1}, {1, 1}}, {0, -positionY}, {0, height}, {0.5f, 1}};
}

Image& AddImage(Node& node, Color color) {
    Image& image = *node.AddComponent<Image>();
    image.SetColor(color);
    return image;
}

Node& MakeRow(Node& node) {
    const auto row = node.AddComponent<HorizontalLayoutGroup>();
    row->Spacing = 10;
    row->Padding = Vec2(5);
    return node;
}

}  // namespace

void CanvasConstructor::ChangeToggle::OnChange(bool isOn) {
    // The flag fills one half of the toggle: the left, 0 to 0.5, when on, and the right, 0.5 to 1,
    // when off.
    const float left = isOn ? 0 : 0.5f;
    background->GetNode().SetAnchors({left, 0}, {left + 0.5f, 1});
    background->SetColor(isOn ? Bytes(150, 220, 160) : Bytes(215, 160, 160));
    // Comes last, so listeners find the flag already redrawn.
    OnChangeEvent(*this, isOn);
}

CanvasConstructor::CanvasConstructor(std::string name, Node& canvas)
    : baseObject(AddObject(std::move(name), canvas, {})) {}

std::shared_ptr<Font> CanvasConstructor::defaultFont() {
    return Font::BuiltIn();
}

Canvas& CanvasConstructor::CreateCanvas(std::string name, RenderMode mode) {
    const auto node = Node::Create(std::move(name));
    Canvas& canvas = *node->AddComponent<Canvas>();
    canvas.SetMode(mode);
    node->AddComponent<CanvasScaler>();
    return canvas;
}

Node& CanvasConstructor::CreateSimpleCanvas() {
    Canvas& canvas = CreateCanvas("SimpleCanvas", RenderMode::Overlay);
    canvas.SetOrder(-500);
    canvas.GetComponent<CanvasScaler>()->SetReferenceResolution({700, 700});
    return canvas.GetNode();
}

Node& CanvasConstructor::AddObject(std::string name, Node& parent) {
    Node& node = *Node::Create(std::move(name), parent);
    node.SetSizeDelta({100, 100});
    return node;
}

Node& CanvasConstructor::AddObject(std::string name, Node& parent, const Place& place) {
    Node& node = *Node::Create(std::move(name), parent);
    // `SetPlacement` takes the pivot before the position, while `Place` holds it last.
    node.SetPlacement({place.Anchors.Min, place.Anchors.Max, place.Pivot, place.Position, place.SizeDelta});
    return node;
}

Node& CanvasConstructor::AddHorizontal(Node& parent) {
    return MakeRow(AddObject("Horizontal", parent));
}

Node& CanvasConstructor::AddHorizontal(Node& parent, float height, float positionY) {
    return MakeRow(AddObject("Horizontal", parent, AcrossTop(height, positionY)));
}

Node& CanvasConstructor::AddVertical(Node& parent) {
    return AddObject("Vertical", parent).AddComponent<VerticalLayoutGroup>()->GetNode();
}

Text& CanvasConstructor::AddText(Node& parent, const Place& place) {
    Text& text = *AddObject("Text", parent, place).AddComponent<Text>();
    text.Font = defaultFont();
    text.BestFit = true;
    text.SetColor(Color::Black());
    text.Alignment = TextAnchor::MiddleCenter;
    return text;
}

Text& CanvasConstructor::AddText(Node& parent, Vec2 anchorMin, Vec2 anchorMax, float height) {
    // The width follows the anchors. With both anchors at the same height in the parent, `height`
    // is the text's full height; otherwise it is added to the span between them.
    return AddText(parent, {.Anchors{anchorMin, anchorMax}, .SizeDelta{0, height}});
}

Text& CanvasConstructor::AddText(const std::string& label, Node& parent, float height, float positionY) {
    Text& text = AddText(parent, AcrossTop(height, positionY));
    text.SetText(label);
    return text;
}

Button& CanvasConstructor::AddButton(Node& parent, const std::string& label, Action<> onClick) {
    Node& node = AddObject("Button", parent);
    AddImage(node, Bytes(255, 255, 255, 175));
    Button& button = *node.AddComponent<Button>();
    button.OnClick += std::move(onClick);
    AddText(node, {}).SetText(label);
    return button;
}

Toggle& CanvasConstructor::AddToggle(Node& parent, const std::string& label, bool isOn,
                                     Action<ChangeToggle&, bool> onChange) {
    Node& node = AddObject("Toggle", parent);
    AddImage(node, {0.8f, 0.8f, 0.8f});
    Toggle& toggle = *node.AddComponent<Toggle>();
    // The toggle shows no state by itself; `OnChange` moves and colours the flag instead.
    toggle.Transition = Transition::None;

    ChangeToggle& flag = *node.AddComponent<ChangeToggle>();
    flag.toggle = toggle;
    // The flag is added before the label so that the label is drawn over it.
    flag.background = AddImage(AddObject("Flag", node, {}), Color::White());
    flag.label = AddText(node, {});
    flag.label->SetText(label);

    toggle.TargetGraphic = flag.background;
    // `SetOn` comes before the subscription, so it can't reach `OnChange`. The direct call then
    // draws the first state, even if `SetOn` changed nothing, and needs `background` to be set by
    // now. The caller's listener joins only after that, so it hears later changes alone.
    toggle.SetOn(isOn);
    toggle.OnValueChanged += {&flag, &ChangeToggle::OnChange};
    flag.OnChange(isOn);
    flag.OnChangeEvent += std::move(onChange);
    return toggle;
}

Node& CanvasConstructor::AddRectView(Node& parent, float contentHeight) {
    Node& view = AddObject("RectView", parent);
    view.SetPivot({0.5f, 1});
    AddImage(view, {0.8f, 0.8f, 0.8f, 0.3f});
    view.AddComponent<Mask>();

    const auto scroll = view.AddComponent<ScrollRect>();
    scroll->Horizontal = false;
    scroll->Viewport = view;
    // The content takes the view's width and a fixed height, and starts at the view's top edge.
    scroll->Content = AddObject("Content", view, AcrossTop(contentHeight, 0));
    return *scroll->Content;
}

InputField& CanvasConstructor::AddInputField(Node& parent) {
    Node& node = AddObject("InputField", parent);
    AddImage(node, Color::White());
    Text& text = AddText(node, {});
    // Typed markup shows as plain characters instead of styling the field.
    text.RichText = false;
    InputField& field = *node.AddComponent<InputField>();
    field.TextComponent = text;
    field.Transition = Transition::None;
    return field;
}

}  // namespace zrq
