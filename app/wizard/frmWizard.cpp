#include "app/wizard/frmWizard.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

#include "app/wizard/DataGridModel.h"
#include "app/wizard/PictureTile.h"
#include "app/wizard/RowNumberBox.h"
#include "app/wizard/WizardHost.h"
#include "app/wizard/WizardWidgets.h"
#include "base/UserPrompt.h"
#include "controls/ControlFactory.h"
#include "controls/columnbreaks/AllignText.h"
#include "controls/datafileview/Tessaro.h"
#include "definition/ChartCatalog.h"
#include "wizard/ImportPipeline.h"
#include "wizard/ProgramContext.h"

// Resources of a static library are registered by hand, outside any namespace.
static void InitWizardResources() {
    static const bool registered = [] {
        Q_INIT_RESOURCE(wizard);
        return true;
    }();
    Q_UNUSED(registered);
}

namespace plotvane {

namespace {

constexpr int kTwipsPerPixel = 15;
constexpr int kTopOffset = 200 / kTwipsPerPixel;  // the window's distance from the area's top
constexpr int kNavigationHeight = 570 / kTwipsPerPixel;
constexpr int kPumpMilliseconds = 40;
constexpr int kStepPictureSize = 40;

constexpr std::array<const char*, kStepCount> kSentences{
    "Select the data file to import",
    "Please select whether your data is delimited or fixed width and specify where to begin "
    "loading.",
    "Select how the fixed width columns are to be identified.",
    "Select the delimiters which your data contains.  The preview below shows how your data is "
    "affected.",
    "Select data series.",
    "Select chart type.",
    "Select chart option.",
    "Assign attributes to the chart data columns.",
    "Assign attributes to the chart data rows (X axis) and to the surfaces (if any are used).",
    "Assign attributes to the chart.",
    "Chart preview.",
    "The Plotvane Wizard is finished collecting information.",
};

// The picture at the top of each panel; step 0 shows another for a chart begun from a
// definition file.
QString StepPicturePath(int step, bool isNew) {
    if (step == 0) {
        return isNew ? QStringLiteral(":/wizard/steps/new-chart.png")
                     : QStringLiteral(":/wizard/steps/open-chart.png");
    }
    if (step <= 4) {
        return QStringLiteral(":/wizard/steps/data.png");
    }
    if (step <= 6) {
        return QStringLiteral(":/wizard/steps/chart-type.png");
    }
    if (step <= 9) {
        return QStringLiteral(":/wizard/steps/attributes.png");
    }
    if (step == 10) {
        return QStringLiteral(":/wizard/steps/preview.png");
    }
    return QStringLiteral(":/wizard/steps/finished.png");
}

QLabel* NewLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setWordWrap(false);
    return label;
}

// The two scroll bars of a text control, named for a screen reader.
void NameScrollBars(QWidget& control, const QString& what) {
    if (auto* across = control.findChild<QWidget*>(QStringLiteral("HScroll1"))) {
        across->setAccessibleName(QStringLiteral("Scroll across %1").arg(what));
    }
    if (auto* down = control.findChild<QWidget*>(QStringLiteral("VScroll1"))) {
        down->setAccessibleName(QStringLiteral("Scroll down %1").arg(what));
    }
}

// The text qualifier list's entries, in the order of TextQualifier.
TextQualifier QualifierAt(int index) {
    return static_cast<TextQualifier>(std::clamp(index, 0, 2));
}

QString DefaultFileDialog(QWidget* parent, const BrowseRequest& request) {
    QFileDialog dialog(parent);
    dialog.setDirectory(Text(request.folder));
    dialog.selectFile(Text(request.name));
    dialog.setNameFilter(Text(request.filter));
    dialog.setOption(QFileDialog::ReadOnly, false);
    if (request.save) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(request.mustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    }
    QApplication::restoreOverrideCursor();
    const bool accepted = dialog.exec() == QDialog::Accepted;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (!accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return dialog.selectedFiles().front();
}

}  // namespace

frmWizard::frmWizard(ProgramContext& context, WizardHost& host, QWidget* parent)
    : QWidget(parent), context_(context), host_(host), flow_(context) {
    InitWizardResources();
    setObjectName(QStringLiteral("frmWizard"));
    setAccessibleName(QStringLiteral("Plotvane Wizard"));
    fileDialog_ = DefaultFileDialog;

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 0);
    layout->setSpacing(0);
    panels_ = new QStackedWidget(this);
    layout->addWidget(panels_, 1);
    BuildPanels();
    layout->addWidget(BuildNavigation());

    // Long reads let the window draw now and then; the user's input waits until they end.
    context_.keepResponsive = [this] {
        if (!pumpClock_.isValid() || pumpClock_.elapsed() >= kPumpMilliseconds) {
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            pumpClock_.restart();
        }
    };
    qApp->installEventFilter(this);
    ShowAll();
}

frmWizard::~frmWizard() {
    qApp->removeEventFilter(this);
    context_.keepResponsive = nullptr;
}

