// Drawing without a display: OpenGL contexts on Mesa's surfaceless EGL platform.
#pragma once

namespace plotvane {

// Hands the toolkit our EGL context functions for its offscreen renderer. Must be called
// before the toolkit is initialised. Returns false when no EGL display could be opened; the
// toolkit then keeps its own offscreen path.
bool InstallEglOffscreen();

}  // namespace plotvane
