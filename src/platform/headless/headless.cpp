/*
 * Gives the renderer an OpenGL ES 2 context with neither window nor surface, through EGL's
 * surfaceless platform. EGL isn't touched until the first MakeCurrent, which opens the display and
 * creates the context; later calls bind it again only if another context, or none, is current on
 * the calling thread.
 */
#include "platform/headless/headless.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <stdexcept>

#include "platform/gl/gl_renderer.h"

namespace platform {
namespace {

class SurfacelessContext final : public GlContext {
public:
    ~SurfacelessContext() override {
        // The display belongs to the whole process, and stays open for the next run.
        if (m_Context != EGL_NO_CONTEXT) {
            eglMakeCurrent(m_Display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
            eglDestroyContext(m_Display, m_Context);
        }
    }

    void MakeCurrent() override {
        if (m_Context == EGL_NO_CONTEXT) {
            Create();
        }
        if (eglGetCurrentContext() != m_Context) {
            eglMakeCurrent(m_Display, EGL_NO_SURFACE, EGL_NO_SURFACE, m_Context);
        }
    }

    bool HasScreen() const override { return false; }

private:
    void Create() {
        constexpr EGLint attributes[]{EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
        m_Display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        if (eglInitialize(m_Display, nullptr, nullptr) && eglBindAPI(EGL_OPENGL_ES_API)) {
            m_Context = eglCreateContext(m_Display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes);
        }
        // One check covers the display, the API and the context, since a failure in any of them
        // leaves m_Context unset. The next MakeCurrent then tries again.
        if (m_Context == EGL_NO_CONTEXT) {
            throw std::runtime_error("OpenGL ES 2 is not available without a display.");
        }
    }

    EGLDisplay m_Display = EGL_NO_DISPLAY;
    EGLContext m_Context = EGL_NO_CONTEXT;
};

}  // namespace

std::shared_ptr<engine::Renderer> MakeHeadlessRenderer() {
    return MakeGlRenderer(std::make_shared<SurfacelessContext>());
}

}  // namespace platform
