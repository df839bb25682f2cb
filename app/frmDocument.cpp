/*
 * Builds and lays out a chart window: a WorldView under a tool bar of view buttons, a series
 * selector with two arrow buttons, and a legend panel with a draggable left edge. Every position
 * is worked out in twips by the chartgeometry functions and turned into pixels with Px. Each
 * resize, slide or drag therefore ends in LayOutWindow. ReadWorldHeader fills the selector and the
 * legend from the world's comment block. Picking a series sends 1 or 0 to the "whichChoice" input
 * of each "ShapeSwitch<n>" node through the viewer's scripting. The constructor creates the
 * selector and legend before ClearSeriesLists, which needs both.
 */
#include "app/frmDocument.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QToolBar>
#include <QToolButton>

#include <cmath>
#include <fstream>

#include "app/ChartWindowGeometry.h"
#include "app/WorldHeader.h"
#include "base/ProgOptions.h"
#include "controls/ControlFactory.h"
#include "controls/legendlist/LegendList.h"
#include "viewer/WorldView.h"

namespace plotvane {

namespace cg = chartgeometry;

namespace {

// Rounds to the nearest pixel with lround, so Px and Twips are not exact inverses: Twips(Px(t))
// can be off from t by up to half a pixel's worth of twips.
int Px(int twips) {
    return static_cast<int>(std::lround(twips / double(cg::kTwipsPerPixel)));
}
// Exact multiplication, no rounding, so a pixel value taken back through Px returns unchanged.
int Twips(int pixels) {
    return pixels * cg::kTwipsPerPixel;
}

// Each field is rounded on its own, so the right edge can land one pixel away from Px(left +
// width).
QRect PxRect(const cg::Rect& r) {
    return {Px(r.left), Px(r.top), Px(r.width), Px(r.height)};
}

// Fixed width of the series selector. It is also passed to cg::LayOut, so the layout reserves
// exactly this much room for it.
constexpr int kSeriesListWidth = 2100;  // twips
// LayOutWindow starts from this size and shrinks by 2 down to kSmallestIconSize, trying 28, 26,
// 24, 22, 20 and 18.
constexpr int kIconSize = 28;           // logical pixels
constexpr int kSmallestIconSize = 18;

// Needs autoFillBackground on the splitter, set below, for the Window palette colour to be
// painted.
const QColor kSplitterColour(172, 236, 179);

}  // namespace

// The tool bar's lambdas read viewer_ only when they run, but the tab-order loops and
// ClearSeriesLists below use widgets that CreateToolBar and CreateLegendPanel must already have
// made.
frmDocument::frmDocument(ProgOptions& options, QWidget* parent)
    : QWidget(parent), options_(options) {
    setObjectName(QStringLiteral("frmDocument"));
    viewer_ = new WorldView(this);
    viewer_->setObjectName(QStringLiteral("WorldView"));
    viewer_->setAccessibleName(tr("Chart"));
    viewer_->setAccessibleDescription(
        tr("The chart. Drag to turn it, Shift+drag or the middle button to move it, the wheel "
           "to zoom; drag a series to slide it."));
    // A large world is read on a worker thread: the window keeps answering, under the busy
    // pointer, and a series picked meanwhile is shown once the world is there.
    viewer_->SetLoadInBackground(true);
    // Sets the busy cursor on this window only, not as an application override, so other chart
    // windows keep their normal pointer while this one loads.
    connect(viewer_, &WorldView::LoadingChanged, this, [this](bool loading) {
        if (loading) {
            setCursor(Qt::BusyCursor);
        } else {
            unsetCursor();
        }
    });
    // SeriesPicked looks the switch nodes up in the world just loaded, so re-sending the current
    // choice here applies a pick made during loading. SetWRLFile leaves the index at -1, so a
    // plain load sends nothing.
    connect(viewer_, &WorldView::WorldLoaded, this, [this] {
        if (comboSeries_->currentIndex() >= 0) {
            SeriesPicked(comboSeries_->currentIndex());
        }
    });
    CreateToolBar();
    CreateLegendPanel();
    // Starts at the designed size in pixels; inside a sub-window that frmMain fixes in size, this
    // is only the first guess.
    resize(Px(cg::kDesignedWidth), Px(cg::kDesignedHeight));
    // Tab goes along the view buttons, then the series list, the arrows and the chart.
    QWidget* previous = nullptr;
    // Separators and any action without a focusable button are skipped. Each button that remains
    // is chained after the previous one.
    for (QAction* action : toolbar_->actions()) {
        QWidget* button = toolbar_->widgetForAction(action);
        if (button == nullptr || button->focusPolicy() == Qt::NoFocus) {
            continue;
        }
        if (previous != nullptr) {
            setTabOrder(previous, button);
        }
        previous = button;
    }
    // Continues the chain from the last view button, or from nothing if no button took focus.
    for (QWidget* next :
         std::initializer_list<QWidget*>{comboSeries_, cmdSlideLeft_, cmdSlideRight_, viewer_}) {
        if (previous != nullptr) {
            setTabOrder(previous, next);
        }
        previous = next;
    }
    // Leaves "(all)" alone at index 0 with the selector disabled, until AddItemToCombo adds a
    // series.
    ClearSeriesLists();
}

frmDocument::~frmDocument() = default;

void frmDocument::CreateToolBar() {
    toolbar_ = new QToolBar(tr("Views"), this);
    toolbar_->setObjectName(QStringLiteral("Toolbar1"));
    toolbar_->setAccessibleName(tr("Views"));
    toolbar_->setIconSize(QSize(kIconSize, kIconSize));
    toolbar_->setMovable(false);
    // Numbers the icon file ":/icons/view<number>.png" and the Alt+digit shortcut, both counting
    // from 1 in ViewButtons() order.
    int number = 1;
    for (const ViewButton& button : ViewButtons()) {
        QAction* action = toolbar_->addAction(
            QIcon(QStringLiteral(":/icons/view%1.png").arg(number)), QString::fromUtf8(button.tag));
        action->setObjectName(QString::fromUtf8(button.key));
        action->setToolTip(QString::fromUtf8(button.toolTip));
        action->setData(QString::fromUtf8(button.tag));
        // Only the first nine buttons get Alt+1 to Alt+9. Key_0 + 10 is no longer a digit key.
        if (number <= 9) {
            action->setShortcut(QKeySequence(Qt::ALT | Qt::Key(Qt::Key_0 + number)));
            action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
            // With WidgetWithChildrenShortcut, adding the action to this window as well makes the
            // shortcut fire wherever focus is inside this chart window, and in no other chart
            // window.
            addAction(action);  // active wherever the focus is in this window
        }
        const QString tag = QString::fromUtf8(button.tag);
        // Tag is captured by value, so each button keeps its own viewpoint description after the
        // loop variable changes.
        connect(action, &QAction::triggered, this,
                [this, tag] { viewer_->SetCurrentViewpoint(tag); });
        // widgetForAction can return null. TabFocus puts the button in the keyboard chain the
        // constructor builds, without taking focus on a click.
        if (auto* widget = toolbar_->widgetForAction(action)) {
            widget->setAccessibleName(QString::fromUtf8(button.tag));
            widget->setAccessibleDescription(QString::fromUtf8(button.toolTip));
            widget->setFocusPolicy(Qt::TabFocus);
        }
        ++number;
    }
    // After the predefined views, the one every viewer has: the whole world, seen from where the
    // camera looks now.
    QAction* whole =
        toolbar_->addAction(QIcon(QStringLiteral(":/icons/viewall.png")), tr("Show whole chart"));
    whole->setObjectName(QStringLiteral("VIEWALL"));
    whole->setToolTip(tr("Show the whole chart, seen from the same direction (Home)"));
    connect(whole, &QAction::triggered, this, [this] { viewer_->ShowWholeWorld(); });
    if (auto* widget = toolbar_->widgetForAction(whole)) {
        widget->setAccessibleName(tr("Show whole chart"));
        widget->setAccessibleDescription(whole->toolTip());
        widget->setFocusPolicy(Qt::TabFocus);
    }
    toolbar_->addSeparator();
    QAction* close = toolbar_->addAction(QIcon(QStringLiteral(":/icons/close.png")), tr("Close"));
    close->setObjectName(QStringLiteral("CLOSE_WIN"));
    close->setData(QStringLiteral("CloseWin"));
    close->setToolTip(tr("Close this chart window"));
    // Inside a sub-window the frame itself is closed, so the frame leaves the workspace rather
    // than only this widget. Outside one, the widget closes itself.
    connect(close, &QAction::triggered, this, [this] {
        if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) {
            sub->close();
        } else {
            QWidget::close();
        }
    });
    if (auto* widget = toolbar_->widgetForAction(close)) {
        widget->setAccessibleName(tr("Close"));
        widget->setAccessibleDescription(close->toolTip());
        widget->setFocusPolicy(Qt::TabFocus);
    }
    // Not added to the tool bar: it is a direct child that LayOutWindow places beside the buttons
    // and raises above them.
    comboSeries_ = new QComboBox(this);
    comboSeries_->setObjectName(QStringLiteral("comboSeries"));
    comboSeries_->setAccessibleName(tr("Series shown"));
    comboSeries_->setAccessibleDescription(tr("Shows one series of the chart, or all of them"));
    comboSeries_->setToolTip(tr("Show one series or all of them"));
    comboSeries_->setFixedWidth(Px(kSeriesListWidth));
    // The placeholder shows only while the index is -1, which SetWRLFile sets.
    comboSeries_->setPlaceholderText(tr("(all)"));  // no choice yet: every series shows
    // activated fires only on the user's choice, not on setCurrentIndex. ClearSeriesLists and
    // SetWRLFile therefore never call SeriesPicked.
    connect(comboSeries_, &QComboBox::activated, this, &frmDocument::SeriesPicked);

