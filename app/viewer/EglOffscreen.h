// Drawing without a display: OpenGL contexts on Mesa's surfaceless EGL platform.
#pragma once

namespace plotvane {

// Hands the toolkit our EGL context functions for its offscreen renderer. Must be called
// before the toolkit is initialised. The display is opened in the background; when it cannot
// be opened, offscreen canvases cannot be made and pictures fail.
void InstallEglOffscreen();

}  // namespace plotvane
