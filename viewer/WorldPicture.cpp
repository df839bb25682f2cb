/*
 * Draws a VRML world into an image without a window and can save it as a PNG file.
 * RenderWorldPicture loads the world, binds the requested viewpoint and hides the requested
 * series, and returns at the first step that fails with a matching PictureStatus and detail. Only
 * when every step succeeds does it call RenderScene, which draws with the toolkit's offscreen
 * renderer under the toolkit lock and copies the pixels into a QImage. WriteWorldPicture adds the
 * file step on top of that result.
 */
#include "viewer/WorldPicture.h"

#include <Inventor/SbViewportRegion.h>
#include <Inventor/SoOffscreenRenderer.h>
#include <Inventor/nodes/SoSeparator.h>

#include <QSaveFile>
#include <QString>

#include <cstring>

#include "viewer/CoinRuntime.h"
#include "viewer/EglOffscreen.h"
#include "viewer/WorldScene.h"
#include "viewer/WorldScript.h"

namespace plotvane {

namespace {
// Also keeps each side within the short that SbViewportRegion takes.
constexpr int kMaxPictureSide = 16384;
// Light compression: chart pictures are mostly flat colour, so the files stay small while writing
// takes half the time of the default.
constexpr int kPngQuality = 80;
}  // namespace

QImage RenderScene(WorldScene& scene, int width, int height) {
    // Zero, negative or oversized sides yield a null image, which RenderWorldPicture reports as
    // RenderFailed.
    if (width < 1 || height < 1 || width > kMaxPictureSide || height > kMaxPictureSide) {
        return {};
    }
    // Held until the copy ends, since the buffer belongs to the renderer and is read after render
    // returns.
    const ToolkitGuard guard(ToolkitLock());
    const SbViewportRegion region(static_cast<short>(width), static_cast<short>(height));
    scene.UpdateClippingPlanes(region);
    SoOffscreenRenderer renderer(region);
    // Three bytes per pixel, matching Format_RGB888 and rowBytes; a width of 1024 gives 3072 bytes
    // per row.
    renderer.setComponents(SoOffscreenRenderer::RGB);
    renderer.setBackgroundColor(SbColor(0, 0, 0));
    if (!renderer.render(scene.Root())) {
        return {};
    }
    const unsigned char* buffer = renderer.getBuffer();
    if (buffer == nullptr) {
        return {};
    }
    // The renderer's rows run from the bottom up.
    QImage image(width, height, QImage::Format_RGB888);
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 3;
    // Row by row because QImage pads scanlines to 4 bytes; renderer row y goes to image line
    // height-1-y, so row 0 (the bottom) becomes the last line.
    for (int y = 0; y < height; ++y) {
        std::memcpy(image.scanLine(height - 1 - y), buffer + rowBytes * static_cast<std::size_t>(y),
                    rowBytes);
    }
    return image;
}

PictureResult RenderWorldPicture(const PictureRequest& request) {
    PictureResult result;
    WorldScene scene;
    // Created before Load so the display opens while the world is read; its destructor waits for
    // the thread on every return path.
    const EglDisplayOpening opening;
    if (!scene.Load(request.worldPath)) {
        result.status = PictureStatus::WorldUnreadable;
        result.detail = scene.LastError();
        return result;
    }
    if (!request.viewpoint.empty() && !scene.BindViewpoint(request.viewpoint)) {
        result.status = PictureStatus::NoSuchViewpoint;
        result.detail = request.viewpoint;
        return result;
    }
    for (int series : request.hiddenSeries) {
        // Series 3 is looked up as "ShapeSwitch3"; whichChoice is set to 0, and a failed send ends
        // the request as NoSuchSeries.
        const WorldNode node(NodeRef(scene.FindNode("ShapeSwitch" + std::to_string(series))));
        if (!node.FindInput("whichChoice").Send(0)) {
            result.status = PictureStatus::NoSuchSeries;
            result.detail = std::to_string(series);
            return result;
        }
    }
    result.image = RenderScene(scene, request.width, request.height);
    if (result.image.isNull()) {
        result.status = PictureStatus::RenderFailed;
    }
    return result;
}

PictureResult WriteWorldPicture(const PictureRequest& request, const std::string& outputPath) {
    PictureResult result = RenderWorldPicture(request);
    if (result.status != PictureStatus::Ok) {
        return result;
    }
    // QSaveFile writes to a temporary file that commit puts in place, so a failure at any step
    // leaves no partial PNG.
    QSaveFile file(QString::fromStdString(outputPath));
    if (!file.open(QIODevice::WriteOnly) || !result.image.save(&file, "PNG", kPngQuality) ||
        !file.commit()) {
        result.status = PictureStatus::WriteFailed;
        result.detail = file.errorString().toStdString();
    }
    return result;
}

}  // namespace plotvane
