// The wizard's attribute steps: the series (step 7), the rows and surfaces (step 8) and the
// chart-wide attributes (step 9). The panels show the chart definition and forward every edit
// to it; which editors a chart type uses comes from the definition's applicability table.
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

#include "app/wizard/WizardWidgets.h"
#include "app/wizard/frmWizard.h"
#include "base/ProgOptions.h"
#include "wizard/ProgramContext.h"

namespace plotvane {

namespace {

// Width in pixels of each colour swatch beside the series list. The swatch column is two pixels
// wider (see swatchColumn_) and ShowSeriesColors puts each swatch at x = 1, which leaves one pixel
// on each side.
constexpr int kSwatchWidth = 14;
// Base size of the colour samples. AddColorRow makes them 22 x 16, and the series sample is twice
// as wide at 44 x 22.
constexpr int kColorSampleSize = 22;

// A colour value holds red in its low byte, green in the middle and blue in the high byte.
QColor ToQColor(std::int32_t color) {
    // Masks out one byte per channel. For example, 0x00FF8000 gives red 0x00, green 0x80 (128) and
    // blue 0xFF (255).
    return {color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF};
}

// Inverse of ToQColor: packs the three channels back into the low, middle and high bytes. Alpha is
// dropped, so a round trip through both functions keeps only the RGB value.
std::int32_t FromQColor(const QColor& color) {
    return color.red() | (color.green() << 8) | (color.blue() << 16);
}

// Auto-fill is needed so that the palette's Window colour, set by Paint, actually fills the frame;
// without it the swatch would show the parent's background. The Box shape draws the outline.
QFrame* NewSwatch(QWidget* parent, int width, int height) {
    auto* swatch = new QFrame(parent);
    swatch->setFrameShape(QFrame::Box);
    swatch->setFixedSize(width, height);
    swatch->setAutoFillBackground(true);
    return swatch;
}

// Sets the fill to the stored colour and sets WindowText to black, which draws the box outline, so
// the outline does not change with the theme. The tooltip shows the colour's "#rrggbb" name.
void Paint(QFrame* swatch, std::int32_t color) {
    QPalette palette = swatch->palette();
    palette.setColor(QPalette::Window, ToQColor(color));
    palette.setColor(QPalette::WindowText, Qt::black);
    swatch->setPalette(palette);
    swatch->setToolTip(ToQColor(color).name());
}

// One item per entry of kFractionValues, in order. A combo index is therefore an index into that
// table, and the activated handlers pass it straight to the panels' Set...Index methods.
QComboBox* NewFractionList(QWidget* parent) {
    auto* list = new QComboBox(parent);
    for (std::string_view value : kFractionValues) {
        list->addItem(Text(value));
    }
    list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return list;
}

// Touches the combo only when the index differs, so a repaint that changes nothing emits no
// currentIndexChanged. An index of -1 leaves the combo with no item selected.
void SetListIndex(QComboBox* list, int index) {
    if (list->currentIndex() != index) {
        list->setCurrentIndex(index);
    }
}

// Replaces the text only when it differs. setText would move the caret to the end, so an unchanged
// box keeps its caret and selection while the user is still typing in it.
void SetLineText(QLineEdit* box, const std::string& text) {
    const QString shown = QString::fromStdString(text);
    if (box->text() != shown) {
        box->setText(shown);
    }
}

// Fills a list widget with `items` unless it shows them already; selects `current` (1-based,
// -1 none).
void ShowList(QListWidget* list, const std::vector<std::string>& items, int current) {
    // The list counts as already up to date only if the count matches and every text matches
    // position by position.
    bool same = list->count() == static_cast<int>(items.size());
    for (int i = 0; same && i < list->count(); ++i) {
        same = list->item(i)->text() == QString::fromStdString(items[static_cast<std::size_t>(i)]);
    }
    if (!same) {
        // Same length but different texts: the items are renamed in place. Clearing and refilling
        // would reset the scroll position.
        if (list->count() == static_cast<int>(items.size())) {
            // Only texts changed (a renamed series): keep the scroll position.
            for (int i = 0; i < list->count(); ++i) {
                list->item(i)->setText(QString::fromStdString(items[static_cast<std::size_t>(i)]));
            }
        } else {
            // The number of items changed, so the list is rebuilt from scratch. This also resets
            // its scroll position.
            list->clear();
            for (const std::string& item : items) {
                list->addItem(QString::fromStdString(item));
            }
        }
    }
    // Converts the 1-based `current` to a 0-based row. With 5 items, current 3 gives row 2;
    // current 0, -1 or 6 gives -1, which clears the selection.
    const int row = current >= 1 && current <= list->count() ? current - 1 : -1;
    // setCurrentRow emits currentRowChanged. OnSeriesClicked and OnMarkerClicked ignore that
    // signal while manualSetFlag_ is set, so callers refresh the lists under HoldHandlers.
    if (list->currentRow() != row) {
        list->setCurrentRow(row);
    }
}

// Captions for the colour rows, indexed by the numeric value of ChartColor. The order must follow
// that enum, because both this table and shpChartColor_ are indexed by the cast value.
constexpr std::array<const char*, kChartColorCount> kChartColorNames{
    "Header color",     "Scale color",     "Title color",
    "Background color", "Grid line color", "Grid line color"};

}  // namespace

// ---- Building ----

QWidget* frmWizard::BuildAttributeStep(int step) {
    // Maps a step number to its panel builder. Any step other than 7, 8, 9 or 10 falls to the
    // default and gets the finished panel.
    switch (step) {
        case 7:
            return BuildSeriesAttributes();
        case 8:
            return BuildMarkerAttributes();
        case 9:
            return BuildChartAttributes();
        case 10:
            return BuildPreview();
        default:
            return BuildFinished();
    }
}

// Adds a swatch (22 x 16), a caption and a "Select color" button to columns 0, 1 and 2 of `row`.
// The swatch goes out through the `swatch` reference; the button is returned so the caller can
// connect the pick handler. Object names are "shp" and "cmd" followed by `name`.
QPushButton* frmWizard::AddColorRow(QGridLayout* grid, int row, const QString& caption,
                                    const QString& name, QFrame*& swatch) {
    QWidget* parent = grid->parentWidget();
    swatch = NewSwatch(parent, kColorSampleSize, kColorSampleSize - 6);
    Name(swatch, QStringLiteral("shp") + name, caption + QStringLiteral(" sample"));
    auto* label = new QLabel(caption, parent);
    auto* button = new QPushButton(QStringLiteral("Select color"), parent);
    Name(button, QStringLiteral("cmd") + name, QStringLiteral("Select ") + caption.toLower());
    // Not auto-default, so pressing Enter elsewhere on the page does not open a colour dialog.
    button->setAutoDefault(false);
    // A click on the caption picks the colour as well.
    label->setCursor(Qt::PointingHandCursor);
    // A left-button release on the caption calls click() on the button. That emits clicked and
    // runs the same pick handler the caller connected.
    label->installEventFilter(new EventHook(label, [button](QObject*, QEvent* event) {
        if (event->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            button->click();
        }
    }));
    grid->addWidget(swatch, row, 0);
    grid->addWidget(label, row, 1);
    grid->addWidget(button, row, 2);
    return button;
}

QWidget* frmWizard::BuildSeriesAttributes() {
    // Installs the platform colour dialog only if none was set earlier, so a scripted chooser from
    // SetColorDialog stays in place. The dialog opens on the current colour; an invalid result
    // means the user cancelled and maps to nullopt.
    if (!colorDialog_) {
        colorDialog_ = [this](std::int32_t current) -> std::optional<std::int32_t> {
            const QColor chosen = QColorDialog::getColor(ToQColor(current), this);
            if (!chosen.isValid()) {
                return std::nullopt;
            }
            return FromQColor(chosen);
        };
    }
    const auto [panel, content, layout] = NewPanel<QHBoxLayout>(7);

    // The series list with its column of colour swatches, one beside each visible row.
    auto* left = new QVBoxLayout;
    left->setSpacing(2);
    auto* listCaption = new QLabel(QStringLiteral("Available data columns :"), content);
    left->addWidget(listCaption);
    auto* listRow = new QHBoxLayout;
    listRow->setSpacing(2);
    // The swatches are children of this column but are not in a layout. ShowSeriesColors moves and
    // sizes them by hand to line up with the list rows, so the column only needs a fixed width.
    swatchColumn_ = new QWidget(content);
    swatchColumn_->setObjectName(QStringLiteral("fraSeriesColors"));
    swatchColumn_->setFixedWidth(kSwatchWidth + 2);
    // kSeriesSwatchCount swatches are made once, all hidden. ShowSeriesColors shows only those
    // that have both a visible row and a colour.
    for (int j = 0; j < kSeriesSwatchCount; ++j) {
        QFrame* swatch = NewSwatch(swatchColumn_, kSwatchWidth, 10);
        Name(swatch, QStringLiteral("shpSeriesColor%1").arg(j),
             QStringLiteral("Color of list row %1").arg(j + 1));
        swatch->hide();
        shpSeriesColor_[static_cast<std::size_t>(j)] = swatch;
    }
    lstColumns_ = new QListWidget(content);
    Name(lstColumns_, QStringLiteral("lstColumns"), QStringLiteral("Available data columns"));
    lstColumns_->setUniformItemSizes(true);
    listCaption->setBuddy(lstColumns_);
    listRow->addWidget(swatchColumn_);
    listRow->addWidget(lstColumns_, 1);
    left->addLayout(listRow, 1);
    // currentRowChanged gives a 0-based row, or -1 when nothing is selected. OnSeriesClicked
    // converts it to the panel's 1-based numbering.
    connect(lstColumns_, &QListWidget::currentRowChanged, this, &frmWizard::OnSeriesClicked);
    // Scrolling, or a change in the scroll range, changes which items are the visible rows, so the
    // swatches have to be placed again.
    connect(lstColumns_->verticalScrollBar(), &QScrollBar::valueChanged, this,
            [this] { ShowSeriesColors(); });
    connect(lstColumns_->verticalScrollBar(), &QScrollBar::rangeChanged, this,
            [this] { ShowSeriesColors(); });
    // A resize or show of the viewport changes the row rectangles and how many rows fit, so the
    // swatch column is recomputed then too.
    lstColumns_->viewport()->installEventFilter(
        new EventHook(lstColumns_, [this](QObject*, QEvent* event) {
            if (event->type() == QEvent::Resize || event->type() == QEvent::Show) {
                ShowSeriesColors();
            }
        }));

    auto* frame = new QGroupBox(QStringLiteral(" Column attributes : "), content);
    frame->setObjectName(QStringLiteral("fraSeriesAttributes"));
    auto* grid = new QGridLayout(frame);
    grid->setVerticalSpacing(4);
    auto* nameCaption = new QLabel(QStringLiteral("Label / name"), frame);
    txtSeriesName_ = new QLineEdit(frame);
    Name(txtSeriesName_, QStringLiteral("txtSeriesName"), QStringLiteral("Series label / name"));
    nameCaption->setBuddy(txtSeriesName_);
    SelectAllOnFocus(txtSeriesName_);
    // textEdited fires only for user typing, not for setText. The refresh in SetLineText therefore
    // never writes back into the series.
    connect(txtSeriesName_, &QLineEdit::textEdited, this, &frmWizard::OnSeriesNameEdited);
    lblSeriesDescription_ = new QLabel(QStringLiteral("Legend description  (max 30 chars)"), frame);
    txtSeriesDescription_ = new QPlainTextEdit(frame);
    Name(txtSeriesDescription_, QStringLiteral("txtSeriesDescription"),
         QStringLiteral("Legend description"));
    txtSeriesDescription_->setTabChangesFocus(true);
    // Height for three text lines plus 10 pixels of frame and margin.
    txtSeriesDescription_->setFixedHeight(fontMetrics().lineSpacing() * 3 + 10);
    lblSeriesDescription_->setBuddy(txtSeriesDescription_);
    // textChanged also fires on setPlainText. The manualSetFlag_ test is the only thing that stops
    // ShowSeriesAttributes from writing the shown description back into the series.
    connect(txtSeriesDescription_, &QPlainTextEdit::textChanged, this, [this] {
        if (!manualSetFlag_) {
            flow_.Series().SetSeriesDescription(txtSeriesDescription_->toPlainText().toStdString());
        }
    });
    grid->addWidget(nameCaption, 0, 0, 1, 3);
    grid->addWidget(txtSeriesName_, 1, 0, 1, 3);
    grid->addWidget(lblSeriesDescription_, 2, 0, 1, 3);
    grid->addWidget(txtSeriesDescription_, 3, 0, 1, 3);

    const std::array<QString, 2> captions{QStringLiteral("Transparency value"),
                                          QStringLiteral("Glow value")};
    const std::array<QString, 2> names{QStringLiteral("Transparency"), QStringLiteral("Glow")};
    // v = 0 is transparency and v = 1 is glow. They go in grid rows 4 and 5, with the check in
    // columns 0–1 and the value list in column 2.
    for (int v = 0; v < 2; ++v) {
        const auto i = static_cast<std::size_t>(v);
        auto* check = new QCheckBox(captions[i], frame);
        Name(check, QStringLiteral("chkSeries") + names[i],
             QStringLiteral("Series ") + captions[i].toLower());
        auto* list = NewFractionList(frame);
        Name(list, QStringLiteral("cboSeries") + names[i],
             QStringLiteral("Series ") + names[i].toLower() + QStringLiteral(" value"));
        // Hidden at first. ShowSeriesAttributes shows the list only when the chart type uses that
        // control and its check is on.
        list->hide();
        chkSeriesValue_[i] = check;
        cboSeriesValue_[i] = list;
        grid->addWidget(check, 4 + v, 0, 1, 2);
        grid->addWidget(list, 4 + v, 2, Qt::AlignLeft);
        // clicked is raised only by the user (or by click()), not by setChecked, so the refresh
        // does not trigger it.
        connect(check, &QCheckBox::clicked, this,
                [this, v](bool on) { OnSeriesCheck(v == 0, on); });
        // activated fires only on a user choice. The index is a position in kFractionValues, and v
        // decides whether it goes to transparency or to glow.
        connect(list, &QComboBox::activated, this, [this, v](int index) {
            if (manualSetFlag_) {
                return;
            }
            if (v == 0) {
                flow_.Series().SetSeriesTransparencyIndex(index);
            } else {
                flow_.Series().SetSeriesGlowIndex(index);
            }
        });
    }

    auto* colorRow = new QHBoxLayout;
    lblSeriesColor_ = new QLabel(QStringLiteral("Color"), frame);
    shpSeriesSample_ = NewSwatch(frame, kColorSampleSize * 2, kColorSampleSize);
    Name(shpSeriesSample_, QStringLiteral("shpSeriesSample"), QStringLiteral("Series color"));
    cmdSeriesColor_ = new QPushButton(QStringLiteral("Select color"), frame);
    Name(cmdSeriesColor_, QStringLiteral("cmdSeriesColor"), QStringLiteral("Select series color"));
    cmdSeriesColor_->setAutoDefault(false);
    colorRow->setSpacing(8);
    colorRow->addWidget(lblSeriesColor_);
    colorRow->addWidget(shpSeriesSample_);
    colorRow->addStretch(1);
    colorRow->addWidget(cmdSeriesColor_);
    grid->addLayout(colorRow, 6, 0, 1, 3);
    // The stretch on row 7 keeps the attribute rows at the top of the frame.
    grid->setRowStretch(7, 1);
    grid->setColumnStretch(2, 1);
    // Opens the chooser through the panel, then commits with SetSeriesAttributes. The series
    // list's swatch reads the stored colour, so without the commit it would still show the old
    // one.
    connect(cmdSeriesColor_, &QPushButton::clicked, this, [this] {
        SeriesPanel& series = flow_.Series();
        series.PickSeriesColor(colorDialog_);
        // The series keeps the colour at once, so that its swatch beside the list shows it.
        series.SetSeriesAttributes();
        // The refresh runs while a HoldHandlers on manualSetFlag_ is alive. That is the flag every
        // handler here checks first, so widget signals raised while redrawing are not taken as
        // user edits.
        HoldHandlers hold(manualSetFlag_);
        ShowSeriesAttributes();
    });

    // The series list takes two parts of the width and the attribute frame three.
    layout->addLayout(left, 2);
    layout->addWidget(frame, 3);
    return panel;
}

QWidget* frmWizard::BuildMarkerAttributes() {
    // Step 8: the data-row list with its name box on the left, and the primary and secondary
    // surface frames stacked on the right.
    const auto [panel, content, layout] = NewPanel<QHBoxLayout>(8);

    auto* rows = new QGroupBox(QStringLiteral(" Row attributes : "), content);
    rows->setObjectName(QStringLiteral("fraRowAttributes"));
    auto* rowLayout = new QVBoxLayout(rows);
    rowLayout->setSpacing(2);
    auto* listCaption = new QLabel(QStringLiteral("Available data rows :"), rows);
    lstMarkers_ = new QListWidget(rows);
    Name(lstMarkers_, QStringLiteral("lstMarkers"), QStringLiteral("Available data rows"));
    lstMarkers_->setUniformItemSizes(true);
    listCaption->setBuddy(lstMarkers_);
    auto* nameCaption = new QLabel(QStringLiteral("Label / name"), rows);
    txtMarkerName_ = new QLineEdit(rows);
    Name(txtMarkerName_, QStringLiteral("txtMarkerName"), QStringLiteral("Row label / name"));
    nameCaption->setBuddy(txtMarkerName_);
    SelectAllOnFocus(txtMarkerName_);
    rowLayout->addWidget(listCaption);
    rowLayout->addWidget(lstMarkers_, 1);
    rowLayout->addWidget(nameCaption);
    rowLayout->addWidget(txtMarkerName_);
    connect(lstMarkers_, &QListWidget::currentRowChanged, this, &frmWizard::OnMarkerClicked);
    // Stores the new row name, then refreshes the list so the renamed row shows its new text. The
    // name box itself is rewritten only when its text differs, which keeps the caret.
    connect(txtMarkerName_, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (manualSetFlag_) {
            return;
        }
        flow_.Series().SetMarkerName(text.toStdString());
        HoldHandlers hold(manualSetFlag_);
        ShowMarkerAttributes();
    });

