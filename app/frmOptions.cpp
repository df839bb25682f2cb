/*
 * Builds the Preferences dialog and moves preference values between a ProgOptions object and its
 * controls. The constructor assembles five tab pages, then ShowValues fills every control from the
 * options. The folder, colour and dimension tables pair a caption with getter and setter member
 * pointers, so ShowValues and StoreValues walk the same rows in the order the pages were built. OK
 * tidies the default value, checks each folder, then StoreValues writes the controls back and
 * SaveOptions persists them, keeping the window open if the store reports a new failed write.
 * Cancel discards the edits, and an event filter applies the per-control rules on focus changes,
 * keystrokes and swatch clicks.
 */
#include "app/frmOptions.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFocusEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "app/PreferencePages.h"
#include "app/frmSelDir.h"
#include "app/wizard/ColorRows.h"
#include "app/wizard/WizardWidgets.h"
#include "base/Helpers.h"
#include "base/ProgOptions.h"
#include "base/SettingsStore.h"
#include "base/UserPrompt.h"

namespace plotvane {

namespace {

// The rows of the folder page, top to bottom.
struct FolderRow {
    // Ends in " :", which BuildFolderPage chops off to make the spoken name.
    const char* caption;
    // Called through options_.* in ShowValues; the setter below is called the same way in
    // StoreValues.
    std::string (ProgOptions::*get)();
    void (ProgOptions::*set)(const std::string&);
};
// The row index is also the index into txtFolder_ and cmdBrowse_ and the digit in the object
// names, so the loops that count to 4 depend on this order and size.
const std::array<FolderRow, 4> kFolderRows{{
    {"Default folder :", &ProgOptions::DefaultDirectory, &ProgOptions::SetDefaultDirectory},
    {"Save folder :", &ProgOptions::SaveDirectory, &ProgOptions::SetSaveDirectory},
    {"Working folder :", &ProgOptions::WorkingDirectory, &ProgOptions::SetWorkingDirectory},
    {"Chart output folder :", &ProgOptions::ChartOutputDirectory,
     &ProgOptions::SetChartOutputDirectory},
}};

// The colour swatches of the wizard defaults page, top to bottom.
struct ColorRow {
    const char* caption;
    std::int32_t (ProgOptions::*get)();
    void (ProgOptions::*set)(std::int32_t);
};
// Index k here matches swatch_, cmdColor_ and colors_ and the loops that count to 8.
const std::array<ColorRow, 8> kColorRows{{
    {"Chart background", &ProgOptions::BackgroundColor, &ProgOptions::SetBackgroundColor},
    {"Axis header text", &ProgOptions::HeaderColor, &ProgOptions::SetHeaderColor},
    {"Axis scale text", &ProgOptions::ScaleColor, &ProgOptions::SetScaleColor},
    {"Chart title", &ProgOptions::TitleColor, &ProgOptions::SetTitleColor},
    {"Grid line color", &ProgOptions::GridLineColor, &ProgOptions::SetGridLineColor},
    {"Primary surface", &ProgOptions::PrimarySurfaceColor, &ProgOptions::SetPrimarySurfaceColor},
    {"Secondary surface", &ProgOptions::SecondarySurfaceColor,
     &ProgOptions::SetSecondarySurfaceColor},
    {"Y threshold bar", &ProgOptions::YThresholdColor, &ProgOptions::SetYThresholdColor},
}};

// The three dimension lists, top to bottom.
struct DimensionRow {
    const char* caption;
    // Becomes the combo box's object name.
    const char* name;
    int (ProgOptions::*get)();
    void (ProgOptions::*set)(int);
};
// Index k matches dimension_ and the loops that count to 3.
const std::array<DimensionRow, 3> kDimensionRows{{
    {"Chart width (X axis)", "cboChartWidth", &ProgOptions::DefaultChartWidth,
     &ProgOptions::SetDefaultChartWidth},
    {"Chart height (Y axis)", "cboChartHeight", &ProgOptions::DefaultChartHeight,
     &ProgOptions::SetDefaultChartHeight},
    {"Chart depth (Z axis)", "cboChartDepth", &ProgOptions::DefaultChartDepth,
     &ProgOptions::SetDefaultChartDepth},
}};

constexpr const char* kLabelReductionText =
    "Charts with many rows will be slowed down if there are grid labels for each data row.  "
    "Specify whether you want all row labels to show, or to spce them out by a certain amount.  "
    "Doing this will increase chart responsiveness and reduce rendering time.";

// Focus that moves to a message box or a menu and comes back stays, as far as the window is
// concerned, where it was.
bool FocusMovesWithinWindow(const QEvent* event) {
    // The cast holds because eventFilter calls this only for FocusIn and FocusOut events.
    // Activation of another window, such as a message box, or the opening of a popup gives false,
    // so those round trips neither reset remembered text nor run the leaving checks.
    const Qt::FocusReason reason = static_cast<const QFocusEvent*>(event)->reason();
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

// Titles carry padding spaces for display; the accessible name is trimmed, so " Colors " is spoken
// as "Colors".
QGroupBox* Frame(const char* title, QWidget* parent) {
    auto* frame = new QGroupBox(QString::fromUtf8(title), parent);
    frame->setAccessibleName(QString::fromUtf8(title).trimmed());
    return frame;
}

// Option and Check give the new control its object name through Name, with the visible text as its
// accessible name.
QRadioButton* Option(const QString& text, const QString& name, QWidget* parent) {
    auto* option = new QRadioButton(text, parent);
    Name(option, name, text);
    return option;
}

QCheckBox* Check(const QString& text, const QString& name, QWidget* parent) {
    auto* check = new QCheckBox(text, parent);
    Name(check, name, text);
    return check;
}

// A number box the user steps through with its arrows (or the arrow keys) but does not type in.
QSpinBox* UpDownBox(int low, int high, const QString& name, const QString& accessibleName,
                    QWidget* parent) {
    auto* box = new QSpinBox(parent);
    Name(box, name, accessibleName);
    box->setRange(low, high);
    // Holding an arrow down steps faster the longer it is held.
    box->setAccelerated(true);
    // Making the spin box's inner line edit read-only blocks typing while the arrows and arrow
    // keys still step; if no inner edit is found, the box stays typable.
    if (QLineEdit* edit = box->findChild<QLineEdit*>()) {
        edit->setReadOnly(true);
    }
    return box;
}

}  // namespace

frmOptions::frmOptions(ProgOptions& options, SettingsStore& store, UserPrompt& prompt,
                       frmSelDir& folderPicker, QWidget* parent)
    : QDialog(parent),
      options_(options),
      store_(store),
      prompt_(prompt),
      folderPicker_(folderPicker) {
    setObjectName(QStringLiteral("frmOptions"));
    setWindowTitle(QStringLiteral("Preferences"));
    setAccessibleName(QStringLiteral("Preferences"));
    // Drops the title bar's context-help button.
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setModal(true);
    // PickColor calls whatever colorDialog_ holds; SetColorDialog can replace this platform
    // chooser.
    colorDialog_ = PlatformColorDialog(this);

    tabs_ = new QTabWidget(this);
    Name(tabs_, QStringLiteral("tabOptions"), QStringLiteral("Preference pages"));
    // Tabs are added in the order of the Page enum, which ReturnToFolderBox relies on when it
    // selects kFolderPage by index.
    tabs_->addTab(BuildFolderPage(), QStringLiteral("Folder"));
    tabs_->addTab(BuildDataHandlingPage(), QStringLiteral("Data handling"));
    tabs_->addTab(BuildGeneralPage(), QStringLiteral("General"));
    tabs_->addTab(BuildWizardDefaultsPage(), QStringLiteral("Wizard defaults"));
    tabs_->addTab(BuildAdvancedPage(), QStringLiteral("Advanced"));

    auto* buttons = new QDialogButtonBox(this);
    cmdOK_ = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    Name(cmdOK_, QStringLiteral("cmdOK"), QStringLiteral("OK"));
    // Enter anywhere in the window presses OK; the Browse and colour buttons switch autoDefault
    // off so they never take that role.
    cmdOK_->setDefault(true);
    cmdCancel_ = buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
    Name(cmdCancel_, QStringLiteral("cmdCancel"), QStringLiteral("Cancel"));
    // accepted reaches the overriding accept, which can refuse to close.
    connect(buttons, &QDialogButtonBox::accepted, this, &frmOptions::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &frmOptions::reject);

    // Ctrl+Tab and Ctrl+Shift+Tab go round the tabs from wherever the focus is.
    auto* next = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Tab), this);
    // The shortcuts belong to the dialog, so they fire whichever child holds the focus.
    connect(next, &QShortcut::activated, this, [this] { CycleTabs(1); });
    auto* previous = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), this);
    connect(previous, &QShortcut::activated, this, [this] { CycleTabs(-1); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_, 1);
    layout->addWidget(buttons);

    // Runs last because it dereferences every control pointer the page builders fill in.
    ShowValues();
}

