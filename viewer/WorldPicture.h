// Pictures of worlds without a window or a display.
#pragma once

#include <QImage>

#include <string>
#include <vector>

namespace plotvane {

class WorldScene;

// Draws the scene from its current camera into an image of the given size in pixels. A null
// image when drawing is not possible (no OpenGL, absurd size).
QImage RenderScene(WorldScene& scene, int width, int height);

struct PictureRequest {
    std::string worldPath;
    std::string viewpoint;  // empty: the world's first viewpoint
    int width = 1024;
    int height = 768;
    std::vector<int> hiddenSeries;  // series numbers from 1, hidden through their switch
};

enum class PictureStatus {
    Ok,
    WorldUnreadable,
    NoSuchViewpoint,
    NoSuchSeries,
    RenderFailed,
    WriteFailed
};

struct PictureResult {
    PictureStatus status = PictureStatus::Ok;
    std::string detail;  // what failed, for the user
    QImage image;
};

// Loads the world, binds the viewpoint, hides the series and draws it.
PictureResult RenderWorldPicture(const PictureRequest& request);

// The same, written as a PNG file at `outputPath` (whole or not at all).
PictureResult WriteWorldPicture(const PictureRequest& request, const std::string& outputPath);

}  // namespace plotvane