    auto* surfaces = new QVBoxLayout;
    const std::array<QString, 2> captions{QStringLiteral(" Primary surface attributes : "),
                                          QStringLiteral(" Secondary surface attributes : ")};
    const std::array<QString, 2> which{QStringLiteral("Primary"), QStringLiteral("Secondary")};
    // k = 0 is the primary surface and k = 1 the secondary. Each frame is kept in fraSurface_ so
    // ShowSurfaceAttributes can hide a surface the chart type does not use.
    for (int k = 0; k < 2; ++k) {
        const auto i = static_cast<std::size_t>(k);
        auto* frame = new QGroupBox(captions[i], content);
        frame->setObjectName(QStringLiteral("fraSurface%1").arg(k));
        fraSurface_[i] = frame;
        auto* grid = new QGridLayout(frame);
        grid->setVerticalSpacing(4);
        QPushButton* pick =
            AddColorRow(grid, 0, QStringLiteral("Surface color"),
                        QStringLiteral("SurfaceColor%1").arg(k), shpSurfaceColor_[i]);
        // Overrides the accessible names that AddColorRow gave, so that they say which surface is
        // meant.
        pick->setAccessibleName(QStringLiteral("Select %1 surface color").arg(which[i].toLower()));
        shpSurfaceColor_[i]->setAccessibleName(which[i] + QStringLiteral(" surface color"));
        // Picks the colour of surface k through the attributes panel, then redraws only that
        // surface's frame.
        connect(pick, &QPushButton::clicked, this, [this, k] {
            flow_.Attributes().PickSurfaceColor(k, colorDialog_);
            HoldHandlers hold(manualSetFlag_);
            ShowSurfaceAttributes(k);
        });
        for (int v = 0; v < 2; ++v) {
            // Both surfaces' controls share flat arrays at slot 2k + v. For example, secondary
            // glow (k 1, v 1) is slot 3.
            const auto slot = static_cast<std::size_t>(2 * k + v);
            const QString caption =
                v == 0 ? QStringLiteral("Transparency value") : QStringLiteral("Glow value");
            auto* check = new QCheckBox(caption, frame);
            Name(check,
                 QStringLiteral("chkSurface%1%2").arg(k).arg(v == 0 ? "Transparency" : "Glow"),
                 which[i] + QStringLiteral(" surface ") + caption.toLower());
            auto* list = NewFractionList(frame);
            Name(list,
                 QStringLiteral("cboSurface%1%2").arg(k).arg(v == 0 ? "Transparency" : "Glow"),
                 which[i] + QStringLiteral(" surface ") +
                     (v == 0 ? QStringLiteral("transparency") : QStringLiteral("glow")));
            list->hide();
            chkSurfaceValue_[slot] = check;
            cboSurfaceValue_[slot] = list;
            grid->addWidget(check, 1 + v, 0, 1, 2);
            grid->addWidget(list, 1 + v, 2, Qt::AlignLeft);
            connect(check, &QCheckBox::clicked, this,
                    [this, k, v](bool on) { OnSurfaceCheck(k, v == 0, on); });
            // The fraction index goes to surface k's transparency (v 0) or glow (v 1), unless a
            // refresh holds the handlers.
            connect(list, &QComboBox::activated, this, [this, k, v](int index) {
                if (manualSetFlag_) {
                    return;
                }
                if (v == 0) {
                    flow_.Attributes().SetSurfaceTransparencyIndex(k, index);
                } else {
                    flow_.Attributes().SetSurfaceGlowIndex(k, index);
                }
            });
        }
        grid->setColumnStretch(2, 1);
        surfaces->addWidget(frame);
    }
    surfaces->addStretch(1);

