/*
 * Builds the chart-attributes step as two group boxes side by side: one for the chart's title,
 * sizes, font, colours and legend, and one for the grid's axis headers, colours, grid lines and Y
 * threshold. User edits go straight into the chart definition returned by Chart() or into the
 * flow's attributes and threshold panels. Show reads those back into every widget, so the
 * constructor's Build methods must have created all widgets first. The widget signals used are
 * ones Qt emits only for user actions (textEdited, activated, clicked), or are blocked while Show
 * or ShowThreshold set values, so refreshing the page never writes back into the definition.
 */
#include "app/wizard/ChartAttributesPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>

#include "app/wizard/ColorRows.h"
#include "app/wizard/WizardWidgets.h"
#include "base/ProgOptions.h"

namespace plotvane {

ChartAttributesPage::ChartAttributesPage(WizardFlow& flow, const ColorChooser& chooseColor,
                                         QWidget* parent)
    : WizardPage(flow, parent), chooseColor_(chooseColor) {
    // Both group boxes get stretch 1, so they share the page's width equally.
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(BuildChart(), 1);
    layout->addWidget(BuildGrid(), 1);
}

QGroupBox* ChartAttributesPage::BuildChart() {
    auto* chart = new QGroupBox(tr(" Chart attributes : "), this);
    chart->setObjectName(QStringLiteral("fraChartAttributes"));
    auto* grid = new QGridLayout(chart);
    grid->setVerticalSpacing(3);
    auto* titleCaption = new QLabel(tr("Title :"), chart);
    txtTitle_ = new QLineEdit(chart);
    Name(txtTitle_, QStringLiteral("txtTitle"), tr("Title"));
    titleCaption->setBuddy(txtTitle_);
    SelectAllOnFocus(txtTitle_);
    // textEdited fires only on typing, not on the SetLineText call in Show, so a refresh does not
    // rewrite the title.
    connect(txtTitle_, &QLineEdit::textEdited, this,
            [this](const QString& text) { Chart().title = text.toStdString(); });
    grid->addWidget(titleCaption, 0, 0);
    grid->addWidget(txtTitle_, 0, 1, 1, 2);

    const std::array<QString, 3> dimensions{tr("Width (X) :"), tr("Height (Y) :"),
                                            tr("Depth (Z) :")};
    const std::array<QString, 3> names{QStringLiteral("Width"), QStringLiteral("Height"),
                                       QStringLiteral("Depth")};
    const std::array<QString, 3> accessibleNames{tr("Width"), tr("Height"), tr("Depth")};
    // Index d picks the dimension: 0 is width, 1 is height and 2 is depth, in rows 1 to 3 of the
    // grid. It is captured by value so each combo box's lambda calls its own setter.
    for (int d = 0; d < 3; ++d) {
        const auto i = static_cast<std::size_t>(d);
        auto* caption = new QLabel(dimensions[i], chart);
        auto* list = new QComboBox(chart);
        Name(list, QStringLiteral("cbo") + names[i], accessibleNames[i]);
        for (std::string_view value : kDimensionChoices) {
            list->addItem(Text(value));
        }
        caption->setBuddy(list);
        cboDimension_[i] = list;
        grid->addWidget(caption, 1 + d, 0);
        grid->addWidget(list, 1 + d, 1);
        // activated is emitted only for a user's choice, not for SetListIndex in Show.
        connect(list, &QComboBox::activated, this, [this, d](int index) {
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
    auto* fontCaption = new QLabel(tr("Text font :"), chart);
    cboFont_ = new QComboBox(chart);
    Name(cboFont_, QStringLiteral("cboFont"), tr("Text font"));
    for (std::string_view font : kFontNames) {
        cboFont_->addItem(Text(font));
    }
    fontCaption->setBuddy(cboFont_);
    connect(cboFont_, &QComboBox::activated, this,
            [this](int index) { flow_.Attributes().SetChartFontIndex(index); });
    grid->addWidget(fontCaption, 4, 0);
    grid->addWidget(cboFont_, 4, 1);

    // This frame gets only these four colours; Scale and GridLine go into the grid frame. Every
    // swatch still lands in shpChartColor_ at its colour's index.
    grid->addWidget(BuildColors(chart, {ChartColor::Header, ChartColor::Background,
                                        ChartColor::Title, ChartColor::TankFarmGridLine}),
                    5, 0, 1, 3);
    chkShowLegend_ = new QCheckBox(tr("Show legend"), chart);
    Name(chkShowLegend_, QStringLiteral("chkShowLegend"), tr("Show legend"));
    // clicked rather than toggled, so setChecked in Show does not feed back into the definition.
    connect(chkShowLegend_, &QCheckBox::clicked, this,
            [this](bool on) { Chart().showLegend = on; });
    grid->addWidget(chkShowLegend_, 6, 0, 1, 3);
    // The empty row 7 takes the spare height, keeping the rows packed at the top. Column 2 takes
    // the spare width.
    grid->setRowStretch(7, 1);
    grid->setColumnStretch(2, 1);
    return chart;
}

// The colour rows of a frame: swatch, caption, "Select color".
QWidget* ChartAttributesPage::BuildColors(QWidget* parent, const std::vector<ChartColor>& colors) {
    // One caption per ChartColor value, indexed by the value cast to size_t, so the order must
    // follow the enum.
    const std::array<QString, kChartColorCount> captions{
        tr("Header color"),     tr("Scale color"),     tr("Title color"),
        tr("Background color"), tr("Grid line color"), tr("Grid line color")};
    auto* rows = new QWidget(parent);
    auto* grid = new QGridLayout(rows);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(2);
    // r is the row inside this frame, while k is the colour's own slot. For example, GridLine is
    // row 1 of the grid frame but keeps its enum index in shpChartColor_.
    for (int r = 0; r < static_cast<int>(colors.size()); ++r) {
        const ChartColor which = colors[static_cast<std::size_t>(r)];
        const auto k = static_cast<std::size_t>(which);
        // AddColorRow stores the new swatch through the reference into shpChartColor_[k]. The
        // names become "cmdChartColor<n>" and "shpChartColor<n>".
        QPushButton* pick = AddColorRow(grid, r, captions[k],
                                        QStringLiteral("ChartColor%1").arg(static_cast<int>(which)),
                                        shpChartColor_[k]);
        connect(pick, &QPushButton::clicked, this, [this, which] {
            flow_.Attributes().PickAttributeColor(which, chooseColor_);
            // Swatches are painted only in Show, so the whole page is refreshed after the dialog
            // to bring the swatch up to date.
            Show(9);
        });
        if (which == ChartColor::TankFarmGridLine) {
            // Column 1 holds the caption label AddColorRow placed there. The swatch, caption and
            // button are kept so Show can hide this whole row.
            tankFarmGridRow_ = {shpChartColor_[k], grid->itemAtPosition(r, 1)->widget(), pick};
        }
    }
    grid->setColumnStretch(1, 1);
    return rows;
}

QGroupBox* ChartAttributesPage::BuildGrid() {
    // Kept as a member because Show hides the whole frame, and because BuildThreshold parents its
    // widgets to it. It must therefore be set before BuildThreshold is called below.
    fraGrid_ = new QGroupBox(tr(" Grid attributes : "), this);
    fraGrid_->setObjectName(QStringLiteral("fraGridAttributes"));
    auto* grid = new QGridLayout(fraGrid_);
    grid->setVerticalSpacing(3);
    const std::array<QString, 3> headers{tr("X axis header :"), tr("Y axis header :"),
                                         tr("Z axis header :")};
    const std::array<QString, 3> names{tr("X axis header"), tr("Y axis header"),
                                       tr("Z axis header")};
    // Axis a, from 0 to 2, maps to X, Y and Z on grid rows 0 to 2.
    for (int a = 0; a < 3; ++a) {
        const auto i = static_cast<std::size_t>(a);
        auto* caption = new QLabel(headers[i], fraGrid_);
        auto* box = new QLineEdit(fraGrid_);
        Name(box, QStringLiteral("txtAxisHeader%1").arg(a), names[i]);
        caption->setBuddy(box);
        SelectAllOnFocus(box);
        txtAxisHeader_[i] = box;
        grid->addWidget(caption, a, 0);
        grid->addWidget(box, a, 1, 1, 2);
        connect(box, &QLineEdit::textEdited, this, [this, a](const QString& text) {
            // Chart() is looked up on each edit, and the axis number selects which header string
            // to overwrite.
            const std::array<std::string*, 3> boxes{&Chart().xHeader, &Chart().yHeader,
                                                    &Chart().zHeader};
            *boxes[static_cast<std::size_t>(a)] = text.toStdString();
        });
    }
    // Row 3: the scale and grid-line colour rows.
    grid->addWidget(BuildColors(fraGrid_, {ChartColor::Scale, ChartColor::GridLine}), 3, 0, 1, 3);
    chkVerticalGrid_ = new QCheckBox(tr("Show vertical grid lines"), fraGrid_);
    Name(chkVerticalGrid_, QStringLiteral("chkVerticalGrid"), tr("Show vertical grid lines"));
    chkHorizontalGrid_ = new QCheckBox(tr("Show horizontal grid lines"), fraGrid_);
    Name(chkHorizontalGrid_, QStringLiteral("chkHorizontalGrid"), tr("Show horizontal grid lines"));
    connect(chkVerticalGrid_, &QCheckBox::clicked, this,
            [this](bool on) { Chart().showVerticalGrid = on; });
    connect(chkHorizontalGrid_, &QCheckBox::clicked, this,
            [this](bool on) { Chart().showHorizontalGrid = on; });
    grid->addWidget(chkVerticalGrid_, 4, 0, 1, 3);
    grid->addWidget(chkHorizontalGrid_, 5, 0, 1, 3);
    // The threshold takes rows 6 to 8, so the stretch goes to row 9.
    BuildThreshold(grid, 6);
    grid->setRowStretch(9, 1);
    grid->setColumnStretch(1, 1);
    return fraGrid_;
}

// "Y threshold value :" with its value, slider and bounds on rows `row` to `row` + 2.
void ChartAttributesPage::BuildThreshold(QGridLayout* grid, int row) {
    chkYThreshold_ = new QCheckBox(tr("Y threshold value :"), fraGrid_);
    Name(chkYThreshold_, QStringLiteral("chkYThreshold"), tr("Y threshold value"));
    lblThresholdValue_ = new QLabel(fraGrid_);
    Name(lblThresholdValue_, QStringLiteral("lblThresholdValue"), tr("Y threshold"));
    lblThresholdValue_->setFrameShape(QFrame::StyledPanel);
    lblThresholdValue_->setFrameShadow(QFrame::Sunken);
    // Wide enough for text like "-0.00E+00" plus 10 pixels, so the label keeps its width as the
    // value changes.
    lblThresholdValue_->setMinimumWidth(
        fontMetrics().horizontalAdvance(QStringLiteral("-0.00E+00")) + 10);
    lblThresholdValue_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    sldThreshold_ = new QSlider(Qt::Horizontal, fraGrid_);
    Name(sldThreshold_, QStringLiteral("sldThreshold"), tr("Y threshold slider"));
    sldThreshold_->setRange(0, kThresholdSliderMax);
    sldThreshold_->setSingleStep(1);
    // A page step is a tenth of the slider range, rounded down by integer division.
    sldThreshold_->setPageStep(kThresholdSliderMax / 10);
    const std::array<QString, 2> bounds{tr("Lowest threshold"), tr("Highest threshold")};
    for (int b = 0; b < 2; ++b) {
        auto* bound = new QLabel(fraGrid_);
        Name(bound, QStringLiteral("lblThresholdBound%1").arg(b),
             bounds[static_cast<std::size_t>(b)]);
        lblThresholdBound_[static_cast<std::size_t>(b)] = bound;
    }
    // The upper bound is right-aligned, so it sits under the right end of the slider, in column 2.
    lblThresholdBound_[1]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    connect(chkYThreshold_, &QCheckBox::clicked, this, [this](bool on) {
        Chart().useYThreshold = on;
        // Shows or hides the value, slider and bounds to match the new check state.
        ShowThreshold();
    });
    connect(sldThreshold_, &QSlider::valueChanged, this, [this](int position) {
        // The slider position goes to the threshold panel, then ShowThreshold reads back the value
        // and bound texts that panel derives from it.
        flow_.Threshold().SetSliderPosition(position);
        ShowThreshold();
    });
    grid->addWidget(chkYThreshold_, row, 0, 1, 2);
    grid->addWidget(lblThresholdValue_, row, 2);
    grid->addWidget(sldThreshold_, row + 1, 0, 1, 3);
    grid->addWidget(lblThresholdBound_[0], row + 2, 0);
    grid->addWidget(lblThresholdBound_[1], row + 2, 2);
}

void ChartAttributesPage::Show(int /*step*/) {
    const ChartDefinition& d = Chart();
    // Controls() is copied once; its flags decide what is visible or enabled below, separately
    // from the values held in the definition.
    const ChartControls c = flow_.Attributes().Controls();
    SetLineText(txtTitle_, Text(d.ChartTitle()));
    SetListIndex(cboDimension_[0], d.widthIndex);
    SetListIndex(cboDimension_[1], d.heightIndex);
    SetListIndex(cboDimension_[2], d.depthIndex);
    SetListIndex(cboFont_, d.fontIndex);
    // Paints every swatch of both frames, one for each ChartColor value.
    for (int k = 0; k < kChartColorCount; ++k) {
        Paint(shpChartColor_[static_cast<std::size_t>(k)],
              d.ChartColorValue(static_cast<ChartColor>(k)));
    }
    for (QWidget* part : tankFarmGridRow_) {
        // The tank-farm grid-line row (swatch, caption and button) appears only when the controls
        // allow it.
        part->setVisible(c.tankFarmGridSwatch);
    }
    chkShowLegend_->setChecked(d.ChartShowLegend());
    chkShowLegend_->setEnabled(c.legend);
    // When gridPanel is false the whole grid frame is hidden, including the threshold.
    fraGrid_->setVisible(c.gridPanel);
    SetLineText(txtAxisHeader_[0], Text(d.xHeader));
    SetLineText(txtAxisHeader_[1], Text(d.yHeader));
    SetLineText(txtAxisHeader_[2], Text(d.zHeader));
    chkVerticalGrid_->setChecked(d.ShowVerticalGridLines());
    chkHorizontalGrid_->setChecked(d.ShowHorizontalGridLines());
    // Locked grid checks still show their values but cannot be changed.
    chkVerticalGrid_->setEnabled(!c.gridChecksLocked);
    chkHorizontalGrid_->setEnabled(!c.gridChecksLocked);
    ShowThreshold();
}

void ChartAttributesPage::ShowThreshold() {
    const ThresholdPanel& threshold = flow_.Threshold();
    const bool on = Chart().UseYThreshold();
    chkYThreshold_->setChecked(on);
    lblThresholdValue_->setText(Text(threshold.ValueText()));
    lblThresholdBound_[0]->setText(Text(threshold.LowerText()));
    lblThresholdBound_[1]->setText(Text(threshold.UpperText()));
    // Setting the slider only when it differs, and with its signals blocked, keeps the
    // valueChanged handler from writing the position back and calling ShowThreshold again.
    if (sldThreshold_->value() != threshold.SliderPosition()) {
        const QSignalBlocker hold(sldThreshold_);
        sldThreshold_->setValue(threshold.SliderPosition());
    }
    // With the threshold off, only its check box stays visible.
    for (QWidget* part : std::initializer_list<QWidget*>{
             lblThresholdValue_, sldThreshold_, lblThresholdBound_[0], lblThresholdBound_[1]}) {
        part->setVisible(on);
    }
}

}  // namespace plotvane
