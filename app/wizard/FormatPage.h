// Step 1 (Data parsing): delimited or fixed width, the heading rows, the first data row, "Split
// data file", and the data file's first lines coloured by their role.
#pragma once

#include <array>

#include "app/wizard/WizardPage.h"

class QCheckBox;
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
    std::array<RowNumberBox*, 3> rowBox_{};  // first heading, last heading, start row
    QCheckBox* chkSplitData_ = nullptr;
    Tessaro* txtFile_ = nullptr;
};

}  // namespace plotvane