    cmdSlideLeft_ = new QToolButton(this);
    cmdSlideLeft_->setObjectName(QStringLiteral("cmdSlideLeft"));
    cmdSlideLeft_->setText(QStringLiteral("<<"));
    cmdSlideLeft_->setToolTip(tr("Slide legend box left"));
    cmdSlideLeft_->setAccessibleName(tr("Slide legend box left"));
    cmdSlideRight_ = new QToolButton(this);
    cmdSlideRight_->setObjectName(QStringLiteral("cmdSlideRight"));
    cmdSlideRight_->setText(QStringLiteral(">>"));
    cmdSlideRight_->setToolTip(tr("Slide legend box right"));
    cmdSlideRight_->setAccessibleName(tr("Slide legend box right"));
    // Both arrows get the same fixed size, from the width of "<<" plus margins. LayOutWindow feeds
    // cmdSlideLeft_'s width into the layout as the width of either arrow.
    for (QToolButton* arrow : {cmdSlideLeft_, cmdSlideRight_}) {
        arrow->setAutoRaise(true);
        arrow->setFixedSize(arrow->fontMetrics().horizontalAdvance(QStringLiteral("<<")) + 14,
                            arrow->fontMetrics().height() + 4);
    }
    connect(cmdSlideLeft_, &QToolButton::clicked, this, [this] { SlideLegend(false); });
    connect(cmdSlideRight_, &QToolButton::clicked, this, [this] { SlideLegend(true); });
}