// ---- The pages

QWidget* frmOptions::BuildFolderPage() {
    auto* page = new QWidget(this);
    auto* grid = new QGridLayout(page);
    // Four rows, one per kFolderRows entry.
    for (int row = 0; row < 4; ++row) {
        const QString caption =
            QString::fromUtf8(kFolderRows[static_cast<std::size_t>(row)].caption);
        // For example "Save folder :" gives "Save folder".
        const QString spoken = caption.chopped(2);  // without the " :"
        auto* label = new QLabel(caption, page);
        label->setObjectName(QStringLiteral("lblFolder%1").arg(row));
        auto* box = new QLineEdit(page);
        Name(box, QStringLiteral("txtFolder%1").arg(row), spoken);
        // The text changes only through Browse and the tidying in LeaveFolderBox.
        box->setReadOnly(true);
        // Wide enough for about 44 'x' characters in the box's font.
        box->setMinimumWidth(box->fontMetrics().horizontalAdvance(QLatin1Char('x')) * 44);
        label->setBuddy(box);
        SelectAllOnFocus(box);
        // The filter checks the folder when the focus leaves the box.
        box->installEventFilter(this);
        auto* browse = new QPushButton(QStringLiteral("Browse"), page);
        Name(browse, QStringLiteral("cmdBrowse%1").arg(row), QStringLiteral("Browse ") + spoken);
        // Without this, Enter in the row would press Browse instead of OK.
        browse->setAutoDefault(false);
        // The row is captured by value, so each button opens its own box.
        connect(browse, &QPushButton::clicked, this, [this, row] { Browse(row); });
        grid->addWidget(label, row, 0);
        grid->addWidget(box, row, 1);
        grid->addWidget(browse, row, 2);
        txtFolder_[static_cast<std::size_t>(row)] = box;
        cmdBrowse_[static_cast<std::size_t>(row)] = browse;
    }
    grid->setColumnStretch(1, 1);
    // The empty fifth row takes the spare height and keeps the rows at the top.
    grid->setRowStretch(4, 1);
    return page;
}

