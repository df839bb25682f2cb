#include "viewer/CoinRuntime.h"

#include <Inventor/SoDB.h>
#include <Inventor/errors/SoDebugError.h>
#include <Inventor/errors/SoReadError.h>

#include <cstdlib>
#include <mutex>

#include "viewer/EglOffscreen.h"

namespace plotvane {
namespace {

std::string g_readErrors;

// Keeps the first error of a read: the later ones only trace it up through the enclosing nodes.
void CollectReadError(const SoError* error, void*) {
    if (!g_readErrors.empty()) {
        return;
    }
    std::string text = error->getDebugString().getString();
    const std::string::size_type colon = text.find(": ");
    if (colon != std::string::npos && text.compare(0, colon, "Coin read error") == 0) {
        text.erase(0, colon + 2);
    }
    for (std::string::size_type at; (at = text.find("\n\t")) != std::string::npos;) {
        text.replace(at, 2, "; ");
    }
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) {
        text.pop_back();
    }
    g_readErrors = text;
}

// The toolkit's own warnings (for example about the missing window-system context of a picture
// drawn without a display) mean nothing to our users.
void DropDebugMessage(const SoError*, void*) {}

}  // namespace

void EnsureCoin() {
    static std::once_flag once;
    std::call_once(once, [] {
        const ToolkitGuard guard(ToolkitLock());
        // The toolkit opens these libraries by their unversioned development names unless told
        // otherwise; the runtime packages only ship the versioned ones.
        setenv("COIN_FREETYPE2_LIBNAME", "libfreetype.so.6", 0);
        setenv("COIN_FONTCONFIG_LIBNAME", "libfontconfig.so.1", 0);
        setenv("COIN_GLU_LIBNAME", "libGLU.so.1", 0);
        // No automatic render caches: a world's Background (every chart has one) spoils the
        // cache of the group around it at each camera move, so the toolkit would compile the
        // whole world into a new display list on every frame - twice the work of drawing it.
        setenv("COIN_AUTO_CACHING", "0", 0);
        InstallEglOffscreen();
        SoDB::init();
        SoReadError::setHandlerCallback(CollectReadError, nullptr);
        SoDebugError::setHandlerCallback(DropDebugMessage, nullptr);
    });
}

std::recursive_mutex& ToolkitLock() {
    static std::recursive_mutex lock;
    return lock;
}

std::string TakeReadErrors() {
    std::string errors;
    errors.swap(g_readErrors);
    return errors;
}

}  // namespace plotvane