QMdiSubWindow* frmWizard::PlaceOn(QMdiArea& area) {
    subWindow_ =
        area.addSubWindow(this, Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    subWindow_->setOption(QMdiSubWindow::RubberBandResize, false);
    // Closing the child window only hides the wizard: it stays loaded for the next chart. Until
    // a chart begins it stays hidden.
    subWindow_->setAttribute(Qt::WA_DeleteOnClose, false);
    subWindow_->hide();
    subWindow_->setFixedSize(kFrameWidth, kFrameHeight);
    subWindow_->setWindowIcon(QIcon(StepPicturePath(0, true)));
    area_ = &area;
    Place();
    return subWindow_;
}

void frmWizard::Place() {
    if (subWindow_ != nullptr && area_ != nullptr) {
        subWindow_->move(std::max(0, (area_->viewport()->width() - kFrameWidth) / 2), kTopOffset);
    }
}

QPixmap frmWizard::StepPicture(int step, bool isNew) {
    InitWizardResources();
    return QPixmap(StepPicturePath(step, isNew));
}

// ---- Building ----

QWidget* frmWizard::NewPanel(int step, QWidget*& content) {
    auto* panel = new QWidget(panels_);
    panel->setObjectName(QStringLiteral("fraStep%1").arg(step));
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 4);
    layout->setSpacing(4);
    auto* header = new QHBoxLayout;
    header->setSpacing(8);
    auto* picture = new QLabel(panel);
    picture->setFixedSize(kStepPictureSize, kStepPictureSize);
    picture->setScaledContents(true);
    picture->setAccessibleName(QStringLiteral("Step picture"));
    auto* sentence =
        new QLabel(Text(std::string_view(kSentences[static_cast<std::size_t>(step)])), panel);
    sentence->setWordWrap(true);
    QFont bold = sentence->font();
    bold.setBold(true);
    sentence->setFont(bold);
    header->addWidget(picture, 0, Qt::AlignTop);
    header->addWidget(sentence, 1);
    layout->addLayout(header);
    stepPicture_[static_cast<std::size_t>(step)] = picture;
    stepSentence_[static_cast<std::size_t>(step)] = sentence;
    content = new QWidget(panel);
    layout->addWidget(content, 1);
    panel_[static_cast<std::size_t>(step)] = panel;
    return panel;
}

frmWizard::FileBox frmWizard::NewFileBox(int k, const QString& caption, const QString& what,
                                         QWidget* parent) {
    FileBox box;
    box.frame = new QGroupBox(caption, parent);
    auto* grid = new QGridLayout(box.frame);
    box.folder = new QLabel(box.frame);
    box.folder->setTextFormat(Qt::PlainText);
    box.folder->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    Name(box.folder, QStringLiteral("lblCurPath%1").arg(k),
         QStringLiteral("Folder of the %1").arg(what));
    box.name = new QLineEdit(box.frame);
    Name(box.name, QStringLiteral("txtOpenFile%1").arg(k),
         QStringLiteral("Name of the %1").arg(what));
    box.browse = new QPushButton(QStringLiteral("Browse"), box.frame);
    Name(box.browse, QStringLiteral("cmdOpenFile%1").arg(k),
         QStringLiteral("Browse for the %1").arg(what));
    grid->addWidget(box.folder, 0, 0, 1, 2);
    grid->addWidget(box.name, 1, 0);
    grid->addWidget(box.browse, 1, 1);
    grid->setColumnStretch(0, 1);
    connect(box.browse, &QPushButton::clicked, this, [this, k] { OnBrowse(k); });
    connect(box.name, &QLineEdit::textEdited, this,
            [this, k](const QString& text) { flow_.NameBox(k) = text.toStdString(); });
    fileBox_[static_cast<std::size_t>(k)] = box;
    return box;
}

void frmWizard::ShowFileBox(int k) {
    const FileBox& box = fileBox_[static_cast<std::size_t>(k)];
    const QString folder = Text(flow_.FolderLabel(k));
    box.folder->setToolTip(folder);
    box.folder->setText(box.folder->fontMetrics().elidedText(folder, Qt::ElideMiddle,
                                                             std::max(box.folder->width(), 400)));
    if (box.name->text() != Text(flow_.NameBox(k))) {
        box.name->setText(Text(flow_.NameBox(k)));
    }
}

void frmWizard::BuildPanels() {
    panels_->addWidget(BuildIntroduction());
    panels_->addWidget(BuildDataParsing());
    panels_->addWidget(BuildFixedLength());
    panels_->addWidget(BuildTokenSelection());
    panels_->addWidget(BuildDataPreview());
    panels_->addWidget(BuildChartSelection());
    panels_->addWidget(BuildChartOptionSelection());
    for (int step = 7; step < kStepCount; ++step) {
        panels_->addWidget(BuildAttributeStep(step));  // steps 7-11: frmWizardAttributes.cpp
    }
}

QWidget* frmWizard::BuildIntroduction() {
    const auto [panel, content, layout] = NewPanel<QVBoxLayout>(0, 8);
    const std::array<QString, 2> captions{
        QStringLiteral(" Select the data file (*.txt,*.csv,*.asc,*.prn) "),
        QStringLiteral(" Select the description file (.vrd) ")};
    const std::array<QString, 2> what{QStringLiteral("data file"),
                                      QStringLiteral("description file")};
    // Made in the order of the panel (the definition file above the data file), which is the
    // tab order.
    for (int k : {1, 0}) {
        const auto i = static_cast<std::size_t>(k);
        const FileBox box = NewFileBox(k, captions[i], what[i], content);
        box.folder->setMinimumWidth(100);
        box.name->installEventFilter(this);
    }
    fraData_ = fileBox_[0].frame;
    fraDefinition_ = fileBox_[1].frame;
    // The definition file comes first on the panel and in the tab order; a new chart shows
    // the data file alone, lower on the panel.
    dataFrameGap_ = new QWidget(content);
    dataFrameGap_->setFixedHeight(60);
    layout->addWidget(dataFrameGap_);
    layout->addWidget(fraDefinition_);
    layout->addSpacing(8);
    layout->addWidget(fraData_);
    layout->addStretch(1);
    return panel;
}