    layout->addWidget(rows, 1);
    layout->addLayout(surfaces, 1);
    return panel;
}

QWidget* frmWizard::BuildChartAttributes() {
    // Step 9: chart-wide attributes on the left, and on the right the grid frame with the axis
    // headers, grid colours, grid-line checks and Y threshold.
    const auto [panel, content, layout] = NewPanel<QHBoxLayout>(9);

    auto* chart = new QGroupBox(QStringLiteral(" Chart attributes : "), content);
    chart->setObjectName(QStringLiteral("fraChartAttributes"));
    auto* chartGrid = new QGridLayout(chart);
    chartGrid->setVerticalSpacing(3);
    auto* titleCaption = new QLabel(QStringLiteral("Title :"), chart);
    txtTitle_ = new QLineEdit(chart);
    Name(txtTitle_, QStringLiteral("txtTitle"), QStringLiteral("Title"));
    titleCaption->setBuddy(txtTitle_);
    SelectAllOnFocus(txtTitle_);
    // Writes the title straight into the chart definition. Nothing else on the page depends on it,
    // so no refresh follows.
    connect(txtTitle_, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (!manualSetFlag_) {
            Chart().title = text.toStdString();
        }
    });
    chartGrid->addWidget(titleCaption, 0, 0);
    chartGrid->addWidget(txtTitle_, 0, 1, 1, 2);

    const std::array<QString, 3> dimensions{QStringLiteral("Width (X) :"),
                                            QStringLiteral("Height (Y) :"),
                                            QStringLiteral("Depth (Z) :")};
    const std::array<QString, 3> dimensionNames{QStringLiteral("Width"), QStringLiteral("Height"),
                                                QStringLiteral("Depth")};
    // d = 0, 1 and 2 are width, height and depth. All three lists hold kDimensionChoices, and the
    // chosen index goes to the matching SetChart...Index.
    for (int d = 0; d < 3; ++d) {
        const auto i = static_cast<std::size_t>(d);
        auto* caption = new QLabel(dimensions[i], chart);
        auto* list = new QComboBox(chart);
        Name(list, QStringLiteral("cbo") + dimensionNames[i], dimensionNames[i]);
        for (std::string_view value : kDimensionChoices) {
            list->addItem(Text(value));
        }
        caption->setBuddy(list);
        cboDimension_[i] = list;
        chartGrid->addWidget(caption, 1 + d, 0);
        chartGrid->addWidget(list, 1 + d, 1);
        connect(list, &QComboBox::activated, this, [this, d](int index) {
            if (manualSetFlag_) {
                return;
            }
            AttributesPanel& attributes = flow_.Attributes();
            if (d == 0) {
                attributes.SetChartWidthIndex(index);
            } else if (d == 1) {
                attributes.SetChartHeightIndex(index);
            } else {
                attributes.SetChartDepthIndex(index);
            }
        });
    }
    auto* fontCaption = new QLabel(QStringLiteral("Text font :"), chart);
    cboFont_ = new QComboBox(chart);
    Name(cboFont_, QStringLiteral("cboFont"), QStringLiteral("Text font"));
    for (std::string_view font : kFontNames) {
        cboFont_->addItem(Text(font));
    }
    fontCaption->setBuddy(cboFont_);
    connect(cboFont_, &QComboBox::activated, this, [this](int index) {
        if (!manualSetFlag_) {
            flow_.Attributes().SetChartFontIndex(index);
        }
    });
    chartGrid->addWidget(fontCaption, 4, 0);
    chartGrid->addWidget(cboFont_, 4, 1);

    // The colour rows of the chart panel: swatch, caption, "Select color".
    auto* colors = new QWidget(chart);
    auto* colorGrid = new QGridLayout(colors);
    colorGrid->setContentsMargins(0, 0, 0, 0);
    colorGrid->setVerticalSpacing(2);
    // Row order on screen is Header, Background, Title, then TankFarmGridLine. The slot used is
    // the enum value k, not r, so each swatch is stored at its own ChartColor index whatever the
    // row order.
    const std::array<ChartColor, 4> chartRows{ChartColor::Header, ChartColor::Background,
                                              ChartColor::Title, ChartColor::TankFarmGridLine};
    for (int r = 0; r < 4; ++r) {
        const ChartColor which = chartRows[static_cast<std::size_t>(r)];
        const auto k = static_cast<std::size_t>(which);
        QPushButton* pick = AddColorRow(colorGrid, r, QString::fromLatin1(kChartColorNames[k]),
                                        QStringLiteral("ChartColor%1").arg(static_cast<int>(which)),
                                        shpChartColor_[k]);
        connect(pick, &QPushButton::clicked, this, [this, which] {
            flow_.Attributes().PickAttributeColor(which, colorDialog_);
            HoldHandlers hold(manualSetFlag_);
            ShowChartAttributes();
        });
        // Keeps the swatch, the caption and the button of this row, so ShowChartAttributes can
        // show or hide the whole row. The caption is taken from column 1, where AddColorRow placed
        // it.
        if (which == ChartColor::TankFarmGridLine) {
            tankFarmGridRow_ = {shpChartColor_[k], colorGrid->itemAtPosition(r, 1)->widget(), pick};
        }
    }
    colorGrid->setColumnStretch(1, 1);
    chartGrid->addWidget(colors, 5, 0, 1, 3);
    chkShowLegend_ = new QCheckBox(QStringLiteral("Show legend"), chart);
    Name(chkShowLegend_, QStringLiteral("chkShowLegend"), QStringLiteral("Show legend"));
    connect(chkShowLegend_, &QCheckBox::clicked, this, [this](bool on) {
        if (!manualSetFlag_) {
            Chart().showLegend = on;
        }
    });
    chartGrid->addWidget(chkShowLegend_, 6, 0, 1, 3);
    chartGrid->setRowStretch(7, 1);
    chartGrid->setColumnStretch(2, 1);

    fraGrid_ = new QGroupBox(QStringLiteral(" Grid attributes : "), content);
    fraGrid_->setObjectName(QStringLiteral("fraGridAttributes"));
    auto* gridLayout = new QGridLayout(fraGrid_);
    gridLayout->setVerticalSpacing(3);
    const std::array<QString, 3> headers{QStringLiteral("X axis header :"),
                                         QStringLiteral("Y axis header :"),
                                         QStringLiteral("Z axis header :")};
    for (int a = 0; a < 3; ++a) {
        const auto i = static_cast<std::size_t>(a);
        auto* caption = new QLabel(headers[i], fraGrid_);
        auto* box = new QLineEdit(fraGrid_);
        // The accessible name drops the last two characters of the caption. For example, "X axis
        // header :" becomes "X axis header".
        Name(box, QStringLiteral("txtAxisHeader%1").arg(a), headers[i].left(headers[i].size() - 2));
        caption->setBuddy(box);
        SelectAllOnFocus(box);
        txtAxisHeader_[i] = box;
        gridLayout->addWidget(caption, a, 0);
        gridLayout->addWidget(box, a, 1, 1, 2);
        connect(box, &QLineEdit::textEdited, this, [this, a](const QString& text) {
            if (manualSetFlag_) {
                return;
            }
            // The pointer table picks the header field by a: 0 is xHeader, 1 is yHeader and 2 is
            // zHeader.
            const std::array<std::string*, 3> boxes{&Chart().xHeader, &Chart().yHeader,
                                                    &Chart().zHeader};
            *boxes[static_cast<std::size_t>(a)] = text.toStdString();
        });
    }
    auto* gridColors = new QWidget(fraGrid_);
    auto* gridColorLayout = new QGridLayout(gridColors);
    gridColorLayout->setContentsMargins(0, 0, 0, 0);
    gridColorLayout->setVerticalSpacing(2);
    // The grid frame holds the Scale and GridLine colour rows. They use the same enum-indexed
    // slots in shpChartColor_ and kChartColorNames as the chart frame's rows.
    const std::array<ChartColor, 2> gridRows{ChartColor::Scale, ChartColor::GridLine};
    for (int r = 0; r < 2; ++r) {
        const ChartColor which = gridRows[static_cast<std::size_t>(r)];
        const auto k = static_cast<std::size_t>(which);
        QPushButton* pick = AddColorRow(
            gridColorLayout, r, QString::fromLatin1(kChartColorNames[k]),
            QStringLiteral("ChartColor%1").arg(static_cast<int>(which)), shpChartColor_[k]);
        connect(pick, &QPushButton::clicked, this, [this, which] {
            flow_.Attributes().PickAttributeColor(which, colorDialog_);
            HoldHandlers hold(manualSetFlag_);
            ShowChartAttributes();
        });
    }
    gridColorLayout->setColumnStretch(1, 1);
    gridLayout->addWidget(gridColors, 3, 0, 1, 3);
    chkVerticalGrid_ = new QCheckBox(QStringLiteral("Show vertical grid lines"), fraGrid_);
    Name(chkVerticalGrid_, QStringLiteral("chkVerticalGrid"),
         QStringLiteral("Show vertical grid lines"));
    chkHorizontalGrid_ = new QCheckBox(QStringLiteral("Show horizontal grid lines"), fraGrid_);
    Name(chkHorizontalGrid_, QStringLiteral("chkHorizontalGrid"),
         QStringLiteral("Show horizontal grid lines"));
    connect(chkVerticalGrid_, &QCheckBox::clicked, this, [this](bool on) {
        if (!manualSetFlag_) {
            Chart().showVerticalGrid = on;
        }
    });
    connect(chkHorizontalGrid_, &QCheckBox::clicked, this, [this](bool on) {
        if (!manualSetFlag_) {
            Chart().showHorizontalGrid = on;
        }
    });
    gridLayout->addWidget(chkVerticalGrid_, 4, 0, 1, 3);
    gridLayout->addWidget(chkHorizontalGrid_, 5, 0, 1, 3);

    chkYThreshold_ = new QCheckBox(QStringLiteral("Y threshold value :"), fraGrid_);
    Name(chkYThreshold_, QStringLiteral("chkYThreshold"), QStringLiteral("Y threshold value"));
    lblThresholdValue_ = new QLabel(fraGrid_);
    Name(lblThresholdValue_, QStringLiteral("lblThresholdValue"), QStringLiteral("Y threshold"));
    lblThresholdValue_->setFrameShape(QFrame::StyledPanel);
    lblThresholdValue_->setFrameShadow(QFrame::Sunken);
    // Wide enough for the text "-0.00E+00" in the current font, plus 10 pixels.
    lblThresholdValue_->setMinimumWidth(
        fontMetrics().horizontalAdvance(QStringLiteral("-0.00E+00")) + 10);
    lblThresholdValue_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    sldThreshold_ = new QSlider(Qt::Horizontal, fraGrid_);
    Name(sldThreshold_, QStringLiteral("sldThreshold"), QStringLiteral("Y threshold slider"));
    // Arrow keys move the slider by 1 and page keys by a tenth of the range. If the maximum were
    // 1000, a page step would be 100.
    sldThreshold_->setRange(0, kThresholdSliderMax);
    sldThreshold_->setSingleStep(1);
    sldThreshold_->setPageStep(kThresholdSliderMax / 10);
    for (int b = 0; b < 2; ++b) {
        auto* bound = new QLabel(fraGrid_);
        Name(bound, QStringLiteral("lblThresholdBound%1").arg(b),
             b == 0 ? QStringLiteral("Lowest threshold") : QStringLiteral("Highest threshold"));
        lblThresholdBound_[static_cast<std::size_t>(b)] = bound;
    }
    // The upper bound is right-aligned in column 2, so it sits under the right end of the slider.
    lblThresholdBound_[1]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Stores the flag, then refreshes the threshold. That shows or hides the value, slider and
    // bounds to match.
    connect(chkYThreshold_, &QCheckBox::clicked, this, [this](bool on) {
        if (manualSetFlag_) {
            return;
        }
        Chart().useYThreshold = on;
        HoldHandlers hold(manualSetFlag_);
        ShowThreshold();
    });
    // valueChanged also fires when ShowThreshold calls setValue. OnThresholdMoved returns early in
    // that case because the refresh runs under HoldHandlers.
    connect(sldThreshold_, &QSlider::valueChanged, this, &frmWizard::OnThresholdMoved);
    gridLayout->addWidget(chkYThreshold_, 6, 0, 1, 2);
    gridLayout->addWidget(lblThresholdValue_, 6, 2);
    gridLayout->addWidget(sldThreshold_, 7, 0, 1, 3);
    gridLayout->addWidget(lblThresholdBound_[0], 8, 0);
    gridLayout->addWidget(lblThresholdBound_[1], 8, 2);
    gridLayout->setRowStretch(9, 1);
    gridLayout->setColumnStretch(1, 1);

    layout->addWidget(chart, 1);
    layout->addWidget(fraGrid_, 1);
    return panel;
}