void frmDocument::CreateLegendPanel() {
    legendPanel_ = new QWidget(this);
    legendPanel_->setObjectName(QStringLiteral("legendPanel"));
    legendPanel_->setAccessibleName(tr("Legend panel"));
    legendPanel_->setAutoFillBackground(true);
    // The splitter is a child of the panel, so it moves with the panel during a drag; LayOutWindow
    // pins it to the panel's left edge.
    picSplitter_ = new QWidget(legendPanel_);
    picSplitter_->setObjectName(QStringLiteral("picSplitter"));
    picSplitter_->setAccessibleName(tr("Legend panel edge"));
    picSplitter_->setAccessibleDescription(tr("Drag to make the legend panel wider or narrower"));
    picSplitter_->setAutoFillBackground(true);
    QPalette palette = picSplitter_->palette();
    palette.setColor(QPalette::Window, kSplitterColour);
    picSplitter_->setPalette(palette);
    picSplitter_->setCursor(Qt::SizeHorCursor);
    // Routes the splitter's mouse presses, moves and releases to eventFilter, which carries out
    // the drag.
    picSplitter_->installEventFilter(this);
    // If the control cannot be created, or is not a LegendList, qobject_cast gives null and a
    // plain LegendList is made instead. legend_ is never null after this.
    legend_ = qobject_cast<LegendList*>(
        CreateControl(QString::fromUtf8(kLegendListProgId), legendPanel_));
    if (legend_ == nullptr) {
        legend_ = new LegendList(legendPanel_);
    }
    legend_->setObjectName(QStringLiteral("LegendList"));
    legend_->setAccessibleName(tr("Legend"));
    legend_->setAccessibleDescription(tr("The chart's title, axis headers and series colours"));
    // The control's own parts, as a screen reader announces them.
    const std::pair<const char*, QString> parts[] = {
        {"frameTitle", tr("Title and axis headers")},
        {"picSplitter", tr("Divider between headers and legend")},
        {"lstSeries", tr("Series")}};
    // Parts the control does not have are skipped, so a different legend control only loses these
    // names.
    for (const auto& [name, accessibleName] : parts) {
        if (auto* part = legend_->findChild<QWidget*>(QString::fromUtf8(name))) {
            part->setAccessibleName(accessibleName);
        }
    }
    // Names every child whose object name begins with "shpSeriesColor" at the moment the panel is
    // built.
    for (QWidget* swatch :
         legend_->findChildren<QWidget*>(QRegularExpression(QStringLiteral("^shpSeriesColor")))) {
        swatch->setAccessibleName(tr("Series colour"));
    }
}

