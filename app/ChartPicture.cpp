#include "app/ChartPicture.h"

#include <QOpenGLContext>
#include <QPainter>

#include <cmath>

#include "app/frmDocument.h"
#include "viewer/WorldPicture.h"
#include "viewer/WorldView.h"

namespace plotvane {

QImage DrawView(WorldView& view, QSize size) {
    view.WaitUntilLoaded();
    // The picture is drawn in a context of its own; the view's must not stay current meanwhile.
    if (QOpenGLContext* current = QOpenGLContext::currentContext()) {
        current->doneCurrent();
    }
    return RenderScene(view.Scene(), size.width(), size.height());
}

QImage DrawChartWindow(frmDocument& window, double scale, const QRect& area) {
    const QRect part = area.isEmpty() ? window.rect() : area;
    auto pixels = [scale](int logical) { return static_cast<int>(std::lround(logical * scale)); };
    QImage picture(pixels(part.width()), pixels(part.height()), QImage::Format_RGB32);
    if (picture.isNull()) {
        return {};
    }
    picture.setDevicePixelRatio(scale);
    picture.fill(window.palette().color(QPalette::Window));
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    window.render(&painter, QPoint(), QRegion(part), QWidget::DrawWindowBackground);

    // The parts in their stacking order, the view at the bottom: the legend panel lies over it.
    WorldView* viewer = window.Viewer();
    for (QObject* child : window.children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (widget == nullptr || widget->isWindow() || !widget->isVisibleTo(&window) ||
            !widget->geometry().intersects(part)) {
            continue;
        }
        const QPoint at = widget->pos() - part.topLeft();
        if (widget != viewer) {
            widget->render(&painter, at, QRegion(),
                           QWidget::DrawWindowBackground | QWidget::DrawChildren);
            continue;
        }
        const QSize size(pixels(viewer->width()), pixels(viewer->height()));
        QImage view = DrawView(*viewer, size);
        if (view.isNull()) {
            // No offscreen drawing here: what the view last drew, stretched.
            view = viewer->Picture().scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        }
        view.setDevicePixelRatio(scale);
        painter.drawImage(at, view);
    }
    return picture;
}

}  // namespace plotvane