// ---- Showing the chart definition ----

void frmWizard::ShowAttributeSteps() {
    // Redraws every attribute panel and the finished page from the chart definition, in turn. Both
    // surfaces are redrawn whether or not the chart type shows them.
    ShowSeriesAttributes();
    ShowMarkerAttributes();
    ShowSurfaceAttributes(0);
    ShowSurfaceAttributes(1);
    ShowChartAttributes();
    ShowFinished();
}

void frmWizard::ShowSeriesAttributes() {
    const SeriesPanel& d = flow_.Series();
    const ChartControls c = d.Controls();
    const SeriesEditor& editor = d.Editor();
    ShowList(lstColumns_, d.SeriesList(), d.CurListSeries());
    // CurListSeries is 1-based. Zero or less means no series is selected, and both edit boxes are
    // emptied.
    const bool selected = d.CurListSeries() >= 1;
    if (!selected) {
        txtSeriesName_->clear();
        txtSeriesDescription_->clear();
    } else {
        SetLineText(txtSeriesName_, editor.name);
        const QString description = QString::fromStdString(editor.description);
        // setPlainText resets the caret and fires textChanged, so it is called only when the text
        // really differs.
        if (txtSeriesDescription_->toPlainText() != description) {
            txtSeriesDescription_->setPlainText(description);
        }
    }
    const std::array<bool, 2> applies{c.seriesTransparency, c.seriesGlow};
    const std::array<bool, 2> on{editor.transparencyOn, editor.glowOn};
    const std::array<int, 2> index{editor.transparencyIndex, editor.glowIndex};
    // For transparency (0) and glow (1): the check shows when the chart type uses it. The value
    // list shows only when the control applies and is ticked. A tick that is off sets the list
    // index to -1, which clears it.
    for (std::size_t v = 0; v < 2; ++v) {
        chkSeriesValue_[v]->setVisible(applies[v]);
        chkSeriesValue_[v]->setChecked(on[v]);
        cboSeriesValue_[v]->setVisible(applies[v] && on[v]);
        SetListIndex(cboSeriesValue_[v], on[v] ? index[v] : -1);
    }
    lblSeriesDescription_->setVisible(c.legend);
    txtSeriesDescription_->setVisible(c.legend);
    lblSeriesColor_->setVisible(c.seriesColor);
    shpSeriesSample_->setVisible(c.seriesColor);
    cmdSeriesColor_->setVisible(c.seriesColor);
    // The sample is painted even when hidden, so it is already correct if a later chart type shows
    // it.
    Paint(shpSeriesSample_, editor.color);
    // Runs last because ShowList above may have changed the items and the scroll position the
    // swatches follow.
    ShowSeriesColors();
}

