// Step 4 (Data preview): whether the series run down the columns or along the rows, and the
// data as the chart will take it.
#pragma once

#include "app/wizard/WizardPage.h"

class QRadioButton;

namespace plotvane {

class DataGridView;

class DataSeriesPage : public WizardPage {
    Q_OBJECT

  public:
    DataSeriesPage(WizardFlow& flow, QWidget* parent);

    void Show(int step) override;

  private:
    QRadioButton* optColumns_;
    QRadioButton* optRows_;
    DataGridView* grid_;
};

}  // namespace plotvane