QWidget* frmOptions::BuildDataHandlingPage() {
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);

    QGroupBox* invalid = Frame(" Invalid data handling ", page);
    auto* choices = new QGridLayout(invalid);
    // Ids 0 and 1 are the stored DataHandling values; StoreValues saves checkedId and ShowValues
    // checks button(id).
    dataHandling_ = new QButtonGroup(this);
    QRadioButton* useDefault =
        Option(QStringLiteral("Use default value"), QStringLiteral("optDataHandling0"), invalid);
    QRadioButton* askUser =
        Option(QStringLiteral("Prompt for value"), QStringLiteral("optDataHandling1"), invalid);
    dataHandling_->addButton(useDefault, 0);
    dataHandling_->addButton(askUser, 1);
    txtDefaultValue_ = new QLineEdit(invalid);
    Name(txtDefaultValue_, QStringLiteral("txtDefaultValue"), QStringLiteral("Default value"));
    txtDefaultValue_->setFixedWidth(
        txtDefaultValue_->fontMetrics().horizontalAdvance(QStringLiteral("-0.000000E+00")) + 12);
    QSizePolicy keepPlace = txtDefaultValue_->sizePolicy();
    // The box keeps its space while hidden, so choosing "Prompt for value" does not shift the
    // layout.
    keepPlace.setRetainSizeWhenHidden(true);
    txtDefaultValue_->setSizePolicy(keepPlace);
    txtDefaultValue_->installEventFilter(this);
    // textEdited fires only on user edits, never on setText, so ShowValues and LeaveDefaultValue
    // raise no message.
    connect(txtDefaultValue_, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (CallsForNumberMessage(text.toStdString())) {
            prompt_.Notify(kNotNumericMessage);
        }
    });
    connect(dataHandling_, &QButtonGroup::idToggled, this,
            [this](int, bool) { txtDefaultValue_->setVisible(dataHandling_->checkedId() == 0); });
    choices->addWidget(useDefault, 0, 0);
    choices->addWidget(txtDefaultValue_, 0, 1);
    choices->addWidget(askUser, 1, 0);
    choices->setColumnStretch(2, 1);

    QGroupBox* import = Frame(" Data import ", page);
    auto* row = new QHBoxLayout(import);
    auto* before = new QLabel(QStringLiteral("When displaying file, show "), import);
    // Five to fifty lines; a stored value outside that range is clamped by the spin box when
    // shown.
    numLines_ = UpDownBox(5, 50, QStringLiteral("txtNumLines"),
                          QStringLiteral("Lines of the data file to show"), import);
    before->setBuddy(numLines_);
    row->addWidget(before);
    row->addWidget(numLines_);
    row->addWidget(new QLabel(QStringLiteral("lines"), import));
    row->addStretch(1);

    layout->addWidget(invalid);
    layout->addWidget(import);
    layout->addStretch(1);
    return page;
}