// Swatch j shows the colour of the series in the j-th visible row of the list.
void frmWizard::ShowSeriesColors() {
    const SeriesPanel& d = flow_.Series();
    // Swatches need both the control and at least one item. The column itself follows only the
    // control.
    const bool shown = d.Controls().seriesColor && lstColumns_->count() > 0;
    swatchColumn_->setVisible(d.Controls().seriesColor);
    // The first visible row is the item under viewport point (2, 2). Over empty space indexAt
    // gives an invalid index with row -1, which max clamps to 0.
    const int top =
        lstColumns_->count() > 0 ? std::max(0, lstColumns_->indexAt(QPoint(2, 2)).row()) : 0;
    // One optional colour per swatch slot, starting at series row `top`. An empty entry leaves
    // that slot hidden.
    const auto colors = d.SeriesSwatches(top);
    // Turns viewport y values into swatch-column y values: the list's offset from the column plus
    // the viewport's offset inside the list frame. For example, list and column both at 20 with
    // the viewport at 1 give an offset of 1.
    const int offset = lstColumns_->geometry().top() - swatchColumn_->geometry().top() +
                       lstColumns_->viewport()->geometry().top();
    const int viewBottom = lstColumns_->viewport()->height();
    for (int j = 0; j < kSeriesSwatchCount; ++j) {
        QFrame* swatch = shpSeriesColor_[static_cast<std::size_t>(j)];
        const auto& color = colors[static_cast<std::size_t>(j)];
        const QRect row = top + j < lstColumns_->count()
                              ? lstColumns_->visualItemRect(lstColumns_->item(top + j))
                              : QRect();
        // Each visible swatch needs an existing row, a colour, and a row that ends inside the
        // viewport. A row cut off at the bottom gets no swatch.
        const bool visible =
            shown && color.has_value() && row.isValid() && row.bottom() <= viewBottom;
        if (visible) {
            Paint(swatch, *color);
            // The swatch is 4 pixels shorter than the row, but at least 4 pixels high, and centred
            // in it. An 18-pixel row gives a 14-pixel swatch 2 pixels below the row's top.
            const int height = std::max(4, row.height() - 4);
            swatch->setFixedSize(kSwatchWidth, height);
            swatch->move(1, offset + row.top() + (row.height() - height) / 2);
        }
        swatch->setVisible(visible);
    }
}

