// Step 1 (Data parsing): what was found in the data file when it was picked, delimited or fixed
// width, the heading rows and whether they name every column, the first data row, "Split data
// file", and the data file's first lines coloured by their role.
#pragma once

#include <array>

#include "app/wizard/WizardPage.h"

class QCheckBox;
class QLabel;
class QRadioButton;

namespace plotvane {

class RowNumberBox;
class Tessaro;
struct ProgramContext;

class FormatPage : public WizardPage {
    Q_OBJECT

  public:
    FormatPage(WizardFlow& flow, ProgramContext& program, QWidget* parent);

    void Show(int step) override;

  private:
    QWidget* BuildFormat();
    void BuildRows(QWidget*& headings, QWidget*& import);
    QLayout* BuildKey();
    void ShowRowBoxes();
    void OnRowKey(int box, char32_t key, bool selected);
    void OnRowStep(int box, int steps);
    void OnRowLeft(int box);

    ProgramContext& program_;
    QRadioButton* optDelimited_ = nullptr;
    QRadioButton* optFixedWidth_ = nullptr;
    QLabel* lblFound_ = nullptr;
    std::array<RowNumberBox*, 3> rowBox_{};  // first heading, last heading, start row
    QCheckBox* chkEveryColumn_ = nullptr;
    QCheckBox* chkSplitData_ = nullptr;
    Tessaro* txtFile_ = nullptr;
};

}  // namespace plotvane