QSize frmDocument::FormSizeTwips() const {
    // Inside a sub-window this measures the frame, caption included, because the layout rules are
    // written against the outer size. Otherwise it measures this widget.
    const QWidget* frame = qobject_cast<const QMdiSubWindow*>(parentWidget());
    const QSize size = frame != nullptr ? frame->size() : this->size();
    return {Twips(size.width()), Twips(size.height())};
}

QString frmDocument::WRLFile() const {
    return viewer_->WorldLocation();
}

void frmDocument::SetWRLFile(const QString& path) {
    // Index -1 shows the placeholder, and the WorldLoaded handler then sends no choice to the new
    // world.
    comboSeries_->setCurrentIndex(-1);
    // The same path goes through Reload, so asking again for the world already shown still reads
    // the file again.
    if (path != viewer_->WorldLocation()) {
        viewer_->SetWorldLocation(path);
    } else {
        viewer_->Reload();
    }
}

void frmDocument::ReadWorldHeader(const QString& worldPath) {
    // Clears first, so an unreadable file leaves "(all)" alone and an empty legend.
    ClearSeriesLists();
    std::ifstream world(worldPath.toStdString(), std::ios::binary);
    if (!world) {
        return;
    }
    // Passes the program's DisplayPowerWindow option on to the header reader.
    const WorldHeader header = plotvane::ReadWorldHeader(world, options_.DisplayPowerWindow());
    for (const std::string& name : header.series) {
        AddItemToCombo(QString::fromStdString(name));
    }
    // The series still go into the selector, but a hidden legend gets no entries, title or axis
    // headers.
    if (header.hideLegend) {
        HideLegendWindow();
        return;
    }
    for (const auto& entry : header.legend) {
        AddItemToLegend(QString::fromStdString(entry.name), entry.colour);
    }
    // Each header is optional; one missing keeps whatever text the legend already had.
    if (header.title) {
        SetChartTitle(QString::fromStdString(*header.title));
    }
    if (header.xHeader) {
        SetXHeader(QString::fromStdString(*header.xHeader));
    }
    if (header.yHeader) {
        SetYHeader(QString::fromStdString(*header.yHeader));
    }
    if (header.zHeader) {
        SetZHeader(QString::fromStdString(*header.zHeader));
    }
}

void frmDocument::SetChartTitle(const QString& text) {
    legend_->SetChartTitle(text);
}
void frmDocument::SetXHeader(const QString& text) {
    legend_->SetXHeader(text);
}
void frmDocument::SetYHeader(const QString& text) {
    legend_->SetYHeader(text);
}
void frmDocument::SetZHeader(const QString& text) {
    legend_->SetZHeader(text);
}

void frmDocument::ClearSeriesLists() {
    comboSeries_->clear();
    // "(all)" sits at index 0, so series n sits at index n, and SeriesPicked relies on that.
    comboSeries_->addItem(tr("(all)"));
    comboSeries_->setCurrentIndex(0);
    comboSeries_->setEnabled(false);
    legend_->Clear();
    // The caches are emptied so they match a selector holding only "(all)".
    switchNodes_.clear();
    switchInputs_.clear();
}