QWidget* frmWizard::BuildDataParsing() {
    const auto [panel, content, layout] = NewPanel<QGridLayout>(1);
    layout->setVerticalSpacing(4);

    auto* format = new QGroupBox(QStringLiteral(" Data file format "), content);
    format->setObjectName(QStringLiteral("fraFormat"));
    auto* formatLayout = new QGridLayout(format);
    formatLayout->setContentsMargins(8, 4, 8, 4);
    formatLayout->setVerticalSpacing(2);
    formatLayout->addWidget(
        NewLabel(QStringLiteral("Select the file format that best describes your data:"), format),
        0, 0, 1, 2);
    optDelimited_ = new QRadioButton(QStringLiteral("&Delimited"), format);
    Name(optDelimited_, QStringLiteral("optDelimited"), QStringLiteral("Delimited"));
    optFixedWidth_ = new QRadioButton(QStringLiteral("Fixed &width"), format);
    Name(optFixedWidth_, QStringLiteral("optFixedWidth"), QStringLiteral("Fixed width"));
    auto* delimitedText = NewLabel(
        QStringLiteral("- Characters such as commas or tabs separate each field."), format);
    auto* fixedText = NewLabel(
        QStringLiteral("- Fields are aligned in columns with spaces between each field."), format);
    delimitedText->setWordWrap(true);
    fixedText->setWordWrap(true);
    formatLayout->addWidget(optDelimited_, 1, 0, Qt::AlignTop);
    formatLayout->addWidget(delimitedText, 1, 1);
    formatLayout->addWidget(optFixedWidth_, 2, 0, Qt::AlignTop);
    formatLayout->addWidget(fixedText, 2, 1);
    formatLayout->setColumnStretch(1, 1);
    for (QRadioButton* option : {optDelimited_, optFixedWidth_}) {
        connect(option, &QRadioButton::clicked, this, [this] {
            if (!manualSetFlag_) {
                Chart().import.layout =
                    optDelimited_->isChecked() ? FileLayout::Delimited : FileLayout::FixedWidth;
            }
        });
    }

    auto* headings = new QGroupBox(QStringLiteral("Heading Rows"), content);
    auto* headingLayout = new QHBoxLayout(headings);
    headingLayout->setContentsMargins(8, 4, 8, 4);
    auto* import = new QGroupBox(QStringLiteral(" Data import "), content);
    auto* importLayout = new QGridLayout(import);
    importLayout->setContentsMargins(8, 4, 8, 4);
    importLayout->setVerticalSpacing(2);
    const std::array<QString, 3> captions{QStringLiteral("&First :"), QStringLiteral("&Last :"),
                                          QStringLiteral("Start at row:")};
    const std::array<QString, 3> names{QStringLiteral("First heading row"),
                                       QStringLiteral("Last heading row"),
                                       QStringLiteral("Start at row")};
    for (int b = 0; b < 3; ++b) {
        const auto i = static_cast<std::size_t>(b);
        auto* box = new RowNumberBox(b < 2 ? headings : import);
        Name(box, QStringLiteral("txtRow%1").arg(b), names[i]);
        auto* label = NewLabel(captions[i], box->parentWidget());
        label->setBuddy(box);
        if (b < 2) {
            headingLayout->addWidget(label);
            headingLayout->addWidget(box);
        } else {
            importLayout->addWidget(label, 0, 0);
            importLayout->addWidget(box, 0, 1);
        }
        rowBox_[i] = box;
        connect(box, &RowNumberBox::keyTyped, this,
                [this, b](char32_t key, bool selected) { OnRowKey(b, key, selected); });
        connect(box, &RowNumberBox::stepped, this, [this, b](int steps) { OnRowStep(b, steps); });
        connect(box, &RowNumberBox::left, this, [this, b] { OnRowLeft(b); });
    }
    headingLayout->addStretch(1);
    chkSplitData_ = new QCheckBox(QStringLiteral("Split data file"), import);
    Name(chkSplitData_, QStringLiteral("chkSplitData"), QStringLiteral("Split data file"));
    importLayout->addWidget(chkSplitData_, 1, 0, 1, 2);
    importLayout->setColumnStretch(2, 1);
    connect(chkSplitData_, &QCheckBox::clicked, this, [this](bool on) {
        if (!manualSetFlag_) {
            Chart().import.splitData = on;
        }
    });

    txtFile_ = qobject_cast<Tessaro*>(CreateControl(QString::fromLatin1(kTessaroProgId), content));
    Name(txtFile_, QStringLiteral("txtFile"), QStringLiteral("Data file lines"));
    txtFile_->setFocusPolicy(Qt::StrongFocus);
    NameScrollBars(*txtFile_, QStringLiteral("the data file lines"));
    txtFile_->setMinimumHeight(90);

    auto* key = new QHBoxLayout;
    key->setSpacing(12);
    const std::array<std::pair<QString, QColor>, 3> roles{
        std::pair{QStringLiteral("Heading"), QColor(Qt::red)},
        std::pair{QStringLiteral("Skipped"), QColor(175, 175, 175)},
        std::pair{QStringLiteral("Data"), QColor(Qt::black)}};
    key->addStretch(1);
    for (const auto& [text, colour] : roles) {
        auto* label = NewLabel(text, content);
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, colour);
        label->setPalette(palette);
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
        key->addWidget(label);
    }

    layout->addWidget(format, 0, 0, 3, 1);
    layout->addWidget(headings, 0, 1);
    layout->addWidget(import, 1, 1);
    layout->addLayout(key, 2, 1);
    layout->addWidget(txtFile_, 3, 0, 1, 2);
    layout->setRowStretch(3, 1);
    layout->setColumnStretch(0, 3);
    layout->setColumnStretch(1, 2);
    return panel;
}

QWidget* frmWizard::BuildFixedLength() {
    const auto [panel, content, layout] = NewPanel<QVBoxLayout>(2);
    txtFixedWidth_ =
        qobject_cast<AllignText*>(CreateControl(QString::fromLatin1(kAllignTextProgId), content));
    Name(txtFixedWidth_, QStringLiteral("txtFixedWidth"), QStringLiteral("Column breaks"));
    txtFixedWidth_->setFocusPolicy(Qt::StrongFocus);
    NameScrollBars(*txtFixedWidth_, QStringLiteral("the column breaks"));
    layout->addWidget(txtFixedWidth_, 1);
    for (const char* text : {"Vertical lines signify a column break",
                             "To CREATE a break line, click at the desired "
                             "position",
                             "To DELETE a break line, double click on the line break"}) {
        layout->addWidget(NewLabel(QString::fromLatin1(text), content));
    }
    connect(txtFixedWidth_, &AllignText::DividerAdded, this, &frmWizard::OnBreaksChanged);
    connect(txtFixedWidth_, &AllignText::DividerRemoved, this, &frmWizard::OnBreaksChanged);
    return panel;
}

