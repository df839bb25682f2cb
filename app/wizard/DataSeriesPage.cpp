/*
 * Step 4's page: two radio buttons choose whether the series run down the columns or along the
 * rows, and a preview grid with series check boxes shows the flow's import grid 1. Each user
 * change is written to the flow first. Show(4) then rereads the chart's orientation and the grid,
 * so the page reflects the flow rather than the widgets' own state.
 */
#include "app/wizard/DataSeriesPage.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/wizard/DataGridView.h"
#include "app/wizard/WizardWidgets.h"

namespace plotvane {

DataSeriesPage::DataSeriesPage(WizardFlow& flow, QWidget* parent) : WizardPage(flow, parent) {
    auto* series = new QGroupBox(tr("Data Series in:"), this);
    optColumns_ = new QRadioButton(tr("Col&umns"), series);
    Name(optColumns_, QStringLiteral("optDataSeries1"), tr("Data series in columns"));
    optRows_ = new QRadioButton(tr("&Rows"), series);
    Name(optRows_, QStringLiteral("optDataSeries0"), tr("Data series in rows"));
    auto* seriesLayout = new QHBoxLayout(series);
    seriesLayout->addWidget(optColumns_);
    seriesLayout->addWidget(optRows_);
    seriesLayout->addStretch(1);
    for (QRadioButton* option : {optColumns_, optRows_}) {
        connect(option, &QRadioButton::clicked, this, [this] {
            // Both buttons share one handler, which reads optColumns_ after the click: 1 means
            // columns and 0 rows, the same coding Show compares with ChartOrientation().
            flow_.PickOrientation(optColumns_->isChecked() ? 1 : 0);
            Show(4);
        });
    }

    grid_ = new DataGridView(this);
    Name(grid_, QStringLiteral("grdPreview1"), tr("Preview of the data series"));
    grid_->SetSeriesChecks(true);
    // n counts series from 1, as the view's signal gives it, and the grid is reloaded afterwards
    // so the preview takes the new selection.
    connect(grid_, &DataGridView::seriesChecked, this, [this](int n, bool on) {
        flow_.Import().ShowSeries(n, on);
        Show(4);
    });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(series);
    layout->addWidget(grid_, 1);
}

void DataSeriesPage::Show(int /*step*/) {
    const bool columns = Chart().ChartOrientation() == 1;
    optColumns_->setChecked(columns);
    optRows_->setChecked(!columns);
    grid_->SetGrid(flow_.Import().Grid(1));
}

}  // namespace plotvane