void frmDocument::AddItemToCombo(const QString& seriesName) {
    comboSeries_->addItem(seriesName);
    comboSeries_->setEnabled(true);
    // Keeps one cache slot per series, excluding "(all)". With three series the count is 4 and
    // both vectors hold 3. resize keeps existing entries.
    switchNodes_.resize(static_cast<std::size_t>(comboSeries_->count() - 1));
    switchInputs_.resize(switchNodes_.size());
}

void frmDocument::AddItemToLegend(const QString& seriesName, int colour) {
    legend_->AddSeries(seriesName, colour);
}

void frmDocument::HideLegendWindow() {
    // legendShown_ makes LayOutWindow put the selector at its "alone" height instead of its "with
    // legend" height.
    legendShown_ = false;
    legendPanel_->hide();
    cmdSlideLeft_->hide();
    cmdSlideRight_->hide();
    LayOutWindow();
}

void frmDocument::ShowLegendWindow() {
    legendShown_ = true;
    legendPanel_->show();
    cmdSlideLeft_->show();
    cmdSlideRight_->show();
    LayOutWindow();
}

void frmDocument::SeriesPicked(int position) {
    // The nodes are looked up afresh on every pick, so a reloaded world's nodes are used and stale
    // ones are overwritten.
    const WorldScript script = viewer_->Scripting();
    for (std::size_t i = 0; i < switchNodes_.size(); ++i) {
        const int series = static_cast<int>(i) + 1;
        switchNodes_[i] = script.FindNode("ShapeSwitch" + std::to_string(series));
        switchInputs_[i] = switchNodes_[i].FindInput("whichChoice");
        // Position 0, "(all)", sends 1 to every switch. Position k sends 1 only to ShapeSwitch<k>.
        // With three series and position 2, the switches get 0, 1, 0.
        switchInputs_[i].Send(position == 0 || position == series ? 1 : 0);
    }
}

void frmDocument::resizeEvent(QResizeEvent* event) {
    // Lets QWidget handle the event first, then places every part for the new size.
    QWidget::resizeEvent(event);
    LayOutWindow();
}

void frmDocument::LayOutWindow() {
    const QSize form = FormSizeTwips();
    // The legend widths are set on the first layout only; later layouts keep what slides and drags
    // left. The list starts 50 twips narrower than the panel.
    if (firstLayout_) {
        firstLayout_ = false;
        legendWidth_ = cg::kLegendInitialWidth;
        legendListWidth_ = cg::kLegendInitialWidth - 50;
    }
    // The tool bar is tall enough for the series selector with the arrows below it, and for the
    // selector alone centred 150 twips from its top.
    const int selectorStack = comboSeries_->sizeHint().height() + cmdSlideLeft_->height() + 3;
    const int toolbarHeight =
        std::max({toolbar_->sizeHint().height(), selectorStack,
                  comboSeries_->sizeHint().height() + 2 * Px(cg::kSeriesListTopAlone)});
    const int arrowWidthTwips = Twips(cmdSlideLeft_->width());
    const cg::Layout layout = cg::LayOut(form.width(), form.height(), Twips(toolbarHeight),
                                         legendWidth_, kSeriesListWidth, arrowWidthTwips);
    // The buttons end where the series selector begins; where they do not all fit, their
    // pictures get smaller before any button has to go into the tool bar's overflow menu.
    const int toolbarWidth = std::max(0, Px(layout.seriesListLeft) - 4);
    // Stops at the first size whose tool bar fits. If even 18 does not fit, 18 stays and the tool
    // bar's own overflow menu takes the rest.
    for (int icon = kIconSize; icon >= kSmallestIconSize; icon -= 2) {
        toolbar_->setIconSize(QSize(icon, icon));
        if (toolbar_->sizeHint().width() <= toolbarWidth) {
            break;
        }
    }
    toolbar_->setGeometry(0, 0, toolbarWidth, toolbarHeight);

    // The layout's viewer rectangle comes from the outer, framed size, so it is clipped to this
    // widget to keep it from overhanging.
    viewer_->setGeometry(PxRect(layout.viewer).intersected(rect()));

    const int comboTop = Px(legendShown_ ? cg::kSeriesListTopWithLegend : cg::kSeriesListTopAlone);
    comboSeries_->setGeometry(Px(layout.seriesListLeft), comboTop, Px(kSeriesListWidth),
                              comboSeries_->sizeHint().height());
    // bottom() is the selector's last pixel row, so the arrows start 2 px below it.
    const int arrowTop = comboSeries_->geometry().bottom() + 2;
    cmdSlideLeft_->move(Px(layout.slideLeftArrowLeft), arrowTop);
    cmdSlideRight_->move(Px(layout.slideRightArrowLeft), arrowTop);

    // While dragging, eventFilter owns the panel's position. A relayout mid-drag, such as from a
    // resize, would otherwise snap it back.
    if (!dragging_) {
        legendPanel_->setGeometry(PxRect(layout.legendPanel));
    }
    picSplitter_->setGeometry(0, 0, Px(cg::kSplitterWidth), legendPanel_->height());
    // The list sits right of the splitter at legendListWidth_, which can differ from the panel's
    // width.
    legend_->setGeometry(Px(cg::kSplitterWidth), 0, Px(legendListWidth_),
                         Px(layout.legendListHeight));
    // The panel is raised last, so it ends up on top of the viewer and of the selector and arrows
    // wherever they overlap.
    comboSeries_->raise();
    cmdSlideLeft_->raise();
    cmdSlideRight_->raise();
    legendPanel_->raise();
}