QWidget* frmWizard::BuildTokenSelection() {
    const auto [panel, content, layout] = NewPanel<QGridLayout>(3);

    auto* delimiters = new QGroupBox(QStringLiteral("Delimiters"), content);
    auto* grid = new QGridLayout(delimiters);
    grid->setVerticalSpacing(2);
    const std::array<QString, 5> captions{QStringLiteral("&Comma"), QStringLiteral("Se&micolon"),
                                          QStringLiteral("&Tab"), QStringLiteral("&Space"),
                                          QStringLiteral("&Other:")};
    const std::array<QString, 5> names{QStringLiteral("Comma"), QStringLiteral("Semicolon"),
                                       QStringLiteral("Tab"), QStringLiteral("Space"),
                                       QStringLiteral("Other delimiter")};
    for (int d = 0; d < 5; ++d) {
        const auto i = static_cast<std::size_t>(d);
        auto* check = new QCheckBox(captions[i], delimiters);
        Name(check, QStringLiteral("chkDelimiter%1").arg(d), names[i]);
        chkDelimiter_[i] = check;
        grid->addWidget(check, d / 3, d % 3);
        if (d < 4) {
            connect(check, &QCheckBox::clicked, this, [this, d](bool on) {
                if (!manualSetFlag_) {
                    Chart().import.delimiters.Set(static_cast<Delimiter>(d), on);
                    OnDelimiterChanged();
                }
            });
        }
    }
    connect(chkDelimiter_[4], &QCheckBox::clicked, this, &frmWizard::OnOtherTicked);
    txtOther_ = new QLineEdit(delimiters);
    Name(txtOther_, QStringLiteral("txtOther"), QStringLiteral("Other delimiter character"));
    txtOther_->setMaxLength(1);
    txtOther_->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("WW")) + 12);
    txtOther_->installEventFilter(this);
    auto* otherRow = new QHBoxLayout;
    otherRow->addWidget(chkDelimiter_[4]);
    otherRow->addWidget(txtOther_);
    otherRow->addStretch(1);
    grid->addLayout(otherRow, 1, 1, 1, 2);
    connect(txtOther_, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (!manualSetFlag_) {
            Chart().import.otherDelimiter = text.toStdString();
            OnDelimiterChanged();
        }
    });

    auto* options = new QVBoxLayout;
    chkConsecutive_ =
        new QCheckBox(QStringLiteral("T&reat consecutive delimiters as one."), content);
    Name(chkConsecutive_, QStringLiteral("chkConsecutive"),
         QStringLiteral("Treat consecutive delimiters as one"));
    connect(chkConsecutive_, &QCheckBox::clicked, this, [this](bool on) {
        if (!manualSetFlag_) {
            Chart().import.consecutiveDelimiters = on;
            OnDelimiterChanged();
        }
    });
    cboQualifier_ = new QComboBox(content);
    Name(cboQualifier_, QStringLiteral("cboQualifier"), QStringLiteral("Text qualifier"));
    cboQualifier_->addItems({QStringLiteral("{none}"), QStringLiteral("'"), QStringLiteral("\"")});
    connect(cboQualifier_, &QComboBox::activated, this, [this](int index) {
        if (!manualSetFlag_) {
            Chart().import.qualifier = QualifierAt(index);
            OnDelimiterChanged();
        }
    });
    auto* qualifierLabel = NewLabel(QStringLiteral("Text &Qualifier:"), content);
    qualifierLabel->setBuddy(cboQualifier_);
    auto* qualifierRow = new QHBoxLayout;
    qualifierRow->addWidget(qualifierLabel);
    qualifierRow->addWidget(cboQualifier_);
    qualifierRow->addStretch(1);
    options->addWidget(chkConsecutive_);
    options->addLayout(qualifierRow);
    options->addStretch(1);

    auto* preview = new QGroupBox(QStringLiteral("Preview"), content);
    auto* previewLayout = new QVBoxLayout(preview);
    previewLayout->setContentsMargins(4, 4, 4, 4);
    for (int k = 0; k < 2; ++k) {
        const auto i = static_cast<std::size_t>(k);
        gridModel_[i] = new DataGridModel(this);
        grid_[i] = new QTableView(k == 0 ? static_cast<QWidget*>(preview) : this);
        grid_[i]->setModel(gridModel_[i]);
        grid_[i]->setEditTriggers(QAbstractItemView::NoEditTriggers);
        grid_[i]->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
        grid_[i]->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        grid_[i]->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
        Name(grid_[i], QStringLiteral("grdPreview%1").arg(k),
             k == 0 ? QStringLiteral("Preview of the parsed data")
                    : QStringLiteral("Preview of the data series"));
    }
    previewLayout->addWidget(grid_[0]);

    layout->addWidget(delimiters, 0, 0);
    layout->addLayout(options, 0, 1);
    layout->addWidget(preview, 1, 0, 1, 2);
    layout->setRowStretch(1, 1);
    layout->setColumnStretch(0, 1);
    return panel;
}

QWidget* frmWizard::BuildDataPreview() {
    const auto [panel, content, layout] = NewPanel<QVBoxLayout>(4);
    auto* series = new QGroupBox(QStringLiteral("Data Series in:"), content);
    auto* seriesLayout = new QHBoxLayout(series);
    optColumns_ = new QRadioButton(QStringLiteral("Col&umns"), series);
    Name(optColumns_, QStringLiteral("optDataSeries1"), QStringLiteral("Data series in columns"));
    optRows_ = new QRadioButton(QStringLiteral("&Rows"), series);
    Name(optRows_, QStringLiteral("optDataSeries0"), QStringLiteral("Data series in rows"));
    seriesLayout->addWidget(optColumns_);
    seriesLayout->addWidget(optRows_);
    seriesLayout->addStretch(1);
    for (QRadioButton* option : {optColumns_, optRows_}) {
        connect(option, &QRadioButton::clicked, this, [this] {
            if (manualSetFlag_) {
                return;
            }
            flow_.PickOrientation(optColumns_->isChecked() ? 1 : 0);
            ShowDataPreview();
        });
    }
    grid_[1]->setParent(content);
    layout->addWidget(series);
    layout->addWidget(grid_[1], 1);
    return panel;
}