QWidget* frmOptions::BuildGeneralPage() {
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);

    QGroupBox* viewing = Frame(" Viewing options ", page);
    auto* viewingLayout = new QVBoxLayout(viewing);
    chkPowerWindow_ = Check(QStringLiteral("Display power window on creation"),
                            QStringLiteral("chkDisplayPowerWindow"), viewing);
    viewingLayout->addWidget(chkPowerWindow_);

    QGroupBox* fonts = Frame("Default font style", page);
    auto* fontLayout = new QVBoxLayout(fonts);
    // Ids 0 to 2 are the stored DefaultFont values, in the order of fontNames.
    font_ = new QButtonGroup(this);
    const std::array<const char*, 3> fontNames{"Serif", "Sans Serif", "Typewriter"};
    for (int k = 0; k < 3; ++k) {
        QRadioButton* option = Option(QString::fromUtf8(fontNames[static_cast<std::size_t>(k)]),
                                      QStringLiteral("optFont%1").arg(k), fonts);
        font_->addButton(option, k);
        fontLayout->addWidget(option);
    }

    layout->addWidget(viewing);
    layout->addWidget(fonts);
    layout->addStretch(1);
    return page;
}

QWidget* frmOptions::BuildWizardDefaultsPage() {
    auto* page = new QWidget(this);
    auto* layout = new QHBoxLayout(page);
    layout->addWidget(BuildColors());

    // Parentless until addLayout below gives it the page layout.
    auto* right = new QVBoxLayout;
    chkShowLegend_ =
        Check(QStringLiteral("Show chart legend"), QStringLiteral("chkShowLegend"), page);
    chkVerticalLines_ = Check(QStringLiteral("Show vertical lines (where optional)"),
                              QStringLiteral("chkShowVerticalGridLines"), page);
    chkHorizontalLines_ = Check(QStringLiteral("Show horizontal lines (where optional)"),
                                QStringLiteral("chkShowHorizontalGridLines"), page);
    right->addWidget(chkShowLegend_);
    right->addWidget(chkVerticalLines_);
    right->addWidget(chkHorizontalLines_);
    right->addWidget(BuildDimensions());

    auto* typeRow = new QHBoxLayout;
    auto* typeLabel = new QLabel(QStringLiteral("Chart type"), page);
    chartType_ = new QComboBox(page);
    Name(chartType_, QStringLiteral("cboChartType"), QStringLiteral("Chart type"));
    // The index of an entry is its position in kChartTypeChoices, which is what DefaultChart
    // stores.
    for (const std::string_view type : kChartTypeChoices) {
        chartType_->addItem(Text(type));
    }
    typeLabel->setBuddy(chartType_);
    typeRow->addWidget(typeLabel);
    typeRow->addWidget(chartType_, 1);
    right->addLayout(typeRow);
    right->addStretch(1);
    layout->addLayout(right, 1);
    return page;
}

