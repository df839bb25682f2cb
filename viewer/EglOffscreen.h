// Drawing without a display: OpenGL contexts on Mesa's surfaceless EGL platform.
#pragma once

#include <thread>

namespace plotvane {

// Hands the toolkit our EGL context functions for its offscreen renderer. Must be called
// before the toolkit is initialised. The display is opened when the first canvas is made; when
// it cannot be opened, no canvas can be made and pictures fail.
void InstallEglOffscreen();

// Asks the toolkit once for the largest offscreen picture it can draw. A process that also draws
// in windows must do this before its first window context: asked later, the toolkit takes our
// canvas for one of its own window-system canvases and reads it as such.
void MeasureOffscreenLimits();

// Opening the display loads the software renderer, a good part of a picture's time. This opens
// it on a thread of its own while the caller does other work (reads the world), and waits for
// it to finish when it goes out of scope, so that the thread never outlives the picture.
class EglDisplayOpening {
  public:
    EglDisplayOpening();
    ~EglDisplayOpening();
    EglDisplayOpening(const EglDisplayOpening&) = delete;
    EglDisplayOpening& operator=(const EglDisplayOpening&) = delete;

  private:
    std::thread worker_;
};

}  // namespace plotvane
