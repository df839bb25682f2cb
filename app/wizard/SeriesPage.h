// Steps 7 and 8: the attributes of each series (name, legend description, transparency, glow,
// colour) beside the list of series with their colour swatches; then the names of the rows and
// the attributes of the surfaces.
#pragma once

#include <array>

#include "app/wizard/WizardPage.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;

namespace plotvane {

class SeriesPage : public WizardPage {
    Q_OBJECT

  public:
    // `chooseColor` is the colour dialog; the page keeps a reference, so that another one put
    // in its place later is used.
    SeriesPage(WizardFlow& flow, const ColorChooser& chooseColor, QWidget* parent);

    void Show(int step) override;

  private:
    QWidget* BuildSeries();
    QWidget* BuildSeriesEditor(QWidget* parent);
    QWidget* BuildRows();
    QGroupBox* BuildSurface(int k, QWidget* parent);
    void ShowSeries();
    void ShowSeriesColors();
    void ShowRows();
    void ShowSurface(int k);
    void OnSeriesClicked(int row);
    void OnSeriesNameEdited(const QString& text);
    void OnSeriesCheck(bool transparency, bool on);
    void OnMarkerClicked(int row);
    void OnSurfaceCheck(int k, bool transparency, bool on);

    const ColorChooser& chooseColor_;
    QStackedWidget* steps_;

    // Step 7.
    QListWidget* lstColumns_ = nullptr;
    QWidget* swatchColumn_ = nullptr;
    std::array<QFrame*, kSeriesSwatchCount> shpSeriesColor_{};
    QLineEdit* txtSeriesName_ = nullptr;
    QLabel* lblSeriesDescription_ = nullptr;
    QPlainTextEdit* txtSeriesDescription_ = nullptr;
    std::array<QCheckBox*, 2> chkSeriesValue_{};  // transparency, glow
    std::array<QComboBox*, 2> cboSeriesValue_{};
    QLabel* lblSeriesColor_ = nullptr;
    QFrame* shpSeriesSample_ = nullptr;
    QPushButton* cmdSeriesColor_ = nullptr;

    // Step 8.
    QListWidget* lstMarkers_ = nullptr;
    QLineEdit* txtMarkerName_ = nullptr;
    std::array<QGroupBox*, 2> fraSurface_{};
    std::array<QFrame*, 2> shpSurfaceColor_{};
    std::array<QCheckBox*, 4> chkSurfaceValue_{};  // 2k transparency, 2k + 1 glow
    std::array<QComboBox*, 4> cboSurfaceValue_{};
};

}  // namespace plotvane
