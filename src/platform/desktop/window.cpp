/*
 * Opens an SDL window with an OpenGL ES 2 context and carries out the desktop's side of the game:
 * links, clipboard, size and screen saver. The constructor goes from hints to video, context
 * attributes, window and context, and a failure on the way goes through Fail, which releases what
 * exists and throws. Two units are in use: pixels for drawing, and points for the mouse and for
 * SDL's window size.
 */
#include "platform/desktop/window.h"

#include <SDL.h>
#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

#include <glm/common.hpp>
#include <stdexcept>

#include "engine/system/log.h"

namespace platform {
namespace {

constexpr int UsualRefreshRate = 60;

/// Without a display SDL settles for a driver that shows nothing, and the game would run unseen.
bool FellBackToNoDisplay() {
    // The driver's name is null until SDL_Init has succeeded, so this may only be called after
    // that. A driver named by the hint, or by the environment variable behind it, counts as
    // wanted.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

}  // namespace

Window::Window(const std::string& title, glm::ivec2 size) {
#ifdef __SANITIZE_ADDRESS__
    // Holds until the constructor ends, so the leak checker ignores what is allocated on this
    // thread meanwhile.
    const __lsan::ScopedDisabler systemLibrariesKeepWhatTheyAllocate;
#endif
    // Otherwise SDL would also report each touch as a mouse event, and the same finger would be
    // queued twice, once as finger 0.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front also reaches the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // SDL keeps the screen saver off by default; here that is left to KeepScreenAwake.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Through EGL a missing driver is an error to report; the window system's own way ends the process.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    if (!SDL_getenv("XDG_RUNTIME_DIR")) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");  // Wayland can't work without it, and would complain.
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || FellBackToNoDisplay()) {
        Fail("There is no display to open a window on.");
    }
    // These attributes shape the window as well as the context, so they must be set before either
    // is made.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);  // The default asks for 2.1, which doesn't exist.
    // The stencil's 8 bits are where the renderer counts nested masks. Depth isn't needed, as
    // things are drawn in order.
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_LoadLibrary(nullptr);  // For good: a driver that is unloaded leaves its memory behind.
    m_Window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    // Without a window there is no context either, so one check covers both. The message copies
    // SDL's error before Fail shuts SDL down.
    m_Context = m_Window ? SDL_GL_CreateContext(m_Window) : nullptr;
    if (!m_Context) {
        Fail(std::string("OpenGL ES 2 is not available: ") + SDL_GetError());
    }
    // A request that the driver may refuse; the sleep in RunFrames limits the rate in that case.
    SDL_GL_SetSwapInterval(1);
}

Window::~Window() {
    Close();
}

void Window::Fail(const std::string& problem) {
    // The destructor doesn't run for an object whose constructor throws, so the cleaning up is
    // done here.
    Close();
    throw std::runtime_error(problem);
}

void Window::Close() {
    // The context goes before its window, and both before SDL itself. The null checks let a
    // half-built window be closed.
    if (m_Context) {
        SDL_GL_DeleteContext(m_Context);
    }
    if (m_Window) {
        SDL_DestroyWindow(m_Window);
    }
    SDL_Quit();
}

void Window::OpenUrl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) {
        engine::Log::Warning("Can't open " + url + ": " + SDL_GetError());
    }
}

void Window::SetClipboard(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0) {
        engine::Log::Warning(std::string("Can't set the clipboard: ") + SDL_GetError());
    }
}

void Window::ResizeWindow(glm::ivec2 size) {
    // `size` is in pixels and SDL wants points: with 800 points shown as 1600 pixels, a width of
    // 1280 becomes 640. Multiplying first keeps the whole-number division from losing the ratio.
    size = glm::max(size * PointSize() / PixelSize(), 1);
    SDL_SetWindowSize(m_Window, size.x, size.y);
}

void Window::KeepScreenAwake(bool awake) {
    awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

glm::ivec2 Window::PixelSize() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(m_Window, &size.x, &size.y);
    // Never 0, because ResizeWindow divides by this, and by the same rule mouse positions can be
    // divided by PointSize.
    return glm::max(size, 1);
}

glm::ivec2 Window::PointSize() const {
    glm::ivec2 size;
    SDL_GetWindowSize(m_Window, &size.x, &size.y);
    return glm::max(size, 1);
}

int Window::RefreshRate() const {
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(m_Window), &mode);
    // SDL gives 0 for an unknown rate, and the mode stays zeroed if the call fails. FrameLimit
    // divides by the result, so it must be positive.
    return mode.refresh_rate > 0 ? mode.refresh_rate : UsualRefreshRate;
}

void Window::Present() {
    SDL_GL_SwapWindow(m_Window);
}

}  // namespace platform
