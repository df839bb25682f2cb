// Pictures of a chart window as it shows now, drawn afresh rather than read from the screen: the
// view by the viewer at the resolution asked for, the window's other parts by their widgets. A
// covered or partly hidden window gives its own picture all the same.
#pragma once

#include <QImage>
#include <QRect>
#include <QSize>

namespace plotvane {

class frmDocument;
class WorldView;

// The inside of `window` (tool bar, view and legend panel) or the part `area` of it, in the
// window's logical pixels, drawn at `scale` picture pixels per logical pixel. The picture keeps
// `scale` as its device pixel ratio.
QImage DrawChartWindow(frmDocument& window, double scale, const QRect& area = {});

// The view alone as its camera sees it now, `size` pixels. A null image when the viewer cannot
// draw one.
QImage DrawView(WorldView& view, QSize size);

}  // namespace plotvane