QWidget* frmOptions::BuildColors() {
    // Parented to the dialog first and moved to the page when the page layout takes it.
    QGroupBox* colors = Frame(" Colors ", this);
    auto* grid = new QGridLayout(colors);
    grid->setVerticalSpacing(3);
    for (int k = 0; k < 8; ++k) {
        const QString caption = QString::fromUtf8(kColorRows[static_cast<std::size_t>(k)].caption);
        auto* swatch = new QFrame(colors);
        swatch->setObjectName(QStringLiteral("picColor%1").arg(k));
        swatch->setFrameShape(QFrame::Box);
        // Without autofill the frame would not paint the palette colour that ShowColor sets.
        swatch->setAutoFillBackground(true);
        swatch->setFixedSize(36, 18);
        // A click on the swatch picks the colour as a click on its caption does.
        swatch->installEventFilter(this);
        auto* button = new QPushButton(caption, colors);
        Name(button, QStringLiteral("cmdColor%1").arg(k), caption + QStringLiteral(" colour"));
        button->setAutoDefault(false);
        // k is captured by value, so each caption button picks its own colour.
        connect(button, &QPushButton::clicked, this, [this, k] { PickColor(k); });
        grid->addWidget(swatch, k, 0);
        grid->addWidget(button, k, 1);
        swatch_[static_cast<std::size_t>(k)] = swatch;
        cmdColor_[static_cast<std::size_t>(k)] = button;
    }
    return colors;
}

QWidget* frmOptions::BuildDimensions() {
    QGroupBox* frame = Frame(" Default Dimensions ", this);
    auto* grid = new QGridLayout(frame);
    for (int k = 0; k < 3; ++k) {
        const DimensionRow& row = kDimensionRows[static_cast<std::size_t>(k)];
        const QString caption = QString::fromUtf8(row.caption);
        auto* label = new QLabel(caption, frame);
        auto* list = new QComboBox(frame);
        Name(list, QString::fromUtf8(row.name), caption);
        // The user may type a size that is not in the list; NoInsert keeps it out of the list, and
        // StoreValues reads the text rather than the index.
        list->setEditable(true);
        list->setInsertPolicy(QComboBox::NoInsert);
        for (const std::string_view value : kDimensionChoices) {
            list->addItem(Text(value));
        }
        // The editable combo's inner line edit takes the focus, so it carries the same spoken
        // name.
        list->lineEdit()->setAccessibleName(caption);
        label->setBuddy(list);
        grid->addWidget(label, k, 0);
        grid->addWidget(list, k, 1);
        dimension_[static_cast<std::size_t>(k)] = list;
    }
    grid->setColumnStretch(1, 1);
    return frame;
}