QWidget* frmWizard::BuildChartSelection() {
    const auto [panel, content, layout] = NewPanel<QGridLayout>(5);
    layout->setVerticalSpacing(2);
    lblTypeDescription_ = new QLabel(content);
    lblTypeDescription_->setFrameShape(QFrame::StyledPanel);
    lblTypeDescription_->setFrameShadow(QFrame::Sunken);
    Name(lblTypeDescription_, QStringLiteral("lblTypeDescription"),
         QStringLiteral("Chart type description"));
    layout->addWidget(lblTypeDescription_, 0, 0, 1, 5);
    const auto catalog = ChartCatalog();
    for (int t = 0; t < kChartTypeCount; ++t) {
        const auto i = static_cast<std::size_t>(t);
        auto* tile = new PictureTile(content);
        tile->setText(Text(catalog[i].name));
        tile->SetPicture(QPixmap(QStringLiteral(":/wizard/types/type-%1.png").arg(t)));
        Name(tile, QStringLiteral("imgChartType%1").arg(t), Text(catalog[i].name));
        tile->setAccessibleDescription(Text(catalog[i].description));
        typeTile_[i] = tile;
        layout->addWidget(tile, 1 + t / 5, t % 5, Qt::AlignHCenter);
        connect(tile, &PictureTile::clicked, this, [this, t] { OnChartTypeClicked(t); });
        connect(tile, &PictureTile::doubleClicked, this, [this, t] {
            OnChartTypeClicked(t);
            OnNext();
        });
    }
    auto* needsSplit = NewLabel(QStringLiteral("Requires data split"), content);
    QFont small = needsSplit->font();
    small.setItalic(true);
    needsSplit->setFont(small);
    layout->addWidget(needsSplit, 3, 4, Qt::AlignHCenter | Qt::AlignTop);
    layout->setRowStretch(4, 1);
    return panel;
}

QWidget* frmWizard::BuildChartOptionSelection() {
    const auto [panel, content, layout] = NewPanel<QGridLayout>(6);
    layout->setVerticalSpacing(2);
    const std::array<QString, 2> bands{QStringLiteral("  Does not require split data"),
                                       QStringLiteral("  Requires split data")};
    for (int band = 0; band < 2; ++band) {
        auto* caption = NewLabel(bands[static_cast<std::size_t>(band)], content);
        QFont bold = caption->font();
        bold.setBold(true);
        caption->setFont(bold);
        caption->setObjectName(QStringLiteral("lblBand%1").arg(band));
        caption->setContentsMargins(0, band == 0 ? 0 : 8, 0, 0);
        lblBand_[static_cast<std::size_t>(band)] = caption;
        layout->addWidget(caption, band * 2, 0, 1, 5);
        for (int place = 0; place < 5; ++place) {
            const int slot = band * 5 + place;
            auto* tile = new PictureTile(content);
            Name(tile, QStringLiteral("imgChartOption%1").arg(slot), QString());
            optionTile_[static_cast<std::size_t>(slot)] = tile;
            layout->addWidget(tile, band * 2 + 1, place, Qt::AlignHCenter);
            connect(tile, &PictureTile::clicked, this,
                    [this, slot] { OnChartOptionClicked(slot); });
            connect(tile, &PictureTile::doubleClicked, this, [this, slot] {
                OnChartOptionClicked(slot);
                OnNext();
            });
        }
    }
    lblOptionDescription_ = new QLabel(content);
    lblOptionDescription_->setFrameShape(QFrame::StyledPanel);
    lblOptionDescription_->setFrameShadow(QFrame::Sunken);
    Name(lblOptionDescription_, QStringLiteral("lblOptionDescription"),
         QStringLiteral("Chart option description"));
    layout->addWidget(lblOptionDescription_, 4, 0, 1, 5);
    layout->setRowStretch(5, 1);
    return panel;
}

QWidget* frmWizard::BuildLaterStep(int step) {
    QWidget* content = nullptr;
    return NewPanel(step, content);
}

QWidget* frmWizard::BuildNavigation() {
    auto* strip = new QWidget(this);
    strip->setObjectName(QStringLiteral("navigation"));
    strip->setFixedHeight(kNavigationHeight);
    auto* layout = new QHBoxLayout(strip);
    layout->setContentsMargins(0, 0, 0, 0);
    auto button = [strip](const QString& caption, const QString& name, const QString& accessible) {
        auto* b = new QPushButton(caption, strip);
        Name(b, name, accessible);
        b->setAutoDefault(false);
        return b;
    };
    cmdHelp_ = button(QStringLiteral("Help"), QStringLiteral("cmdNav0"), QStringLiteral("Help"));
    cmdCancel_ =
        button(QStringLiteral("Cancel"), QStringLiteral("cmdNav1"), QStringLiteral("Cancel"));
    cmdBack_ = button(QStringLiteral("< &Back"), QStringLiteral("cmdNav2"), QStringLiteral("Back"));
    cmdNext_ = button(QStringLiteral("&Next >"), QStringLiteral("cmdNav3"), QStringLiteral("Next"));
    cmdFinish_ =
        button(QStringLiteral("&Finish"), QStringLiteral("cmdNav4"), QStringLiteral("Finish"));
    layout->addWidget(cmdHelp_);
    layout->addStretch(1);
    for (QPushButton* b : {cmdCancel_, cmdBack_, cmdNext_, cmdFinish_}) {
        layout->addWidget(b);
    }
    connect(cmdHelp_, &QPushButton::clicked, this, &frmWizard::OnHelp);
    connect(cmdCancel_, &QPushButton::clicked, this, &frmWizard::OnCancel);
    connect(cmdBack_, &QPushButton::clicked, this, &frmWizard::OnBack);
    connect(cmdNext_, &QPushButton::clicked, this, &frmWizard::OnNext);
    connect(cmdFinish_, &QPushButton::clicked, this, &frmWizard::OnFinish);
    return strip;
}

