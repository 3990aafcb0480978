#pragma once

#include <string>

#include "zrq/prelude.h"

namespace engine {

class Button;
class Canvas;
class Font;
class Image;
class InputField;
class Text;
class Toggle;
enum class RenderMode;

}  // namespace engine

namespace zrq {

/// Builds plain interfaces in code. An instance is a window: a root stretched over a canvas.
class CanvasConstructor {
public:
    /// Slides and colours a toggle's flag.
    class ChangeToggle : public Component {
    public:
        void OnChange(bool isOn);

        Ref<engine::Image> background;
        Ref<engine::Text> label;
        Ref<engine::Toggle> toggle;
        engine::Event<ChangeToggle&, bool> OnChangeEvent;

        BOOST_DESCRIBE_CLASS(ChangeToggle, (Component), (background, label, toggle), (), ())
    };

    /// Where an element lies in its parent.
    struct Place {
        engine::Rect Anchors{{0, 0}, {1, 1}};
        Vec2 Position;
        Vec2 SizeDelta;
        Vec2 Pivot{0.5f};
    };

    CanvasConstructor(std::string name, Node& canvas);

    /// The engine's built-in one.
    static std::shared_ptr<engine::Font> defaultFont();

    static engine::Canvas& CreateCanvas(std::string name, engine::RenderMode mode);
    /// An overlay beneath the other overlays, laid out for 700 by 700.
    static Node& CreateSimpleCanvas();

    static Node& AddObject(std::string name, Node& parent);
    static Node& AddObject(std::string name, Node& parent, const Place& place);

    static Node& AddHorizontal(Node& parent);
    /// Across the parent, `positionY` below its top edge.
    static Node& AddHorizontal(Node& parent, float height, float positionY);
    static Node& AddVertical(Node& parent);

    static engine::Text& AddText(Node& parent, const Place& place);
    static engine::Text& AddText(Node& parent, Vec2 anchorMin, Vec2 anchorMax, float height);
    /// Across the parent, `positionY` below its top edge.
    static engine::Text& AddText(const std::string& label, Node& parent, float height, float positionY);

    static engine::Button& AddButton(Node& parent, const std::string& label, Action<> onClick);
    /// `onChange` isn't called for the first state.
    static engine::Toggle& AddToggle(Node& parent, const std::string& label, bool isOn,
                                     Action<ChangeToggle&, bool> onChange);
    /// A vertical scroll view. Gives its content; the view is the content's parent.
    static Node& AddRectView(Node& parent, float contentHeight);
    static engine::InputField& AddInputField(Node& parent);

    Ref<Node> baseObject;
};

}  // namespace zrq