void frmWizard::ShowMarkerAttributes() {
    const SeriesPanel& d = flow_.Series();
    // The list is rebuilt from the panel's marker list and selection. The name box shows the
    // panel's text for the current row.
    ShowList(lstMarkers_, d.MarkerList(), d.CurListMarker());
    SetLineText(txtMarkerName_, d.MarkerNameText());
}

void frmWizard::ShowSurfaceAttributes(int k) {
    const ChartControls c = flow_.Attributes().Controls();
    // at() throws if k is not a valid surface index; only 0 and 1 are passed here.
    const SurfaceAttributes& surface = Chart().surfaces.at(static_cast<std::size_t>(k));
    // Frame 0 follows primarySurface and frame 1 follows secondarySurface in the chart type's
    // controls.
    fraSurface_[static_cast<std::size_t>(k)]->setVisible(k == 0 ? c.primarySurface
                                                                : c.secondarySurface);
    Paint(shpSurfaceColor_[static_cast<std::size_t>(k)], surface.color);
    const std::array<bool, 2> on{surface.transparencyOn, surface.glowOn};
    const std::array<int, 2> index{surface.transparencyIndex, surface.glowIndex};
    for (std::size_t v = 0; v < 2; ++v) {
        const std::size_t slot = 2 * static_cast<std::size_t>(k) + v;
        chkSurfaceValue_[slot]->setVisible(c.surfaceTransparencyGlow);
        chkSurfaceValue_[slot]->setChecked(on[v]);
        cboSurfaceValue_[slot]->setVisible(c.surfaceTransparencyGlow && on[v]);
        // Unlike the series lists, the stored index is shown even while the tick is off; the list
        // is simply hidden then.
        SetListIndex(cboSurfaceValue_[slot], index[v]);
    }
}