QWidget* frmOptions::BuildAdvancedPage() {
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    QGroupBox* frame = Frame(" Label reduction ", page);
    auto* inner = new QVBoxLayout(frame);
    auto* text = new QLabel(QString::fromUtf8(kLabelReductionText), frame);
    text->setObjectName(QStringLiteral("lblLabelReduction"));
    text->setWordWrap(true);
    inner->addWidget(text);

    labelMode_ = new QButtonGroup(this);
    auto* everyRow = new QHBoxLayout;
    QRadioButton* every =
        Option(QStringLiteral("For every"), QStringLiteral("optLabelMode0"), frame);
    // Two to one hundred rows between labels.
    everyN_ = UpDownBox(2, 100, QStringLiteral("txtEveryN"),
                        QStringLiteral("Data rows between tick and grid labels"), frame);
    everyRow->addWidget(every);
    everyRow->addWidget(everyN_);
    everyRow->addWidget(
        new QLabel(QStringLiteral("data rows, place a tick and grid label"), frame));
    everyRow->addStretch(1);
    inner->addLayout(everyRow);
    QRadioButton* all =
        Option(QStringLiteral("Show all ticks and labels"), QStringLiteral("optLabelMode1"), frame);
    QRadioButton* autoDetect = Option(QStringLiteral("Enable Auto Detect for amount of row labels"),
                                      QStringLiteral("optLabelMode2"), frame);
    inner->addWidget(all);
    inner->addWidget(autoDetect);
    // Ids are LabelMode values, so checkedId casts straight back to a LabelMode.
    labelMode_->addButton(every, static_cast<int>(LabelMode::EveryN));
    labelMode_->addButton(all, static_cast<int>(LabelMode::AllRows));
    labelMode_->addButton(autoDetect, static_cast<int>(LabelMode::AutoDetect));
    connect(labelMode_, &QButtonGroup::idToggled, this, [this](int, bool) {
        const int chosen = labelMode_->checkedId();
        // checkedId is -1 while no button is checked, which would be no valid LabelMode, so that
        // case disables the box.
        everyN_->setEnabled(chosen >= 0 && EveryNBoxEnabled(static_cast<LabelMode>(chosen)));
    });

    layout->addWidget(frame);
    layout->addStretch(1);
    return page;
}

// ---- Values

void frmOptions::ShowValues() {
    for (std::size_t row = 0; row < kFolderRows.size(); ++row) {
        // Calls the row's getter through its member pointer.
        txtFolder_[row]->setText(QString::fromStdString((options_.*kFolderRows[row].get)()));
    }

    dataHandling_->button(options_.DataHandling())->setChecked(true);
    // Set directly too, because checking an already checked button emits no toggle.
    txtDefaultValue_->setVisible(options_.DataHandling() == 0);
    // Seeds the remembered text so that leaving the box before it ever had the focus still has a
    // value to fall back on.
    rememberedValue_ = DefaultValueText(options_.DefaultValue());
    txtDefaultValue_->setText(QString::fromStdString(rememberedValue_));
    numLines_->setValue(options_.NumLinesToImport());

    chkPowerWindow_->setChecked(options_.DisplayPowerWindow());
    font_->button(options_.DefaultFont())->setChecked(true);

    for (std::size_t k = 0; k < kColorRows.size(); ++k) {
        // ShowColor also records the colour in colors_, which StoreValues reads.
        ShowColor(static_cast<int>(k), (options_.*kColorRows[k].get)());
    }
    chkShowLegend_->setChecked(options_.ShowLegend());
    chkVerticalLines_->setChecked(options_.ShowVerticalGridLines());
    chkHorizontalLines_->setChecked(options_.ShowHorizontalGridLines());
    for (std::size_t k = 0; k < kDimensionRows.size(); ++k) {
        const int position = (options_.*kDimensionRows[k].get)();
        // A negative position selects no entry; the edit text is then emptied so the box shows
        // blank.
        dimension_[k]->setCurrentIndex(position);
        if (position < 0) {
            dimension_[k]->setEditText(QString());
        }
    }
    chartType_->setCurrentIndex(options_.DefaultChart());

    everyN_->setValue(options_.XLabelEveryN());
    const LabelMode mode = options_.XLabelMode();
    // None has no button, so the group is left with nothing checked.
    if (mode != LabelMode::None) {
        labelMode_->button(static_cast<int>(mode))->setChecked(true);
    }
    // Set here because the idToggled handler does not run when nothing changes.
    everyN_->setEnabled(EveryNBoxEnabled(mode));
}

