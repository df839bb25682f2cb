// Steps 5 and 6: the ten chart types as pictures, then the options of the chosen type in two
// bands (without and with split data), each with its description.
#pragma once

#include <array>

#include "app/wizard/WizardPage.h"

class QLabel;
class QStackedWidget;

namespace plotvane {

class PictureTile;

class ChartTypePage : public WizardPage {
    Q_OBJECT

  public:
    ChartTypePage(WizardFlow& flow, QWidget* parent);

    void Show(int step) override;

  private:
    QWidget* BuildTypes();
    QWidget* BuildOptions();
    void ShowTypes();
    void ShowOptions();
    void OnTypeClicked(int type);
    void OnOptionClicked(int slot);

    QStackedWidget* steps_;

    // Step 5.
    std::array<PictureTile*, 10> typeTile_{};
    QLabel* lblTypeDescription_ = nullptr;

    // Step 6: five places on each band; each shows the option whose number it holds.
    std::array<PictureTile*, 10> optionTile_{};
    std::array<int, 10> optionOfTile_{};
    std::array<QLabel*, 2> lblBand_{};
    QLabel* lblOptionDescription_ = nullptr;
};

}  // namespace plotvane
