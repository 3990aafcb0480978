#pragma once

#include "zrq/core/canvas_constructor.h"

namespace zrq {

/// A window that is made in code, on a canvas of its own, and lives as long as that.
class CodeWindow : public CanvasConstructor, public engine::Object {
public:
    /// Holds a window on its node.
    class Keeper : public Component {
    public:
        void OnDestroy() override { Window->Expire(); }

        std::unique_ptr<CodeWindow> Window;

        BOOST_DESCRIBE_CLASS(Keeper, (Component), (), (), ())
    };

    /// Makes a window from its constructor's arguments.
    template <class T, class... Args>
    static Ref<T> Open(Args&&... args) {
        auto window = std::make_unique<T>(std::forward<Args>(args)...);
        const Ref<T> opened = window.get();
        opened->baseObject->template AddComponent<Keeper>()->Window = std::move(window);
        return opened;
    }

protected:
    using CanvasConstructor::CanvasConstructor;
};

/// Asks for an access code. A wrong one does nothing.
class AccessGateWindow : public CodeWindow {
public:
    AccessGateWindow(std::string code, Action<const std::string&> onSuccess, std::string sceneOnCancel,
                     bool destroyOnSuccess);

    /// Checks what has been typed.
    void CheckValidPassword();
    void CheckValidPassword(const std::string& text);
    /// Loads the cancel scene, or closes the window if there is none.
    void CancelGate();
    void LoadFirstScene() { CancelGate(); }
    void DestroyWindow();

    engine::Event<const std::string&> OnSuccess;  ///< With the cancel scene's name.

private:
    std::string targetValue;
    std::string returnToSceneOnCancel;
    bool destroyWindowOnSuccses;
    Ref<engine::InputField> passwordInput;
};

}  // namespace zrq
