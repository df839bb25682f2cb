// Printing a chart window and copying its picture. Both draw the window afresh (the view through
// the viewer) instead of reading the screen, so a covered window gives its own picture and a
// print is as sharp as the paper allows.
#include <QApplication>
#include <QClipboard>
#include <QPainter>
#include <QPrinter>

#include <cmath>

#include "app/ChartPicture.h"
#include "app/ChartWindowGeometry.h"
#include "app/PrintLayout.h"
#include "app/frmDocument.h"
#include "app/frmPrinting.h"
#include "base/UserPrompt.h"
#include "viewer/WorldView.h"

namespace plotvane {

namespace pl = printlayout;

namespace {

int DevicePixels(int logical, double ratio) {
    return static_cast<int>(std::lround(logical * ratio));
}

}  // namespace

QImage frmDocument::ViewerAreaPicture() {
    return DrawChartWindow(*this, devicePixelRatioF(), viewer_->geometry());
}

void frmDocument::PasteMe() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    viewer_->setFocus();
    const QImage picture = ViewerAreaPicture();
    if (!picture.isNull()) {
        QApplication::clipboard()->setImage(picture);
    }
    QApplication::restoreOverrideCursor();
}

bool frmDocument::PaintPages(QPrinter& printer, int copies,
                             const std::function<void(int page)>& pageStarts) {
    // The window's outer size and its picture (the inside) in screen pixels.
    const double ratio = devicePixelRatioF();
    const QSize outer = FormSizeTwips() / chartgeometry::kTwipsPerPixel;
    const int dpi = printer.resolution();
    const QRect page = printer.pageLayout().fullRectPixels(dpi);
    const pl::PageLayout layout =
        pl::LayOutPage(page.width(), DevicePixels(outer.width(), ratio),
                       DevicePixels(outer.height(), ratio), DevicePixels(height(), ratio));
    const double scale = ratio * pl::PictureScale(layout, DevicePixels(width(), ratio), dpi);
    const QImage picture = DrawChartWindow(*this, scale);
    if (picture.isNull()) {
        return false;
    }
    // The rows the strips take, in the picture's own pixels.
    const QRectF rows(0, 0, picture.width(), layout.rowsPrinted * scale / ratio);
    const QRectF target(pl::kPictureLeft, pl::kPictureTop, layout.pictureWidth,
                        layout.printedHeight);
    const QRect caption(pl::kCaptionLeft, pl::kCaptionTop, page.width(), page.height());

    QPainter painter;
    if (!painter.begin(&printer)) {
        return false;
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (int copy = 1; copy <= copies; ++copy) {
        if (copy > 1 && !printer.newPage()) {
            painter.end();
            return false;
        }
        if (pageStarts) {
            pageStarts(copy);
        }
        painter.drawText(caption, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, windowTitle());
        painter.drawImage(target, picture, rows);
    }
    return painter.end() && printer.printerState() != QPrinter::Error;
}

bool frmDocument::PrintSelf(QPrinter& printer, int copies, UserPrompt& prompt) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    viewer_->setFocus();
    frmPrinting progress(window());
    const bool printed = PaintPages(printer, copies, [&progress](int page) {
        if (!progress.isVisible()) {
            progress.show();
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        }
        progress.SetCurPage(page);
    });
    progress.close();
    QApplication::restoreOverrideCursor();
    if (!printed) {
        prompt.Notify("Could not print");
    }
    return printed;
}

}  // namespace plotvane