void frmOptions::StoreValues() {
    for (std::size_t row = 0; row < kFolderRows.size(); ++row) {
        (options_.*kFolderRows[row].set)(txtFolder_[row]->text().toStdString());
    }

    // checkedId is the stored value.
    options_.SetDataHandling(dataHandling_->checkedId());
    double value = 0;
    // The default value changes only when the text parses as a number; otherwise the stored value
    // stays.
    if (ParseNumber(txtDefaultValue_->text().toStdString(), value)) {
        options_.SetDefaultValue(value);
    }
    options_.SetNumLinesToImport(numLines_->value());

    options_.SetDisplayPowerWindow(chkPowerWindow_->isChecked());
    options_.SetDefaultFont(font_->checkedId());

    for (std::size_t k = 0; k < kColorRows.size(); ++k) {
        (options_.*kColorRows[k].set)(colors_[k]);
    }
    options_.SetShowLegend(chkShowLegend_->isChecked());
    options_.SetShowVerticalGridLines(chkVerticalLines_->isChecked());
    options_.SetShowHorizontalGridLines(chkHorizontalLines_->isChecked());
    for (std::size_t k = 0; k < kDimensionRows.size(); ++k) {
        (options_.*
         kDimensionRows[k].set)(DimensionPosition(dimension_[k]->currentText().toStdString()));
    }
    options_.SetDefaultChart(chartType_->currentIndex());

    const int chosen = labelMode_->checkedId();
    // No checked button (-1) is stored as LabelMode::None; the N from the spin box goes along
    // whatever the mode.
    ApplyLabelMode(options_, chosen < 0 ? LabelMode::None : static_cast<LabelMode>(chosen),
                   everyN_->value());
}

// ---- OK and Cancel

void frmOptions::accept() {
    // Pressing Enter triggers OK without the focus leaving the default value box, so its leaving
    // rule is run here first.
    LeaveDefaultValue();
    // The first refused folder stops OK and takes the user back to that box.
    for (int row = 0; row < 4; ++row) {
        if (!LeaveFolderBox(row)) {
            ReturnToFolderBox(row);
            return;
        }
    }
    // Counting failures before and after saving tells this save's failures from earlier ones.
    const int failedBefore = store_.FailedWrites();
    StoreValues();
    options_.SaveOptions();
    if (store_.FailedWrites() != failedBefore) {
        // A failed write changes nothing in the store; the edits are still in the controls.
        prompt_.Notify("Your preferences could not be saved: the settings file " +
                           store_.Location() +
                           " cannot be written.\nThey are still in this window: make the file "
                           "and its folder writable, or free some disk space, and choose OK "
                           "again; Cancel leaves them unsaved.",
                       MsgIcon::Exclamation);
        // The dialog stays open so the user can fix the file and press OK again.
        return;
    }
    QDialog::accept();
}

void frmOptions::reject() {
    // Drops the edits held in the options object before closing.
    options_.DiscardEdits();
    QDialog::reject();
}

// ---- The controls' rules