// ---- Beginning a chart ----

void frmWizard::InitWizard(bool isNew) {
    flow_.InitWizard(isNew);
    ShowBegun();
    fileBox_[isNew ? 0 : 1].name->setFocus();
}

void frmWizard::ShowBegun() {
    active_ = true;
    host_.WizardActiveChanged(true);
    ShowAll();
    if (subWindow_ != nullptr) {
        Place();
        subWindow_->show();
        subWindow_->raise();
    }
    show();
}

void frmWizard::InitWizardCmdLine(const QString& dataPath, const QString& definitionPath,
                                  bool isNew, const QString& knownDataPath) {
    InitWizard(isNew);
    flow_.InitWizardCmdLine(dataPath.toStdString(), definitionPath.toStdString(), isNew,
                            knownDataPath.toStdString());
    ShowAll();
}

// ---- Moving between steps ----

bool frmWizard::SetStep(int step, StepDirection direction) {
    bool entered = false;
    {
        BusyPointer busy;
        pumpClock_.restart();
        entered = flow_.SetStep(step, direction);
        ShowAll();
    }
    if (entered && flow_.CurStep() == kPreviewStep) {
        LoadPreview(false);  // step 10: frmWizardPreview.cpp
    }
    ApplyFocus();
    return entered;
}

void frmWizard::OnNext() {
    if (cmdNext_->isEnabled()) {
        SetStep(flow_.CurStep() + 1, StepDirection::Forward);
    }
}

void frmWizard::OnBack() {
    if (cmdBack_->isEnabled()) {
        SetStep(flow_.CurStep() - 1, StepDirection::Back);
    }
}

void frmWizard::OnCancel() {
    if (flow_.Cancel()) {
        Unload();
        return;
    }
    ShowAll();
    ApplyFocus();
}

void frmWizard::OnFinish() {
    if (!flow_.FinishAllowed()) {
        return;
    }
    bool finished = false;
    {
        BusyPointer busy;
        finished = flow_.Finish();
    }
    if (!finished) {
        ShowAll();
        ApplyFocus();
        return;
    }
    const ChartDefinition& d = Chart();
    active_ = false;
    if (subWindow_ != nullptr) {
        subWindow_->hide();
    } else {
        hide();
    }
    QCoreApplication::processEvents();
    host_.AddNewView(d.wrlFileName, d.dataFileName, d.vrdFileName);
    host_.WizardActiveChanged(false);
}

void frmWizard::Unload() {
    flow_.SetIsWizardActive(false);
    const bool wasActive = active_;
    active_ = false;
    if (subWindow_ != nullptr) {
        subWindow_->hide();
    } else {
        hide();
    }
    if (wasActive) {
        host_.WizardActiveChanged(false);
    }
    emit wizardClosed();
}

void frmWizard::closeEvent(QCloseEvent* event) {
    // Closed through the main window ("&Close"): the wizard becomes inactive and stays loaded.
    if (active_) {
        Unload();
    }
    event->accept();
}

QString frmWizard::HelpPage() const {
    return QStringLiteral("wizard-step-%1.html").arg(flow_.CurStep());
}

void frmWizard::OnHelp() {
    emit helpRequested(HelpPage());
}

// ---- Showing the model ----

void frmWizard::ShowAll() {
    HoldHandlers hold(manualSetFlag_);
    ShowStepPanel();
    ShowIntroduction();
    ShowDataParsing();
    ShowColumnBreaks();
    ShowTokenSelection();
    ShowDataPreview();
    ShowChartTypes();
    ShowChartOptions();
    ShowAttributeSteps();  // steps 7-11: frmWizardAttributes.cpp
}

void frmWizard::ShowStepPanel() {
    const int step = flow_.CurStep();
    const bool isNew = flow_.Session().IsNewChart();
    panels_->setCurrentIndex(step);
    for (int s = 0; s < kStepCount; ++s) {
        panel_[static_cast<std::size_t>(s)]->setEnabled(s == step);
    }
    stepPicture_[static_cast<std::size_t>(step)]->setPixmap(StepPicture(step, isNew));
    setWindowTitle(Text(flow_.WindowTitle()));
    cmdBack_->setEnabled(step != 0);
    cmdNext_->setEnabled(step != kFinishStep);
    cmdFinish_->setEnabled(flow_.FinishAllowed());
}

void frmWizard::ShowIntroduction() {
    const bool isNew = flow_.Session().IsNewChart();
    fraDefinition_->setVisible(!isNew);
    dataFrameGap_->setVisible(isNew);
    stepSentence_[0]->setText(isNew ? QStringLiteral("Select the data file to import")
                                    : QStringLiteral("Select the data file to import and the "
                                                     "chart definition file"));
    for (int k = 0; k < 2; ++k) {
        ShowFileBox(k);
    }
}

void frmWizard::ShowDataParsing() {
    const ImportSettings& import = Chart().import;
    optDelimited_->setChecked(import.Delimited());
    optFixedWidth_->setChecked(!import.Delimited());
    chkSplitData_->setChecked(import.splitData);
    ShowRowBoxes();
    const QString text = Text(flow_.Import().DataFileViewText());
    if (txtFile_->Text() != text) {
        txtFile_->SetText(text);
    }
}

