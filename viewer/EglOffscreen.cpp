/*
 * Gives the toolkit's offscreen renderer four callbacks that create, make current, restore and
 * destroy OpenGL contexts with pbuffer surfaces, all on one EGL display opened on Mesa's
 * surfaceless platform. The display and its single config are process-wide (g_display, g_config)
 * and opened at most once through DisplayOpen. That lets EglDisplayOpening start the slow opening
 * on a worker thread before the toolkit first asks for a canvas. MakeCurrent saves whatever was
 * current on the calling thread into the canvas, and ReinstatePrevious reads those saved fields,
 * so it expects MakeCurrent on the same canvas to have run first.
 */
#include "viewer/EglOffscreen.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <Inventor/C/glue/gl.h>

#include <mutex>
#include <new>

#ifndef EGL_PLATFORM_SURFACELESS_MESA
// Defined here when the included EGL headers lack the name, so the platform can still be requested
// by value.
#define EGL_PLATFORM_SURFACELESS_MESA 0x31DD
#endif

namespace plotvane {
namespace {

// The object the toolkit receives as void* from CreateCanvas and passes back to the other
// callbacks; it owns its context and surface, which DestroyCanvas frees.
struct EglCanvas {
    EGLDisplay display = EGL_NO_DISPLAY;
    EGLContext context = EGL_NO_CONTEXT;
    EGLSurface surface = EGL_NO_SURFACE;
    // What was current before MakeCurrent, restored by ReinstatePrevious.
    EGLDisplay previousDisplay = EGL_NO_DISPLAY;
    EGLContext previousContext = EGL_NO_CONTEXT;
    EGLSurface previousDraw = EGL_NO_SURFACE;
    EGLSurface previousRead = EGL_NO_SURFACE;
};

// Stays EGL_NO_DISPLAY unless OpenDisplay fully succeeded, since it is assigned only as that
// function's last step; DisplayOpen tests exactly this.
EGLDisplay g_display = EGL_NO_DISPLAY;
EGLConfig g_config = nullptr;
std::once_flag g_displayOnce;

// Its return value is dropped by DisplayOpen, so every failure path must leave g_display
// untouched.
bool OpenDisplay() {
    auto getPlatformDisplay = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(
        eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (getPlatformDisplay == nullptr) {
        return false;
    }
    EGLDisplay display =
        getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (display == EGL_NO_DISPLAY || eglInitialize(display, nullptr, nullptr) != EGL_TRUE) {
        return false;
    }
    // A pbuffer-capable desktop OpenGL config with 8 bits per colour channel and a 24-bit depth
    // buffer; only the first match is kept.
    const EGLint attributes[] = {EGL_SURFACE_TYPE,
                                 EGL_PBUFFER_BIT,
                                 EGL_RENDERABLE_TYPE,
                                 EGL_OPENGL_BIT,
                                 EGL_RED_SIZE,
                                 8,
                                 EGL_GREEN_SIZE,
                                 8,
                                 EGL_BLUE_SIZE,
                                 8,
                                 EGL_ALPHA_SIZE,
                                 8,
                                 EGL_DEPTH_SIZE,
                                 24,
                                 EGL_NONE};
    EGLint count = 0;
    // A count of zero means no config matched; terminating the display leaves nothing initialised
    // after a failed attempt.
    if (eglChooseConfig(display, attributes, &g_config, 1, &count) != EGL_TRUE || count < 1) {
        eglTerminate(display);
        return false;
    }
    g_display = display;
    return true;
}

// Opens the display on first use; a second caller waits for the first to finish.
bool DisplayOpen() {
    // A failed opening is not retried: call_once counts a normal return as done, so every later
    // call just returns false.
    std::call_once(g_displayOnce, [] { OpenDisplay(); });
    return g_display != EGL_NO_DISPLAY;
}

void* CreateCanvas(unsigned int width, unsigned int height) {
    // The bound API is per thread, so it is bound again before each context is created.
    if (!DisplayOpen() || eglBindAPI(EGL_OPENGL_API) != EGL_TRUE) {
        return nullptr;
    }
    // nothrow so an allocation failure becomes a null canvas for the toolkit instead of an
    // exception crossing its C callback.
    auto* canvas = new (std::nothrow) EglCanvas;
    if (canvas == nullptr) {
        return nullptr;
    }
    canvas->display = g_display;
    // No profile attributes: Mesa then gives a compatibility context, which the toolkit needs.
    canvas->context = eglCreateContext(g_display, g_config, EGL_NO_CONTEXT, nullptr);
    const EGLint size[] = {EGL_WIDTH, static_cast<EGLint>(width), EGL_HEIGHT,
                           static_cast<EGLint>(height), EGL_NONE};
    canvas->surface = eglCreatePbufferSurface(g_display, g_config, size);
    // Either object may have failed alone; whichever was created is destroyed so a failed canvas
    // leaks nothing.
    if (canvas->context == EGL_NO_CONTEXT || canvas->surface == EGL_NO_SURFACE) {
        if (canvas->context != EGL_NO_CONTEXT) {
            eglDestroyContext(g_display, canvas->context);
        }
        if (canvas->surface != EGL_NO_SURFACE) {
            eglDestroySurface(g_display, canvas->surface);
        }
        delete canvas;
        return nullptr;
    }
    return canvas;
}

// Records this thread's current display, context and both surfaces before switching, overwriting
// what a previous MakeCurrent saved.
SbBool MakeCurrent(void* data) {
    auto* canvas = static_cast<EglCanvas*>(data);
    canvas->previousDisplay = eglGetCurrentDisplay();
    canvas->previousContext = eglGetCurrentContext();
    canvas->previousDraw = eglGetCurrentSurface(EGL_DRAW);
    canvas->previousRead = eglGetCurrentSurface(EGL_READ);
    eglBindAPI(EGL_OPENGL_API);
    return eglMakeCurrent(canvas->display, canvas->surface, canvas->surface, canvas->context) ==
                   EGL_TRUE
               ? TRUE
               : FALSE;
}

// With no previous context (or display) the thread is simply left with nothing current.
void ReinstatePrevious(void* data) {
    auto* canvas = static_cast<EglCanvas*>(data);
    if (canvas->previousContext != EGL_NO_CONTEXT && canvas->previousDisplay != EGL_NO_DISPLAY) {
        eglMakeCurrent(canvas->previousDisplay, canvas->previousDraw, canvas->previousRead,
                       canvas->previousContext);
    } else {
        eglMakeCurrent(canvas->display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    }
}

void DestroyCanvas(void* data) {
    auto* canvas = static_cast<EglCanvas*>(data);
    // Released first when current on this thread, so the context and surface are not left bound
    // while being destroyed.
    if (eglGetCurrentContext() == canvas->context) {
        eglMakeCurrent(canvas->display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    }
    eglDestroySurface(canvas->display, canvas->surface);
    eglDestroyContext(canvas->display, canvas->context);
    delete canvas;
}

// Positional initialisation: the order must match the toolkit's callback struct (create, make
// current, reinstate, destroy).
cc_glglue_offscreen_cb_functions g_functions = {CreateCanvas, MakeCurrent, ReinstatePrevious,
                                                DestroyCanvas};

}  // namespace

void InstallEglOffscreen() {
    cc_glglue_context_set_offscreen_cb_functions(&g_functions);
}

void MeasureOffscreenLimits() {
    static std::once_flag once;
    std::call_once(once, [] {
        unsigned int width = 0;
        unsigned int height = 0;
        // The sizes are discarded; only the toolkit's first query matters, and the once_flag keeps
        // it to one call per process.
        cc_glglue_context_max_dimensions(&width, &height);
    });
}

// Because DisplayOpen goes through call_once, a CreateCanvas on another thread meanwhile waits for
// this same opening rather than starting a second.
EglDisplayOpening::EglDisplayOpening() : worker_([] { DisplayOpen(); }) {}

EglDisplayOpening::~EglDisplayOpening() {
    worker_.join();
}

}  // namespace plotvane