bool frmOptions::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtDefaultValue_) {
        if (event->type() == QEvent::FocusIn && FocusMovesWithinWindow(event)) {
            // Remembers the text only on a real arrival of the focus, not on a return from a
            // message box or menu.
            rememberedValue_ = txtDefaultValue_->text().toStdString();
        } else if (event->type() == QEvent::FocusOut && FocusMovesWithinWindow(event)) {
            LeaveDefaultValue();
        } else if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            // Only a printable character typed without Ctrl or Alt counts, so shortcuts,
            // navigation keys and Backspace always pass.
            const bool typed = !key->text().isEmpty() && key->text().front().isPrint() &&
                               !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
            // RefusesTypedCharacter gets both the current length and the selected length, since
            // the typed character replaces the selection.
            if (typed && RefusesTypedCharacter(
                             static_cast<std::size_t>(txtDefaultValue_->text().size()),
                             static_cast<std::size_t>(txtDefaultValue_->selectedText().size()))) {
                // Returning true swallows the key before the box sees it.
                return true;
            }
        }
        // Other events on the default value box go on to the box unchanged.
        return false;
    }
    for (int row = 0; row < 4; ++row) {
        if (watched != txtFolder_[static_cast<std::size_t>(row)] ||
            event->type() != QEvent::FocusOut || !FocusMovesWithinWindow(event)) {
            continue;
        }
        // The way out of a refused folder is its "Browse" button, or Cancel; OK checks the
        // folders itself.
        const QWidget* next = QApplication::focusWidget();
        if (next != cmdBrowse_[static_cast<std::size_t>(row)] && next != cmdCancel_ &&
            next != cmdOK_ && !LeaveFolderBox(row)) {
            // Refocusing inside the FocusOut handler would fight the focus change still in
            // progress, so it waits for the event loop.
            QTimer::singleShot(0, this, [this, row] { ReturnToFolderBox(row); });
        }
        // The box still gets its FocusOut.
        return false;
    }
    for (int k = 0; k < 8; ++k) {
        if (watched == swatch_[static_cast<std::size_t>(k)] &&
            event->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            // A left-button release on a swatch opens the colour dialog and is consumed.
            PickColor(k);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmOptions::Browse(int row) {
    QLineEdit* box = txtFolder_[static_cast<std::size_t>(row)];
    // The picker opens at the box's current folder.
    folderPicker_.SetSelectedDirectory(box->text());
    if (folderPicker_.exec() == QDialog::Accepted) {
        // The box changes only when the picker is accepted.
        box->setText(folderPicker_.SelectedDirectory());
    }
}

bool frmOptions::LeaveFolderBox(int row) {
    QLineEdit* box = txtFolder_[static_cast<std::size_t>(row)];
    const FolderCheck check = CheckFolder(box->text().toStdString());
    // The tidied text is written back even when the folder is refused.
    box->setText(QString::fromStdString(check.folder));
    if (check.fault == FolderFault::None) {
        return true;
    }
    prompt_.Notify(FolderFaultMessage(check.fault));
    return false;
}

void frmOptions::ReturnToFolderBox(int row) {
    QLineEdit* box = txtFolder_[static_cast<std::size_t>(row)];
    // The box may be on a hidden tab, for example after Ctrl+Tab, so the folder page is shown
    // first.
    tabs_->setCurrentIndex(kFolderPage);
    box->setFocus(Qt::OtherFocusReason);
    // Selecting the whole text lets the user retype it at once.
    box->selectAll();
}

void frmOptions::LeaveDefaultValue() {
    // DefaultValueOnLeaving decides the final text from the current text and the text the box had
    // when the focus arrived.
    const std::string text =
        DefaultValueOnLeaving(txtDefaultValue_->text().toStdString(), rememberedValue_);
    txtDefaultValue_->setText(QString::fromStdString(text));
}

void frmOptions::PickColor(int k) {
    // The dialog opens at the current colour; an empty result leaves the colour as it was.
    if (const std::optional<std::int32_t> chosen =
            colorDialog_(colors_[static_cast<std::size_t>(k)])) {
        ShowColor(k, *chosen);
    }
}

void frmOptions::ShowColor(int k, std::int32_t color) {
    const auto i = static_cast<std::size_t>(k);
    // colors_ is the copy StoreValues writes back.
    colors_[i] = color;
    QPalette palette = swatch_[i]->palette();
    palette.setColor(QPalette::Window, ToQColor(color));
    swatch_[i]->setPalette(palette);
    const QColor shown = ToQColor(color);
    // The swatch is visual only, so the caption button speaks the colour as its red, green and
    // blue parts.
    cmdColor_[i]->setAccessibleDescription(QStringLiteral("red %1, green %2, blue %3")
                                               .arg(shown.red())
                                               .arg(shown.green())
                                               .arg(shown.blue()));
}

void frmOptions::CycleTabs(int step) {
    const int count = tabs_->count();
    // Adding count keeps the operand non-negative, since % of a negative number is negative in
    // C++. With 5 tabs on tab 0 and step -1, (0 - 1 + 5) % 5 gives 4, the last tab.
    tabs_->setCurrentIndex((tabs_->currentIndex() + step + count) % count);
}

}  // namespace plotvane