void frmWizard::ShowChartAttributes() {
    const ChartDefinition& d = Chart();
    const ChartControls c = flow_.Attributes().Controls();
    SetLineText(txtTitle_, d.ChartTitle());
    SetListIndex(cboDimension_[0], d.widthIndex);
    SetListIndex(cboDimension_[1], d.heightIndex);
    SetListIndex(cboDimension_[2], d.depthIndex);
    SetListIndex(cboFont_, d.fontIndex);
    // Every colour slot is painted by its enum index, including rows the current chart type hides.
    for (int k = 0; k < kChartColorCount; ++k) {
        Paint(shpChartColor_[static_cast<std::size_t>(k)],
              d.ChartColorValue(static_cast<ChartColor>(k)));
    }
    // The tank-farm grid-line swatch, caption and button show or hide together.
    for (QWidget* part : tankFarmGridRow_) {
        part->setVisible(c.tankFarmGridSwatch);
    }
    chkShowLegend_->setChecked(d.ChartShowLegend());
    // The legend check keeps showing the stored value even when this chart type disables it.
    chkShowLegend_->setEnabled(c.legend);
    fraGrid_->setVisible(c.gridPanel);
    SetLineText(txtAxisHeader_[0], d.xHeader);
    SetLineText(txtAxisHeader_[1], d.yHeader);
    SetLineText(txtAxisHeader_[2], d.zHeader);
    chkVerticalGrid_->setChecked(d.ShowVerticalGridLines());
    chkHorizontalGrid_->setChecked(d.ShowHorizontalGridLines());
    // When the chart type locks the grid checks, they show the stored values but cannot be
    // changed.
    chkVerticalGrid_->setEnabled(!c.gridChecksLocked);
    chkHorizontalGrid_->setEnabled(!c.gridChecksLocked);
    ShowThreshold();
}

