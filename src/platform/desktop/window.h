#pragma once

#include <string>

#include "engine/system/host.h"
#include "platform/gl/gl_renderer.h"

struct SDL_Window;

namespace platform {

/// The game's resizable window, with its drawing context and the desktop around it.
class Window final : public GlContext, public engine::Host {
public:
    /// Throws if there is no display or no OpenGL ES 2.
    Window(const std::string& title, glm::ivec2 size);
    ~Window() override;

    void MakeCurrent() override {}
    bool HasScreen() const override { return true; }

    void OpenUrl(const std::string& url) override;
    void SetClipboard(const std::string& text) override;
    void ResizeWindow(glm::ivec2 size) override;
    void KeepScreenAwake(bool awake) override;

    glm::ivec2 PixelSize() const;
    /// In the units of mouse events, which on a dense display are larger than pixels.
    glm::ivec2 PointSize() const;
    int RefreshRate() const;
    /// Shows what was drawn.
    void Present();

private:
    [[noreturn]] void Fail(const std::string& problem);
    void Close();

    SDL_Window* m_Window = nullptr;
    void* m_Context = nullptr;
};

}  // namespace platform
