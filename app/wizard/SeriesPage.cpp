/*
 * Builds steps 7 and 8 of the wizard as two panels in a stacked widget. Step 7 is the series list
 * with a column of colour swatches beside it, plus an editor for the name, legend description,
 * transparency, glow and colour. Step 8 is the data-row list with its name field, plus two surface
 * frames. User edits go straight into flow_.Series() or flow_.Attributes(). The Show* methods read
 * that state back into the widgets and hold signals where a widget update would otherwise write
 * back. Show(step) picks the panel and refreshes both.
 */
#include "app/wizard/SeriesPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "app/wizard/ColorRows.h"
#include "app/wizard/WizardWidgets.h"
#include "base/ProgOptions.h"

namespace plotvane {

namespace {

// The swatch column is two pixels wider than this, and each swatch is placed at x = 1.
constexpr int kSwatchWidth = 14;

// A list of the values "0.1" to "1.0".
QComboBox* NewFractionList(QWidget* parent) {
    auto* list = new QComboBox(parent);
    for (std::string_view value : kFractionValues) {
        list->addItem(Text(value));
    }
    list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return list;
}

// A transparency or glow value: its check box where the chart uses the value and, while the box
// is ticked, the list of fractions beside it at `index`.
void ShowValue(QCheckBox* check, QComboBox* list, bool applies, bool on, int index) {
    check->setVisible(applies);
    check->setChecked(on);
    list->setVisible(applies && on);
    SetListIndex(list, index);
}

// Fills a list widget with `items` unless it shows them already; selects `current` (1-based,
// -1 none). The list's signals are held meanwhile.
void ShowList(QListWidget* list, const std::vector<std::string>& items, int current) {
    // Held so that clearing, refilling or reselecting does not emit currentRowChanged. That signal
    // would otherwise reach OnSeriesClicked or OnMarkerClicked and select again.
    const QSignalBlocker hold(list);
    bool same = list->count() == static_cast<int>(items.size());
    // Compares text by text and stops at the first difference.
    for (int i = 0; same && i < list->count(); ++i) {
        same = list->item(i)->text() == Text(items[static_cast<std::size_t>(i)]);
    }
    if (!same) {
        if (list->count() == static_cast<int>(items.size())) {
            // Only texts changed (a renamed series): keep the scroll position.
            for (int i = 0; i < list->count(); ++i) {
                list->item(i)->setText(Text(items[static_cast<std::size_t>(i)]));
            }
        } else {
            // A different count rebuilds the list, which resets its scroll position.
            list->clear();
            for (const std::string& item : items) {
                list->addItem(Text(item));
            }
        }
    }
    // current is 1-based. With 5 items, current 3 selects row 2, while current 0 or 6 gives -1 and
    // clears the selection.
    const int row = current >= 1 && current <= list->count() ? current - 1 : -1;
    if (list->currentRow() != row) {
        list->setCurrentRow(row);
    }
}

}  // namespace

SeriesPage::SeriesPage(WizardFlow& flow, const ColorChooser& chooseColor, QWidget* parent)
    : WizardPage(flow, parent), chooseColor_(chooseColor), steps_(new QStackedWidget(this)) {
    // Added at index 0 and index 1; Show relies on this order.
    steps_->addWidget(BuildSeries());
    steps_->addWidget(BuildRows());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(steps_);
}

// ---- Step 7 ----

QWidget* SeriesPage::BuildSeries() {
    auto* panel = new QWidget(steps_);

    // The series list with its column of colour swatches, one beside each visible row.
    auto* left = new QVBoxLayout;
    left->setSpacing(2);
    auto* listCaption = new QLabel(tr("Available data columns :"), panel);
    left->addWidget(listCaption);
    auto* listRow = new QHBoxLayout;
    listRow->setSpacing(2);
    swatchColumn_ = new QWidget(panel);
    swatchColumn_->setObjectName(QStringLiteral("fraSeriesColors"));
    swatchColumn_->setFixedWidth(kSwatchWidth + 2);
    // All swatches start hidden; ShowSeriesColors sizes, places and shows them row by row.
    for (int j = 0; j < kSeriesSwatchCount; ++j) {
        QFrame* swatch = NewSwatch(swatchColumn_, kSwatchWidth, 10);
        Name(swatch, QStringLiteral("shpSeriesColor%1").arg(j),
             tr("Color of list row %1").arg(j + 1));
        swatch->hide();
        shpSeriesColor_[static_cast<std::size_t>(j)] = swatch;
    }
    lstColumns_ = new QListWidget(panel);
    Name(lstColumns_, QStringLiteral("lstColumns"), tr("Available data columns"));
    lstColumns_->setUniformItemSizes(true);
    listCaption->setBuddy(lstColumns_);
    listRow->addWidget(swatchColumn_);
    listRow->addWidget(lstColumns_, 1);
    left->addLayout(listRow, 1);
    connect(lstColumns_, &QListWidget::currentRowChanged, this, &SeriesPage::OnSeriesClicked);
    // Scrolling or a changed scroll range shifts which rows are visible, so the swatches are
    // placed again.
    connect(lstColumns_->verticalScrollBar(), &QScrollBar::valueChanged, this,
            &SeriesPage::ShowSeriesColors);
    connect(lstColumns_->verticalScrollBar(), &QScrollBar::rangeChanged, this,
            &SeriesPage::ShowSeriesColors);
    lstColumns_->viewport()->installEventFilter(
        new EventHook(lstColumns_, [this](QObject*, QEvent* event) {
            // A resized or newly shown viewport changes the row rectangles the swatches line up
            // with.
            if (event->type() == QEvent::Resize || event->type() == QEvent::Show) {
                ShowSeriesColors();
            }
        }));

    auto* layout = new QHBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(left, 2);
    layout->addWidget(BuildSeriesEditor(panel), 3);
    return panel;
}

QWidget* SeriesPage::BuildSeriesEditor(QWidget* parent) {
    auto* frame = new QGroupBox(tr(" Column attributes : "), parent);
    frame->setObjectName(QStringLiteral("fraSeriesAttributes"));
    auto* grid = new QGridLayout(frame);
    grid->setVerticalSpacing(4);
    auto* nameCaption = new QLabel(tr("Label / name"), frame);
    txtSeriesName_ = new QLineEdit(frame);
    Name(txtSeriesName_, QStringLiteral("txtSeriesName"), tr("Series label / name"));
    nameCaption->setBuddy(txtSeriesName_);
    SelectAllOnFocus(txtSeriesName_);
    // textEdited fires only on user edits, so SetLineText in ShowSeries does not write the name
    // back.
    connect(txtSeriesName_, &QLineEdit::textEdited, this, &SeriesPage::OnSeriesNameEdited);
    lblSeriesDescription_ = new QLabel(tr("Legend description  (max 30 chars)"), frame);
    txtSeriesDescription_ = new QPlainTextEdit(frame);
    Name(txtSeriesDescription_, QStringLiteral("txtSeriesDescription"), tr("Legend description"));
    txtSeriesDescription_->setTabChangesFocus(true);
    txtSeriesDescription_->setFixedHeight(fontMetrics().lineSpacing() * 3 + 10);
    lblSeriesDescription_->setBuddy(txtSeriesDescription_);
    // textChanged also fires on setPlainText and clear, which is why ShowSeries blocks this
    // widget's signals before filling it.
    connect(txtSeriesDescription_, &QPlainTextEdit::textChanged, this, [this] {
        flow_.Series().SetSeriesDescription(txtSeriesDescription_->toPlainText().toStdString());
    });
    grid->addWidget(nameCaption, 0, 0, 1, 3);
    grid->addWidget(txtSeriesName_, 1, 0, 1, 3);
    grid->addWidget(lblSeriesDescription_, 2, 0, 1, 3);
    grid->addWidget(txtSeriesDescription_, 3, 0, 1, 3);

    const std::array<QString, 2> captions{tr("Transparency value"), tr("Glow value")};
    const std::array<QString, 2> listNames{tr("Series transparency value"),
                                           tr("Series glow value")};
    const std::array<QString, 2> names{QStringLiteral("Transparency"), QStringLiteral("Glow")};
    // v = 0 is transparency and v = 1 is glow; the same order indexes chkSeriesValue_ and
    // cboSeriesValue_.
    for (int v = 0; v < 2; ++v) {
        const auto i = static_cast<std::size_t>(v);
        auto* check = new QCheckBox(captions[i], frame);
        Name(check, QStringLiteral("chkSeries") + names[i],
             tr("Series %1").arg(captions[i].toLower()));
        auto* list = NewFractionList(frame);
        Name(list, QStringLiteral("cboSeries") + names[i], listNames[i]);
        list->hide();
        chkSeriesValue_[i] = check;
        cboSeriesValue_[i] = list;
        grid->addWidget(check, 4 + v, 0, 1, 2);
        grid->addWidget(list, 4 + v, 2, Qt::AlignLeft);
        // clicked, unlike toggled, is not emitted by setChecked, so ShowValue can set the box
        // without calling back here.
        connect(check, &QCheckBox::clicked, this,
                [this, v](bool on) { OnSeriesCheck(v == 0, on); });
        // activated fires only on a user choice, so setting the index from code stores nothing.
        connect(list, &QComboBox::activated, this, [this, v](int index) {
            if (v == 0) {
                flow_.Series().SetSeriesTransparencyIndex(index);
            } else {
                flow_.Series().SetSeriesGlowIndex(index);
            }
        });
    }

    auto* colorRow = new QHBoxLayout;
    lblSeriesColor_ = new QLabel(tr("Color"), frame);
    shpSeriesSample_ = NewSwatch(frame, kColorSampleSize * 2, kColorSampleSize);
    Name(shpSeriesSample_, QStringLiteral("shpSeriesSample"), tr("Series color"));
    cmdSeriesColor_ = new QPushButton(tr("Select color"), frame);
    Name(cmdSeriesColor_, QStringLiteral("cmdSeriesColor"), tr("Select series color"));
    cmdSeriesColor_->setAutoDefault(false);
    colorRow->setSpacing(8);
    colorRow->addWidget(lblSeriesColor_);
    colorRow->addWidget(shpSeriesSample_);
    colorRow->addStretch(1);
    colorRow->addWidget(cmdSeriesColor_);
    grid->addLayout(colorRow, 6, 0, 1, 3);
    // The empty row 7 takes the spare height and keeps the controls at the top.
    grid->setRowStretch(7, 1);
    grid->setColumnStretch(2, 1);
    connect(cmdSeriesColor_, &QPushButton::clicked, this, [this] {
        SeriesPanel& series = flow_.Series();
        series.PickSeriesColor(chooseColor_);
        // The series keeps the colour at once, so that its swatch beside the list shows it.
        series.SetSeriesAttributes();
        ShowSeries();
    });
    return frame;
}

void SeriesPage::ShowSeries() {
    const SeriesPanel& d = flow_.Series();
    const ChartControls c = d.Controls();
    const SeriesEditor& editor = d.Editor();
    // The list is filled first, so its selection matches CurListSeries before the editor fields
    // are read.
    ShowList(lstColumns_, d.SeriesList(), d.CurListSeries());
    const QSignalBlocker hold(txtSeriesDescription_);
    // Series numbers are 1-based, and a value below 1 means no series is selected, so both fields
    // are emptied.
    if (d.CurListSeries() < 1) {
        txtSeriesName_->clear();
        txtSeriesDescription_->clear();
    } else {
        SetLineText(txtSeriesName_, Text(editor.name));
        const QString description = Text(editor.description);
        // setPlainText resets the cursor and the undo history, so it is only called when the text
        // really differs.
        if (txtSeriesDescription_->toPlainText() != description) {
            txtSeriesDescription_->setPlainText(description);
        }
    }
    const std::array<bool, 2> applies{c.seriesTransparency, c.seriesGlow};
    const std::array<bool, 2> on{editor.transparencyOn, editor.glowOn};
    const std::array<int, 2> index{editor.transparencyIndex, editor.glowIndex};
    for (std::size_t v = 0; v < 2; ++v) {
        // An unticked value is shown with index -1.
        ShowValue(chkSeriesValue_[v], cboSeriesValue_[v], applies[v], on[v], on[v] ? index[v] : -1);
    }
    // The description applies only when the chart has a legend.
    lblSeriesDescription_->setVisible(c.legend);
    txtSeriesDescription_->setVisible(c.legend);
    lblSeriesColor_->setVisible(c.seriesColor);
    shpSeriesSample_->setVisible(c.seriesColor);
    cmdSeriesColor_->setVisible(c.seriesColor);
    Paint(shpSeriesSample_, editor.color);
    // Done last, because a changed colour or name changes what the swatch column must show.
    ShowSeriesColors();
}

// Swatch j shows the colour of the series in the j-th visible row of the list. Not while the
// page is disabled: long work then has the chart to itself.
void SeriesPage::ShowSeriesColors() {
    if (!isEnabled()) {
        return;
    }
    const SeriesPanel& d = flow_.Series();
    // The column is hidden entirely when the chart has no series colours. With colours but an
    // empty list, it stays visible with every swatch hidden.
    const bool shown = d.Controls().seriesColor && lstColumns_->count() > 0;
    swatchColumn_->setVisible(d.Controls().seriesColor);
    const int top =
        lstColumns_->count() > 0 ? std::max(0, lstColumns_->indexAt(QPoint(2, 2)).row()) : 0;
    const auto colors = d.SeriesSwatches(top);
    // Maps viewport coordinates to the swatch column's coordinates, since both widgets sit in the
    // same row of the panel. With list and column tops both at 20 and the viewport 1 pixel inside
    // the list, the offset is 1.
    const int offset = lstColumns_->geometry().top() - swatchColumn_->geometry().top() +
                       lstColumns_->viewport()->geometry().top();
    const int viewBottom = lstColumns_->viewport()->height();
    for (int j = 0; j < kSeriesSwatchCount; ++j) {
        QFrame* swatch = shpSeriesColor_[static_cast<std::size_t>(j)];
        const auto& color = colors[static_cast<std::size_t>(j)];
        const QRect row = top + j < lstColumns_->count()
                              ? lstColumns_->visualItemRect(lstColumns_->item(top + j))
                              : QRect();
        // A row cut off by the viewport's bottom edge gets no swatch, and neither does a series
        // without a colour.
        const bool visible =
            shown && color.has_value() && row.isValid() && row.bottom() <= viewBottom;
        if (visible) {
            Paint(swatch, *color);
            // A 20-pixel row gives a 16-pixel swatch placed 2 pixels below the row's top, which
            // centres it. Very short rows still get at least 4 pixels.
            const int height = std::max(4, row.height() - 4);
            swatch->setFixedSize(kSwatchWidth, height);
            swatch->move(1, offset + row.top() + (row.height() - height) / 2);
        }
        swatch->setVisible(visible);
    }
}

void SeriesPage::OnSeriesClicked(int row) {
    // -1 arrives when the list is cleared or loses its current row, and it selects nothing.
    if (row < 0) {
        return;
    }
    // The list row is 0-based and the series number is 1-based.
    flow_.Series().SelectSeries(row + 1);
    ShowSeries();
}

void SeriesPage::OnSeriesNameEdited(const QString& text) {
    flow_.Series().SetSeriesName(text.toStdString());
    // Only the list is refreshed, not the whole editor, so the name box the user is typing in
    // keeps its cursor.
    ShowList(lstColumns_, flow_.Series().SeriesList(), flow_.Series().CurListSeries());
}

void SeriesPage::OnSeriesCheck(bool transparency, bool on) {
    if (transparency) {
        flow_.Series().TickSeriesTransparency(on);
    } else {
        flow_.Series().TickSeriesGlow(on);
    }
    // A full refresh, so that the fraction list appears or hides with the box.
    ShowSeries();
}

// ---- Step 8 ----

QWidget* SeriesPage::BuildRows() {
    auto* panel = new QWidget(steps_);
    auto* rows = new QGroupBox(tr(" Row attributes : "), panel);
    rows->setObjectName(QStringLiteral("fraRowAttributes"));
    auto* rowLayout = new QVBoxLayout(rows);
    rowLayout->setSpacing(2);
    auto* listCaption = new QLabel(tr("Available data rows :"), rows);
    lstMarkers_ = new QListWidget(rows);
    Name(lstMarkers_, QStringLiteral("lstMarkers"), tr("Available data rows"));
    lstMarkers_->setUniformItemSizes(true);
    listCaption->setBuddy(lstMarkers_);
    auto* nameCaption = new QLabel(tr("Label / name"), rows);
    txtMarkerName_ = new QLineEdit(rows);
    Name(txtMarkerName_, QStringLiteral("txtMarkerName"), tr("Row label / name"));
    nameCaption->setBuddy(txtMarkerName_);
    SelectAllOnFocus(txtMarkerName_);
    rowLayout->addWidget(listCaption);
    rowLayout->addWidget(lstMarkers_, 1);
    rowLayout->addWidget(nameCaption);
    rowLayout->addWidget(txtMarkerName_);
    connect(lstMarkers_, &QListWidget::currentRowChanged, this, &SeriesPage::OnMarkerClicked);
    connect(txtMarkerName_, &QLineEdit::textEdited, this, [this](const QString& text) {
        flow_.Series().SetMarkerName(text.toStdString());
        // Refreshes the list so the renamed row shows its new text right away.
        ShowRows();
    });

    auto* surfaces = new QVBoxLayout;
    // k = 0 builds the primary surface frame and k = 1 the secondary.
    for (int k = 0; k < 2; ++k) {
        surfaces->addWidget(BuildSurface(k, panel));
    }
    surfaces->addStretch(1);

    auto* layout = new QHBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(rows, 1);
    layout->addLayout(surfaces, 1);
    return panel;
}

QGroupBox* SeriesPage::BuildSurface(int k, QWidget* parent) {
    const auto i = static_cast<std::size_t>(k);
    const std::array<QString, 2> captions{tr(" Primary surface attributes : "),
                                          tr(" Secondary surface attributes : ")};
    const std::array<QString, 2> which{tr("Primary"), tr("Secondary")};
    auto* frame = new QGroupBox(captions[i], parent);
    frame->setObjectName(QStringLiteral("fraSurface%1").arg(k));
    fraSurface_[i] = frame;
    auto* grid = new QGridLayout(frame);
    grid->setVerticalSpacing(4);
    QPushButton* pick = AddColorRow(grid, 0, tr("Surface color"),
                                    QStringLiteral("SurfaceColor%1").arg(k), shpSurfaceColor_[i]);
    pick->setAccessibleName(tr("Select %1 surface color").arg(which[i].toLower()));
    shpSurfaceColor_[i]->setAccessibleName(tr("%1 surface color").arg(which[i]));
    connect(pick, &QPushButton::clicked, this, [this, k] {
        flow_.Attributes().PickSurfaceColor(k, chooseColor_);
        // Only the surface whose colour was picked is refreshed.
        ShowSurface(k);
    });
    for (int v = 0; v < 2; ++v) {
        // Slots run transparency then glow for each surface. For k = 1 and v = 0 the slot is 2,
        // the secondary surface's transparency.
        const auto slot = static_cast<std::size_t>(2 * k + v);
        const QString caption = v == 0 ? tr("Transparency value") : tr("Glow value");
        const QString value = v == 0 ? tr("transparency") : tr("glow");
        const QString name = v == 0 ? QStringLiteral("Transparency") : QStringLiteral("Glow");
        auto* check = new QCheckBox(caption, frame);
        Name(check, QStringLiteral("chkSurface%1%2").arg(k).arg(name),
             tr("%1 surface %2").arg(which[i], caption.toLower()));
        auto* list = NewFractionList(frame);
        Name(list, QStringLiteral("cboSurface%1%2").arg(k).arg(name),
             tr("%1 surface %2").arg(which[i], value));
        list->hide();
        chkSurfaceValue_[slot] = check;
        cboSurfaceValue_[slot] = list;
        grid->addWidget(check, 1 + v, 0, 1, 2);
        grid->addWidget(list, 1 + v, 2, Qt::AlignLeft);
        connect(check, &QCheckBox::clicked, this,
                [this, k, v](bool on) { OnSurfaceCheck(k, v == 0, on); });
        connect(list, &QComboBox::activated, this, [this, k, v](int index) {
            if (v == 0) {
                flow_.Attributes().SetSurfaceTransparencyIndex(k, index);
            } else {
                flow_.Attributes().SetSurfaceGlowIndex(k, index);
            }
        });
    }
    grid->setColumnStretch(2, 1);
    return frame;
}

void SeriesPage::ShowRows() {
    const SeriesPanel& d = flow_.Series();
    ShowList(lstMarkers_, d.MarkerList(), d.CurListMarker());
    SetLineText(txtMarkerName_, Text(d.MarkerNameText()));
}

void SeriesPage::ShowSurface(int k) {
    const ChartControls c = flow_.Attributes().Controls();
    // at() throws std::out_of_range when the chart holds fewer than k + 1 surfaces.
    const SurfaceAttributes& surface = Chart().surfaces.at(static_cast<std::size_t>(k));
    // Each frame is shown only when the chart uses that surface.
    fraSurface_[static_cast<std::size_t>(k)]->setVisible(k == 0 ? c.primarySurface
                                                                : c.secondarySurface);
    Paint(shpSurfaceColor_[static_cast<std::size_t>(k)], surface.color);
    const std::array<bool, 2> on{surface.transparencyOn, surface.glowOn};
    const std::array<int, 2> index{surface.transparencyIndex, surface.glowIndex};
    for (std::size_t v = 0; v < 2; ++v) {
        const std::size_t slot = 2 * static_cast<std::size_t>(k) + v;
        ShowValue(chkSurfaceValue_[slot], cboSurfaceValue_[slot], c.surfaceTransparencyGlow, on[v],
                  index[v]);
    }
}

void SeriesPage::OnMarkerClicked(int row) {
    if (row < 0) {
        return;
    }
    // The flow is told of the new row and shows its attributes before ShowRows reads
    // MarkerNameText, so the name field shows the newly chosen row.
    flow_.Series().SetCurListMarker(row + 1);
    flow_.Series().ShowMarkerAttributes();
    ShowRows();
}

void SeriesPage::OnSurfaceCheck(int k, bool transparency, bool on) {
    if (transparency) {
        flow_.Attributes().SetSurfaceTransparencyOn(k, on);
    } else {
        flow_.Attributes().SetSurfaceGlowOn(k, on);
    }
    ShowSurface(k);
}

// ---- Both steps ----

void SeriesPage::Show(int step) {
    // Step 7 shows the series panel and any other step shows the rows panel. Both panels are
    // refreshed either way, so the hidden one is already current when it is switched to.
    steps_->setCurrentIndex(step == 7 ? 0 : 1);
    ShowSeries();
    ShowRows();
    ShowSurface(0);
    ShowSurface(1);
}

}  // namespace plotvane