void frmDocument::SlideLegend(bool right) {
    const int form = FormSizeTwips().width();
    // Finds the panel's left edge from its width: with a form 9000 twips wide and a panel of 2500,
    // left is 6380. The cg functions move that edge one step and turn it into new widths.
    const int left = form - legendWidth_ - 120;
    const int moved = right ? cg::SlideLegendRight(left, form) : cg::SlideLegendLeft(left, form);
    const cg::LegendWidths widths = cg::WidthsAfterSlide(moved, form);
    SetLegendWidths(widths.panel, widths.list);
}

void frmDocument::SetLegendWidths(int panelTwips, std::optional<int> listTwips) {
    legendWidth_ = panelTwips;
    // An empty listTwips keeps the list's current width and changes only the panel's.
    if (listTwips) {
        legendListWidth_ = *listTwips;
    }
    LayOutWindow();
}

bool frmDocument::eventFilter(QObject* watched, QEvent* event) {
    if (watched != picSplitter_) {
        return QWidget::eventFilter(watched, event);
    }
    // Read once for this event; every position below is in twips.
    const int form = FormSizeTwips().width();
    switch (event->type()) {
        case QEvent::MouseButtonPress:
            // Only the left button starts a drag. Other buttons fall through to the default
            // handling.
            if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
                dragging_ = true;
                dragLeft_ = Twips(legendPanel_->x());
                // Widens the panel to the window's width, so that, moved left, it still reaches
                // the right edge. The list is hidden, so only the splitter and the background
                // travel.
                legendPanel_->resize(width(), legendPanel_->height());
                legend_->hide();
                return true;
            }
            break;
        case QEvent::MouseMove:
            if (dragging_) {
                // Positions are relative to the splitter, which sits at the panel's left edge. A
                // pointer 10 px left of the edge therefore gives Twips(-10), and the edge follows
                // the pointer.
                const int offset = Twips(qRound(static_cast<QMouseEvent*>(event)->position().x()));
                // Clamped to the range the geometry rules allow for this form width.
                dragLeft_ = cg::ClampLegendDrag(dragLeft_ + offset, form);
                legendPanel_->move(Px(dragLeft_), legendPanel_->y());
                return true;
            }
            break;
        case QEvent::MouseButtonRelease:
            if (dragging_) {
                dragging_ = false;
                // The widths come from where the edge stopped. SetLegendWidths lays out again with
                // dragging_ already false, so the layout takes the panel back.
                const cg::LegendWidths widths = cg::WidthsAfterDrag(dragLeft_, form);
                legend_->show();
                SetLegendWidths(widths.panel, widths.list);
                // Returning true consumes the event, so the splitter itself never handles the
                // drag.
                return true;
            }
            break;
        default:
            break;
    }
    return QWidget::eventFilter(watched, event);
}

void frmDocument::closeEvent(QCloseEvent* event) {
    // Sends the window's position, not a pointer; frmMain removes the window from its list by that
    // position.
    emit Closing(tag_);
    QWidget::closeEvent(event);
}

}  // namespace plotvane
