// Step 9 (Chart attributes): the title, sizes, font, colours and legend of the chart, and its
// grid: axis headers, colours, grid lines and the Y threshold.
#pragma once

#include <array>
#include <vector>

#include "app/wizard/WizardPage.h"

class QCheckBox;
class QComboBox;
class QGridLayout;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QSlider;

namespace plotvane {

class ChartAttributesPage : public WizardPage {
    Q_OBJECT

  public:
    // `chooseColor` is the colour dialog; the page keeps a reference, so that another one put
    // in its place later is used.
    ChartAttributesPage(WizardFlow& flow, const ColorChooser& chooseColor, QWidget* parent);

    void Show(int step) override;

  private:
    QGroupBox* BuildChart();
    QWidget* BuildColors(QWidget* parent, const std::vector<ChartColor>& colors);
    QGroupBox* BuildGrid();
    void BuildThreshold(QGridLayout* grid, int row);
    void ShowThreshold();

    const ColorChooser& chooseColor_;
    QLineEdit* txtTitle_ = nullptr;
    std::array<QComboBox*, 3> cboDimension_{};
    QComboBox* cboFont_ = nullptr;
    std::array<QFrame*, kChartColorCount> shpChartColor_{};
    std::array<QWidget*, 3> tankFarmGridRow_{};
    QCheckBox* chkShowLegend_ = nullptr;
    QGroupBox* fraGrid_ = nullptr;
    std::array<QLineEdit*, 3> txtAxisHeader_{};
    QCheckBox* chkVerticalGrid_ = nullptr;
    QCheckBox* chkHorizontalGrid_ = nullptr;
    QCheckBox* chkYThreshold_ = nullptr;
    QLabel* lblThresholdValue_ = nullptr;
    QSlider* sldThreshold_ = nullptr;
    std::array<QLabel*, 2> lblThresholdBound_{};
};

}  // namespace plotvane