void frmWizard::ShowRowBoxes() {
    const ImportSettings& import = Chart().import;
    for (int b = 0; b < 3; ++b) {
        rowBox_[static_cast<std::size_t>(b)]->SetRowText(
            Text(flow_.Import().RowBoxes().Text(import, static_cast<RowBox>(b))));
    }
    txtFile_->SetImportDelimiters(import.headingFirst, import.headingLast, import.startRow);
}

void frmWizard::ShowColumnBreaks() {
    const QString text = Text(flow_.Import().ColumnBreakText());
    if (txtFixedWidth_->Text() != text) {
        txtFixedWidth_->SetText(text);
    }
    const std::vector<int>& breaks = Chart().import.columnBreaks;
    std::vector<int> shown;
    for (int i = 1; i <= txtFixedWidth_->NumColumnDividers(); ++i) {
        shown.push_back(txtFixedWidth_->ColumnDivider(i));
    }
    if (shown != breaks) {
        // The control shows the text from its first column here, so a break after c characters
        // is its tick spot c.
        txtFixedWidth_->SetText(text);
        txtFixedWidth_->ResetTicks();
        for (int column : breaks) {
            txtFixedWidth_->ManualAddTick(column);
        }
    }
}

void frmWizard::ShowTokenSelection() {
    const ImportSettings& import = Chart().import;
    for (int d = 0; d < 5; ++d) {
        chkDelimiter_[static_cast<std::size_t>(d)]->setChecked(
            import.delimiters.Has(static_cast<Delimiter>(d)));
    }
    txtOther_->setEnabled(import.delimiters.Has(Delimiter::Other));
    if (txtOther_->text() != Text(import.otherDelimiter)) {
        txtOther_->setText(Text(import.otherDelimiter));
    }
    chkConsecutive_->setChecked(import.consecutiveDelimiters);
    cboQualifier_->setCurrentIndex(static_cast<int>(import.qualifier));
    const DataGrid& grid = flow_.Import().Grid(0);
    if (gridModel_[0]->Grid().cells != grid.cells) {
        gridModel_[0]->SetGrid(grid);
        for (int c = 1; c < static_cast<int>(grid.columnWidths.size()); ++c) {
            grid_[0]->setColumnWidth(
                c - 1, grid.columnWidths[static_cast<std::size_t>(c)] / kTwipsPerPixel);
        }
    }
}

void frmWizard::ShowDataPreview() {
    HoldHandlers hold(manualSetFlag_);
    const bool columns = Chart().ChartOrientation() == 1;
    optColumns_->setChecked(columns);
    optRows_->setChecked(!columns);
    const DataGrid& grid = flow_.Import().Grid(1);
    if (gridModel_[1]->Grid().cells != grid.cells) {
        gridModel_[1]->SetGrid(grid);
        for (int c = 1; c < static_cast<int>(grid.columnWidths.size()); ++c) {
            grid_[1]->setColumnWidth(
                c - 1, grid.columnWidths[static_cast<std::size_t>(c)] / kTwipsPerPixel);
        }
    }
}

void frmWizard::ShowChartTypes() {
    for (int t = 0; t < kChartTypeCount; ++t) {
        typeTile_[static_cast<std::size_t>(t)]->setChecked(t == Chart().CurChartType());
    }
    lblTypeDescription_->setText(Text(flow_.ChartType().TypeDescription()));
}

void frmWizard::ShowChartOptions() {
    const ChartDefinition& d = Chart();
    const ChartTypePanel& panel = flow_.ChartType();
    const std::array<std::vector<int>, 2> bands{panel.UpperBandOptions(), panel.LowerBandOptions()};
    for (int band = 0; band < 2; ++band) {
        const std::vector<int>& options = bands[static_cast<std::size_t>(band)];
        lblBand_[static_cast<std::size_t>(band)]->setVisible(!options.empty());
        for (int place = 0; place < 5; ++place) {
            const auto slot = static_cast<std::size_t>(band * 5 + place);
            PictureTile* tile = optionTile_[slot];
            if (place >= static_cast<int>(options.size())) {
                optionOfTile_[slot] = -1;
                tile->setVisible(false);
                continue;
            }
            const int option = options[static_cast<std::size_t>(place)];
            const ChartOptionInfo* info = FindChartOption(d.CurChartType(), option);
            if (optionOfTile_[slot] != option || tile->text() != Text(info->name)) {
                tile->setText(Text(info->name));
                tile->setAccessibleName(Text(info->name));
                tile->setAccessibleDescription(Text(info->description));
                tile->SetPicture(QPixmap(QStringLiteral(":/wizard/options/type-%1-option-%2.png")
                                             .arg(d.CurChartType())
                                             .arg(option)));
            }
            optionOfTile_[slot] = option;
            tile->setChecked(option == d.CurSubChartType());
            tile->setVisible(true);
        }
    }
    lblOptionDescription_->setText(Text(panel.OptionDescription()));
}

void frmWizard::ApplyFocus() {
    switch (flow_.Focus()) {
        case FlowFocus::NameBox0:
            fileBox_[0].name->setFocus();
            break;
        case FlowFocus::NameBox1:
            fileBox_[1].name->setFocus();
            break;
        case FlowFocus::Next:
            if (cmdNext_->isEnabled()) {
                cmdNext_->setFocus();
            }
            break;
        case FlowFocus::Finish:
            if (cmdFinish_->isEnabled()) {
                cmdFinish_->setFocus();
            }
            break;
        default:
            ApplyLaterFocus();  // steps 7-11: frmWizardPreview.cpp
            break;
    }
}

// ---- Handlers ----

void frmWizard::OnBrowse(int k) {
    BusyPointer busy;
    const QString chosen = fileDialog_(this, flow_.Browse(k));
    if (chosen.isEmpty()) {
        return;
    }
    {
        HoldHandlers hold(manualSetFlag_);
        flow_.ChooseFile(k, chosen.toStdString());
        ShowAll();
    }
    ApplyFocus();
}

