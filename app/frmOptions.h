// "Preferences": the modal window that edits the user's preferences on five pages. It shows the
// values of the preferences object; OK writes them all to the settings store, Cancel and Escape
// forget the edits.
#pragma once

#include <QDialog>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFrame;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;

namespace plotvane {

class ProgOptions;
class SettingsStore;
class UserPrompt;
class frmSelDir;

class frmOptions : public QDialog {
    Q_OBJECT

  public:
    // The platform colour dialog preset to a colour: the colour chosen (0x00BBGGRR), or nothing
    // when the user closed it without a choice.
    using ColorDialog = std::function<std::optional<std::int32_t>(std::int32_t current)>;

    // The tabs, in their order.
    enum Page { kFolderPage, kDataHandlingPage, kGeneralPage, kWizardDefaultsPage, kAdvancedPage };

    // `store` is the store `options` lives in: OK asks it whether the values reached it.
    // `folderPicker` serves the four "Browse" buttons and outlives the window.
    frmOptions(ProgOptions& options, SettingsStore& store, UserPrompt& prompt,
               frmSelDir& folderPicker, QWidget* parent = nullptr);

    void SetColorDialog(ColorDialog dialog) { colorDialog_ = std::move(dialog); }

    QTabWidget* Tabs() const { return tabs_; }

  public slots:
    // OK: checks the folders, writes every preference and stays open, with a message, when the
    // settings store cannot keep them.
    void accept() override;
    // Cancel, Escape and the window's close button.
    void reject() override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget* BuildFolderPage();
    QWidget* BuildDataHandlingPage();
    QWidget* BuildGeneralPage();
    QWidget* BuildWizardDefaultsPage();
    QWidget* BuildAdvancedPage();
    QWidget* BuildColors();
    QWidget* BuildDimensions();

    void ShowValues();
    void StoreValues();

    void Browse(int row);
    // Tidies the folder box's text; false, after telling the user, when the folder is refused.
    bool LeaveFolderBox(int row);
    void ReturnToFolderBox(int row);
    void LeaveDefaultValue();
    void PickColor(int k);
    void ShowColor(int k, std::int32_t color);
    void CycleTabs(int step);

    ProgOptions& options_;
    SettingsStore& store_;
    UserPrompt& prompt_;
    frmSelDir& folderPicker_;
    ColorDialog colorDialog_;

    QTabWidget* tabs_ = nullptr;
    QPushButton* cmdOK_ = nullptr;
    QPushButton* cmdCancel_ = nullptr;
    std::array<QLineEdit*, 4> txtFolder_{};
    std::array<QPushButton*, 4> cmdBrowse_{};
    QButtonGroup* dataHandling_ = nullptr;
    QLineEdit* txtDefaultValue_ = nullptr;
    std::string rememberedValue_;  // the default value box's text when the focus came
    QSpinBox* numLines_ = nullptr;
    QCheckBox* chkPowerWindow_ = nullptr;
    QButtonGroup* font_ = nullptr;
    std::array<QFrame*, 8> swatch_{};
    std::array<QPushButton*, 8> cmdColor_{};
    std::array<std::int32_t, 8> colors_{};
    QCheckBox* chkShowLegend_ = nullptr;
    QCheckBox* chkVerticalLines_ = nullptr;
    QCheckBox* chkHorizontalLines_ = nullptr;
    std::array<QComboBox*, 3> dimension_{};
    QComboBox* chartType_ = nullptr;
    QButtonGroup* labelMode_ = nullptr;  // button ids are LabelMode values
    QSpinBox* everyN_ = nullptr;
};

}  // namespace plotvane
