/*
 * Makes an OpenGL ES 3 context current on the calling thread with no window, through EGL's
 * surfaceless platform. Each step of the constructor needs the one before it, and the first that
 * fails throws. `Parts` is complete before they start, so its destructor also undoes a start that
 * stopped halfway. As there is no surface, framebuffer 0 is undefined, and `Graphics::Draw` turns
 * to a target of its own.
 */
#include <stdexcept>

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>

#include "engine/render/graphics.h"

namespace engine {

struct HeadlessContext::Parts {
    ~Parts() {
        if (display == EGL_NO_DISPLAY) return;
        // A context that is still current would merely be marked for destruction, so it is
        // released first.
        eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        if (context != EGL_NO_CONTEXT) eglDestroyContext(display, context);
        eglTerminate(display);
        eglReleaseThread();
    }

    EGLDisplay display = EGL_NO_DISPLAY;
    EGLContext context = EGL_NO_CONTEXT;
};

HeadlessContext::HeadlessContext() : parts(std::make_unique<Parts>()) {
    const auto require = [](bool done, const char* step) {
        if (done) return;
        throw std::runtime_error(fmt::format(
            "Cannot draw without a display: EGL failed to {} (error {:#x})", step, eglGetError()));
    };
    parts->display =
        eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    require(eglInitialize(parts->display, nullptr, nullptr), "start");
    require(eglBindAPI(EGL_OPENGL_ES_API), "offer OpenGL ES");
    const EGLint attributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    parts->context =
        eglCreateContext(parts->display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes);
    require(parts->context != EGL_NO_CONTEXT, "create an OpenGL ES 3.0 context");
    require(eglMakeCurrent(parts->display, EGL_NO_SURFACE, EGL_NO_SURFACE, parts->context),
            "use its context");
}

HeadlessContext::~HeadlessContext() = default;

}  // namespace engine