void frmWizard::OnRowKey(int box, char32_t key, bool selected) {
    if (manualSetFlag_) {
        return;
    }
    flow_.Import().RowBoxes().TypeKey(Chart().import, static_cast<RowBox>(box), key, selected,
                                      context_.prompt);
    HoldHandlers hold(manualSetFlag_);
    ShowRowBoxes();
}

void frmWizard::OnRowStep(int box, int steps) {
    ImportSettings& import = Chart().import;
    const auto which = static_cast<RowBox>(box);
    const bool startRowLowered = SpinRowBox(import, which, RowValue(import, which) + steps);
    HoldHandlers hold(manualSetFlag_);
    if (startRowLowered) {
        flow_.Import().RefreshDataFileView();
        ShowDataParsing();
    }
    ShowRowBoxes();
}

void frmWizard::OnRowLeft(int box) {
    flow_.Import().RowBoxes().Leave(Chart().import, static_cast<RowBox>(box));
    HoldHandlers hold(manualSetFlag_);
    ShowRowBoxes();
}

void frmWizard::OnDelimiterChanged() {
    {
        BusyPointer busy;
        pumpClock_.restart();
        flow_.Import().ReloadDelimiterPreview();
    }
    HoldHandlers hold(manualSetFlag_);
    ShowDataParsing();
    ShowTokenSelection();
}

void frmWizard::OnOtherTicked(bool on) {
    if (manualSetFlag_) {
        return;
    }
    const bool hadCharacter = !Chart().import.otherDelimiter.empty();
    flow_.Import().TickOtherDelimiter(on);
    {
        HoldHandlers hold(manualSetFlag_);
        ShowTokenSelection();
    }
    if (on) {
        txtOther_->setFocus();
    } else if (hadCharacter) {
        // The cleared box no longer splits the fields: the preview follows.
        OnDelimiterChanged();
    }
}

void frmWizard::OnBreaksChanged() {
    std::vector<int>& breaks = Chart().import.columnBreaks;
    breaks.clear();
    for (int i = 1; i <= txtFixedWidth_->NumColumnDividers(); ++i) {
        breaks.push_back(txtFixedWidth_->ColumnDivider(i));
    }
}

void frmWizard::OnChartTypeClicked(int type) {
    flow_.ChartType().Choose(type);
    HoldHandlers hold(manualSetFlag_);
    ShowChartTypes();
    ShowChartOptions();
}

void frmWizard::OnChartOptionClicked(int slot) {
    const int option = optionOfTile_[static_cast<std::size_t>(slot)];
    if (option >= 0) {
        flow_.ChartType().ChooseOption(option);
    }
    HoldHandlers hold(manualSetFlag_);
    ShowChartOptions();
}

// ---- Keys ----

// The window sees every key pressed inside it before its controls do: F1 opens the manual,
// Escape cancels, and an access key goes to the enabled control of the shown step (or the
// navigation strip) that carries it. Only keys the wizard has no use for reach the main window.
bool frmWizard::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::FocusIn &&
        (watched == fileBox_[0].name || watched == fileBox_[1].name || watched == txtOther_)) {
        auto* edit = static_cast<QLineEdit*>(watched);
        QTimer::singleShot(0, edit, &QLineEdit::selectAll);
    }
    if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress) {
        return QWidget::eventFilter(watched, event);
    }
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!active_ || widget == nullptr || !isVisible() || !isAncestorOf(widget)) {
        return QWidget::eventFilter(watched, event);
    }
    auto* key = static_cast<QKeyEvent*>(event);
    if (type == QEvent::ShortcutOverride) {
        if (HandleKey(key->key(), key->modifiers(), false)) {
            event->accept();
            return true;
        }
        return false;
    }
    return HandleKey(key->key(), key->modifiers(), true);
}

bool frmWizard::HandleKey(int key, Qt::KeyboardModifiers modifiers, bool trigger) {
    const Qt::KeyboardModifiers plain = modifiers & ~Qt::KeypadModifier;
    if (key == Qt::Key_F1 && plain == Qt::NoModifier) {
        if (trigger) {
            OnHelp();
        }
        return true;
    }
    if (key == Qt::Key_Escape && plain == Qt::NoModifier) {
        if (trigger) {
            OnCancel();
        }
        return true;
    }
    if (plain != Qt::AltModifier || key < Qt::Key_A || key > Qt::Key_Z) {
        return false;
    }
    QWidget* target = AccessKeyTarget(key);
    if (target == nullptr) {
        return false;
    }
    if (trigger) {
        if (auto* button = qobject_cast<QAbstractButton*>(target)) {
            button->setFocus(Qt::ShortcutFocusReason);
            button->click();
        } else {
            target->setFocus(Qt::ShortcutFocusReason);
        }
    }
    return true;
}

QWidget* frmWizard::AccessKeyTarget(int key) const {
    const QKeySequence wanted(QKeyCombination(Qt::AltModifier, static_cast<Qt::Key>(key)));
    std::vector<QWidget*> candidates;
    for (QWidget* scope : {panels_->currentWidget(), cmdHelp_->parentWidget()}) {
        for (auto* button : scope->findChildren<QAbstractButton*>()) {
            candidates.push_back(button);
        }
        for (auto* label : scope->findChildren<QLabel*>()) {
            if (label->buddy() != nullptr) {
                candidates.push_back(label);
            }
        }
    }
    for (QWidget* candidate : candidates) {
        if (!candidate->isVisible() || !candidate->isEnabled()) {
            continue;
        }
        QString text;
        QWidget* target = candidate;
        if (auto* button = qobject_cast<QAbstractButton*>(candidate)) {
            text = button->text();
        } else if (auto* label = qobject_cast<QLabel*>(candidate)) {
            text = label->text();
            target = label->buddy();
            if (!target->isEnabled()) {
                continue;
            }
        }
        if (QKeySequence::mnemonic(text) == wanted) {
            return target;
        }
    }
    return nullptr;
}

}  // namespace plotvane