void frmWizard::ShowThreshold() {
    const ThresholdPanel& threshold = flow_.Threshold();
    const bool on = Chart().UseYThreshold();
    chkYThreshold_->setChecked(on);
    lblThresholdValue_->setText(QString::fromStdString(threshold.ValueText()));
    lblThresholdBound_[0]->setText(QString::fromStdString(threshold.LowerText()));
    lblThresholdBound_[1]->setText(QString::fromStdString(threshold.UpperText()));
    // setValue emits valueChanged, so it is called only when the panel's position differs from the
    // slider's.
    if (sldThreshold_->value() != threshold.SliderPosition()) {
        sldThreshold_->setValue(threshold.SliderPosition());
    }
    // With the threshold off, only the check stays visible; the value, the slider and both bounds
    // are hidden.
    for (QWidget* part : std::initializer_list<QWidget*>{
             lblThresholdValue_, sldThreshold_, lblThresholdBound_[0], lblThresholdBound_[1]}) {
        part->setVisible(on);
    }
}

// ---- Handlers ----

void frmWizard::OnSeriesClicked(int row) {
    // Row -1 comes from a cleared list or a removed selection and selects nothing. Otherwise the
    // 0-based row becomes the panel's 1-based series number.
    if (manualSetFlag_ || row < 0) {
        return;
    }
    flow_.Series().SelectSeries(row + 1);
    HoldHandlers hold(manualSetFlag_);
    ShowSeriesAttributes();
}

void frmWizard::OnSeriesNameEdited(const QString& text) {
    if (manualSetFlag_) {
        return;
    }
    flow_.Series().SetSeriesName(text.toStdString());
    HoldHandlers hold(manualSetFlag_);
    // Only the list is refreshed, not the whole panel. The name box the user is typing in is left
    // untouched while the list row shows the new name.
    ShowList(lstColumns_, flow_.Series().SeriesList(), flow_.Series().CurListSeries());
}

void frmWizard::OnSeriesCheck(bool transparency, bool on) {
    if (manualSetFlag_) {
        return;
    }
    if (transparency) {
        flow_.Series().TickSeriesTransparency(on);
    } else {
        flow_.Series().TickSeriesGlow(on);
    }
    HoldHandlers hold(manualSetFlag_);
    ShowSeriesAttributes();
}

void frmWizard::OnMarkerClicked(int row) {
    if (manualSetFlag_ || row < 0) {
        return;
    }
    // The panel first takes the new 1-based row and runs its own ShowMarkerAttributes step. The
    // window then reads MarkerNameText for the name box.
    flow_.Series().SetCurListMarker(row + 1);
    flow_.Series().ShowMarkerAttributes();
    HoldHandlers hold(manualSetFlag_);
    ShowMarkerAttributes();
}

// The tick goes to surface k's transparency or glow in the attributes panel. Then only that
// surface is redrawn, which shows or hides its value list.
void frmWizard::OnSurfaceCheck(int k, bool transparency, bool on) {
    if (manualSetFlag_) {
        return;
    }
    if (transparency) {
        flow_.Attributes().SetSurfaceTransparencyOn(k, on);
    } else {
        flow_.Attributes().SetSurfaceGlowOn(k, on);
    }
    HoldHandlers hold(manualSetFlag_);
    ShowSurfaceAttributes(k);
}

void frmWizard::OnThresholdMoved(int position) {
    if (manualSetFlag_) {
        return;
    }
    // The threshold panel takes the raw slider position. ShowThreshold then reads back the value
    // and bound texts the panel derives from it.
    flow_.Threshold().SetSliderPosition(position);
    HoldHandlers hold(manualSetFlag_);
    ShowThreshold();
}

}  // namespace plotvane
