// How the fields of a line are found: step 2 (Fixed Length Selection) marks the column breaks of
// a fixed-width file on the column-break control; step 3 (Token selection) ticks the delimiters
// of a delimited file and shows the data as they cut it.
#pragma once

#include <array>

#include "app/wizard/WizardPage.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QStackedWidget;

namespace plotvane {

class AllignText;
class DataGridView;

class FieldsPage : public WizardPage {
    Q_OBJECT

  public:
    FieldsPage(WizardFlow& flow, QWidget* parent);

    void Show(int step) override;

  private:
    QWidget* BuildColumnBreaks();
    QWidget* BuildDelimiters();
    void ShowColumnBreaks();
    void ShowDelimiters();
    void OnBreaksChanged();
    void OnDelimiterChanged();
    void OnOtherTicked(bool on);

    QStackedWidget* steps_;

    // Step 2.
    AllignText* txtFixedWidth_ = nullptr;

    // Step 3.
    std::array<QCheckBox*, 5> chkDelimiter_{};
    QLineEdit* txtOther_ = nullptr;
    QCheckBox* chkConsecutive_ = nullptr;
    QComboBox* cboQualifier_ = nullptr;
    DataGridView* grid_ = nullptr;
};

}  // namespace plotvane
