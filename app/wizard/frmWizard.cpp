/*
 * Builds the wizard window and carries the user through its steps. The window has three parts: a
 * header with the step picture and sentence, the pages stacked inside a scroll view, and the
 * navigation strip. pageOf_ maps each step to its page. Every move goes through flow_ (SetStep,
 * ToolbarSetStep, Cancel, Finish, Browse). After each move, ShowStep redraws the header, the
 * current page and the button states, and ApplyFocus then places the focus. PlaceOn puts the
 * window into an MDI area, and Fit sizes and places it there. The host is told when the wizard
 * becomes active or inactive.
 */
#include "app/wizard/frmWizard.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QVBoxLayout>

#include <algorithm>

#include "app/wizard/AccessKeys.h"
#include "app/wizard/ChartAttributesPage.h"
#include "app/wizard/ChartTypePage.h"
#include "app/wizard/ColorRows.h"
#include "app/wizard/DataSeriesPage.h"
#include "app/wizard/FieldsPage.h"
#include "app/wizard/FilesPage.h"
#include "app/wizard/FinishPage.h"
#include "app/wizard/FormatPage.h"
#include "app/wizard/PreviewPage.h"
#include "app/wizard/SeriesPage.h"
#include "app/wizard/WizardHost.h"
#include "app/wizard/WizardWidgets.h"
#include "wizard/ProgramContext.h"

// Resources of a static library are registered by hand, outside any namespace.
static void InitWizardResources() {
    // The static flag's initializer runs only on the first call, so Q_INIT_RESOURCE registers the
    // resources once, however often the constructor and StepPicture call this.
    static const bool registered = [] {
        Q_INIT_RESOURCE(wizard);
        return true;
    }();
    Q_UNUSED(registered);
}

namespace plotvane {

namespace {

// Sizes designed in twips become pixels by integer division: 200 / 15 gives 13 px, and 570 / 15
// gives 38 px.
constexpr int kTwipsPerPixel = 15;
constexpr int kTopOffset = 200 / kTwipsPerPixel;  // the window's distance from the area's top
constexpr int kNavigationHeight = 570 / kTwipsPerPixel;
// keepResponsive processes events at most once per this many milliseconds.
constexpr int kPumpMilliseconds = 40;
constexpr int kStepPictureSize = 40;
constexpr int kMargin = 6;   // around the wizard's contents, but below
constexpr int kSpacing = 4;  // between the header, the page and the navigation strip

// The sentence at the top of each step.
constexpr std::array<const char*, kStepCount> kSentences{
    QT_TRANSLATE_NOOP("plotvane::frmWizard", "Select the data file to import"),
    QT_TRANSLATE_NOOP("plotvane::frmWizard",
                      "Please select whether your data is delimited or fixed width and specify "
                      "where to begin loading."),
    QT_TRANSLATE_NOOP("plotvane::frmWizard",
                      "Select how the fixed width columns are to be identified."),
    QT_TRANSLATE_NOOP("plotvane::frmWizard",
                      "Select the delimiters which your data contains.  The preview below shows "
                      "how your data is affected."),
    QT_TRANSLATE_NOOP("plotvane::frmWizard", "Select data series."),
    QT_TRANSLATE_NOOP("plotvane::frmWizard", "Select chart type."),
    QT_TRANSLATE_NOOP("plotvane::frmWizard", "Select chart option."),
    QT_TRANSLATE_NOOP("plotvane::frmWizard", "Assign attributes to the chart data columns."),
    QT_TRANSLATE_NOOP("plotvane::frmWizard",
                      "Assign attributes to the chart data rows (X axis) and to the surfaces (if "
                      "any are used)."),
    QT_TRANSLATE_NOOP("plotvane::frmWizard", "Assign attributes to the chart."),
    QT_TRANSLATE_NOOP("plotvane::frmWizard", "Chart preview."),
    QT_TRANSLATE_NOOP("plotvane::frmWizard",
                      "The Plotvane Wizard is finished collecting information."),
};

// The picture at the top of each step; step 0 shows another for a chart begun from a
// definition file.
QString StepPicturePath(int step, bool isNew) {
    // Steps 1 to 4 share one picture, 5 and 6 another, and 7 to 9 a third. Step 10 and every step
    // after it get the last two pictures.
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

// Returns the chosen path, or an empty string when the dialog is cancelled or nothing is selected.
// OnBrowse treats the empty string as "no change".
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
    // OnBrowse holds the wait pointer. It is lifted for the dialog and pushed again afterwards, so
    // BusyPointer's destructor still restores a balanced stack.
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
    setAccessibleName(tr("Plotvane Wizard"));
    // The default dialog; SetFileDialog replaces it, as the demo does.
    fileDialog_ = DefaultFileDialog;
    // SeriesPage and ChartAttributesPage keep a reference to this member, so a dialog assigned
    // here later reaches them as well.
    colorDialog_ = PlatformColorDialog(this);

    pages_ = new QStackedWidget(this);
    filesPage_ = new FilesPage(flow_, pages_);
    // Each step that ShowStep or ApplyFocus can reach must be mapped here, because both use the
    // mapped page without checking it. Pages listed with two steps get Show(step) for either one.
    AddPage(filesPage_, {0});
    AddPage(new FormatPage(flow_, context_, pages_), {1});
    AddPage(new FieldsPage(flow_, pages_), {2, 3});
    AddPage(new DataSeriesPage(flow_, pages_), {4});
    AddPage(new ChartTypePage(flow_, pages_), {5, 6});
    AddPage(new SeriesPage(flow_, colorDialog_, pages_), {7, 8});
    AddPage(new ChartAttributesPage(flow_, colorDialog_, pages_), {9});
    previewPage_ = new PreviewPage(flow_, pages_);
    AddPage(previewPage_, {kPreviewStep});
    finishPage_ = new FinishPage(flow_, pages_);
    AddPage(finishPage_, {kFinishStep});
    // Both pages pass the file box's index k, which OnBrowse hands to the flow.
    connect(filesPage_, &FilesPage::browseClicked, this, &frmWizard::OnBrowse);
    connect(finishPage_, &FinishPage::browseClicked, this, &frmWizard::OnBrowse);

    // A page scrolls where the main window's area is too small for the wizard.
    pageView_ = new QScrollArea(this);
    pageView_->setObjectName(QStringLiteral("pageView"));
    pageView_->setFrameShape(QFrame::NoFrame);
    // The stacked pages stretch to fill the view. Scroll bars appear only when the view is smaller
    // than the pages' minimum size.
    pageView_->setWidgetResizable(true);
    pageView_->setWidget(pages_);
    // Tabbing through the page brings the control in focus into view; the view itself takes no
    // focus.
    pageView_->setFocusPolicy(Qt::NoFocus);

    header_ = BuildHeader();
    navigation_ = BuildNavigation();
    auto* layout = new QVBoxLayout(this);
    // There is no bottom margin, so the navigation strip sits on the window's lower edge.
    // ContentSize counts kMargin only once vertically for this reason.
    layout->setContentsMargins(kMargin, kMargin, kMargin, 0);
    layout->setSpacing(kSpacing);
    layout->addWidget(header_);
    layout->addWidget(pageView_, 1);
    layout->addWidget(navigation_);

    // AccessKeys claims key presses in event() and calls back into Help or Cancel.
    keys_ = new AccessKeys(
        *this, [this] { OnHelp(); }, [this] { OnCancel(); });

    // Long reads let the window draw now and then; the user's input waits until they end.
    context_.keepResponsive = [this] {
        // The clock is invalid before its first restart, so the first call pumps at once. SetStep
        // restarts the clock, so during a step the first pump waits 40 ms.
        if (!pumpClock_.isValid() || pumpClock_.elapsed() >= kPumpMilliseconds) {
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            pumpClock_.restart();
        }
    };
    // Fills the header and a page from the flow's current step before InitWizard is called.
    ShowStep();
}

frmWizard::~frmWizard() {
    // The context outlives the wizard (the demo deletes the wizard first). The callback captures
    // this, so it is cleared here.
    context_.keepResponsive = nullptr;
}

// Adds the page to the stack and maps its steps. nextRequested goes through OnNext, which does
// nothing while Next is disabled.
void frmWizard::AddPage(WizardPage* page, std::initializer_list<int> steps) {
    pages_->addWidget(page);
    for (int step : steps) {
        pageOf_[static_cast<std::size_t>(step)] = page;
    }
    connect(page, &WizardPage::nextRequested, this, &frmWizard::OnNext);
}

QWidget* frmWizard::BuildHeader() {
    auto* header = new QWidget(this);
    auto* layout = new QHBoxLayout(header);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    stepPicture_ = new QLabel(header);
    stepPicture_->setFixedSize(kStepPictureSize, kStepPictureSize);
    stepPicture_->setScaledContents(true);
    stepPicture_->setAccessibleName(tr("Step picture"));
    stepSentence_ = new QLabel(header);
    stepSentence_->setObjectName(QStringLiteral("lblStepSentence"));
    stepSentence_->setWordWrap(true);
    // Copies the label's font so that only the weight changes.
    QFont bold = stepSentence_->font();
    bold.setBold(true);
    stepSentence_->setFont(bold);
    layout->addWidget(stepPicture_, 0, Qt::AlignTop);
    layout->addWidget(stepSentence_, 1);
    return header;
}

QWidget* frmWizard::BuildNavigation() {
    auto* strip = new QWidget(this);
    strip->setObjectName(QStringLiteral("navigation"));
    strip->setFixedHeight(kNavigationHeight);
    auto* layout = new QHBoxLayout(strip);
    layout->setContentsMargins(0, 0, 0, 0);
    // Buttons are named cmdNav0 to cmdNav4 for finding them by name. autoDefault is off so that a
    // focused button does not become the default one.
    auto button = [strip](const QString& caption, int k, const QString& accessible) {
        auto* b = new QPushButton(caption, strip);
        Name(b, QStringLiteral("cmdNav%1").arg(k), accessible);
        b->setAutoDefault(false);
        return b;
    };
    cmdHelp_ = button(tr("Help"), 0, tr("Help"));
    cmdCancel_ = button(tr("Cancel"), 1, tr("Cancel"));
    cmdBack_ = button(tr("< &Back"), 2, tr("Back"));
    cmdNext_ = button(tr("&Next >"), 3, tr("Next"));
    cmdFinish_ = button(tr("&Finish"), 4, tr("Finish"));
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

// The child window keeps only its title hint with the default buttons customised off. Resizing is
// left to Fit.
QMdiSubWindow* frmWizard::PlaceOn(QMdiArea& area) {
    subWindow_ =
        area.addSubWindow(this, Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    subWindow_->setOption(QMdiSubWindow::RubberBandResize, false);
    // Closing the child window only hides the wizard: it stays loaded for the next chart. Until
    // a chart begins it stays hidden.
    subWindow_->setAttribute(Qt::WA_DeleteOnClose, false);
    // Stays hidden until ShowBegun.
    subWindow_->hide();
    subWindow_->setWindowIcon(QIcon(StepPicturePath(0, true)));
    area_ = &area;
    // The wizard follows the area: it shrinks with it (its page scrolls then) and grows back.
    area.viewport()->installEventFilter(new EventHook(subWindow_, [this](QObject*, QEvent* event) {
        if (event->type() == QEvent::Resize) {
            Fit(false);
        }
    }));
    Fit(true);
    return subWindow_;
}

// The size the wizard's contents need: the header, the largest page and the navigation strip.
QSize frmWizard::ContentSize() const {
    // A stacked widget's minimum size is the largest of its pages', so every page fits without
    // switching sizes.
    const QSize page = pages_->minimumSizeHint();
    const int width = std::max(
        {header_->minimumSizeHint().width(), page.width(), navigation_->minimumSizeHint().width()});
    // The navigation strip's height is fixed at 38 px, so its actual height is used. The
    // word-wrapping header uses its size hint.
    const int height =
        header_->sizeHint().height() + kSpacing + page.height() + kSpacing + navigation_->height();
    return {width + 2 * kMargin, height + kMargin};
}

// The child window: the designed frame, or larger where the contents need it, never larger
// than the main window's area (the page scrolls then). `centre` places it centred across the
// area, 200 twips from its top where there is room; otherwise it stays where it is, inside the
// area.
void frmWizard::Fit(bool centre) {
    // Does nothing until PlaceOn has set both the sub-window and the area.
    if (subWindow_ == nullptr || area_ == nullptr) {
        return;
    }
    // The style's frame width and title bar height turn the contents size into the size of the
    // outer child window.
    QStyleOptionTitleBar titleBar;
    titleBar.initFrom(subWindow_);
    titleBar.titleBarFlags = subWindow_->windowFlags();
    QStyle* style = subWindow_->style();
    const int frame = style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, subWindow_);
    const int title = style->pixelMetric(QStyle::PM_TitleBarHeight, &titleBar, subWindow_);
    // Takes the larger of the designed frame and the needed size in each dimension separately.
    const QSize wanted = QSize(kFrameWidth, kFrameHeight)
                             .expandedTo(ContentSize() + QSize(2 * frame, title + frame));
    const QSize room = area_->viewport()->size();
    // The offset is kept only if the whole window still fits below it. For a 480 px window: a 500
    // px area gives top 13, since 500 >= 493; a 490 px area gives top 0.
    const int top = room.height() >= wanted.height() + kTopOffset ? kTopOffset : 0;
    // Never exceeds the room under the offset. The page scrolls for whatever is cut off.
    const QSize size = wanted.boundedTo(QSize(room.width(), room.height() - top));
    subWindow_->setFixedSize(size);
    QPoint place = centre ? QPoint((room.width() - size.width()) / 2, top) : subWindow_->pos();
    // max(0, …) keeps clamp's upper bound from falling below its lower bound when the window fills
    // the room.
    place.setX(std::clamp(place.x(), 0, std::max(0, room.width() - size.width())));
    place.setY(std::clamp(place.y(), 0, std::max(0, room.height() - size.height())));
    subWindow_->move(place);
}

QPixmap frmWizard::StepPicture(int step, bool isNew) {
    // Registration runs only once, so calling it here makes sure the resource path resolves before
    // the pixmap loads.
    InitWizardResources();
    return QPixmap(StepPicturePath(step, isNew));
}

// ---- Beginning a chart ----

void frmWizard::InitWizard(bool isNew) {
    // The flow resets first, and the window then shows and focuses what it now holds.
    flow_.InitWizard(isNew);
    ShowBegun();
    ApplyFocus();
    // Overrides the flow's focus: a new chart starts in name box 0, an opened chart in name box 1.
    if (QWidget* box = filesPage_->FocusFor(isNew ? FlowFocus::NameBox0 : FlowFocus::NameBox1)) {
        box->setFocus();
    }
}

void frmWizard::ShowBegun() {
    active_ = true;
    // The host is told before the window appears, so it can disable its chart commands first.
    host_.WizardActiveChanged(true);
    ShowStep();
    if (subWindow_ != nullptr) {
        // Re-centres the window each time a chart begins.
        Fit(true);
        subWindow_->show();
        subWindow_->raise();
    }
    show();
}

void frmWizard::InitWizardCmdLine(const QString& dataPath, const QString& definitionPath,
                                  bool isNew, const QString& knownDataPath) {
    // InitWizard resets and shows the window first. The flow then loads the given files, and the
    // step is redrawn to show them. The focus is not reapplied.
    InitWizard(isNew);
    flow_.InitWizardCmdLine(dataPath.toStdString(), definitionPath.toStdString(), isNew,
                            knownDataPath.toStdString());
    ShowStep();
}

// ---- Moving between steps ----

bool frmWizard::SetStep(int step, StepDirection direction) {
    bool entered = false;
    {
        BusyPointer busy;
        // Restarting the clock delays the first event pump of this step by 40 ms.
        pumpClock_.restart();
        entered = flow_.SetStep(step, direction);
        ShowStep();
    }
    // The preview loads only when the flow actually entered the preview step, after ShowStep has
    // made its page current. The return value lets callers stop stepping on failure, as the demo's
    // loop does.
    if (entered && flow_.CurStep() == kPreviewStep) {
        BusyPointer busy;
        previewPage_->LoadPreview();
    }
    ApplyFocus();
    return entered;
}

void frmWizard::ToolbarSetStep(int step) {
    if (!active_) {
        // What the main window gives as the data file of a world opened by hand.
        const std::string dataPath = host_.GetActiveViewDataName();
        // An inactive wizard begins from the active chart window first. The "MANUAL-WRL" data name
        // marks a world opened by hand. If the flow refuses, nothing changes.
        if (!flow_.BeginFromChartWindow(
                {dataPath, host_.GetActiveViewVRDName(), dataPath == "MANUAL-WRL"})) {
            return;
        }
        ShowBegun();
    }
    // Asking for the current step does nothing.
    if (step == flow_.CurStep()) {
        return;
    }
    {
        BusyPointer busy;
        flow_.ToolbarSetStep(step);
        ShowStep();
    }
    // Loads only if the preview was both asked for and reached.
    if (step == kPreviewStep && flow_.CurStep() == kPreviewStep) {
        BusyPointer busy;
        previewPage_->LoadPreview();
    }
    ApplyFocus();
}

void frmWizard::OnNext() {
    // The enabled check matters because this is also reached from a page's nextRequested, for
    // example a double click on the finish step.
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
    // True closes the wizard. False keeps it on its step, which is redrawn and refocused.
    if (flow_.Cancel()) {
        Unload();
        return;
    }
    ShowStep();
    ApplyFocus();
}

void frmWizard::OnFinish() {
    // Does nothing while the flow allows no finish, even if reached with the button disabled.
    if (!flow_.FinishAllowed()) {
        return;
    }
    bool finished = false;
    {
        BusyPointer busy;
        finished = flow_.Finish();
    }
    if (!finished) {
        ShowStep();
        ApplyFocus();
        return;
    }
    const ChartDefinition& d = flow_.Session().Definition();
    // Marked inactive and hidden before the host opens the new chart window. The host is told
    // about inactivity last.
    active_ = false;
    if (subWindow_ != nullptr) {
        subWindow_->hide();
    } else {
        hide();
    }
    host_.AddNewView(d.wrlFileName, d.dataFileName, d.vrdFileName);
    host_.WizardActiveChanged(false);
}

void frmWizard::Unload() {
    // The flow is told first. The host is told only if the wizard was active, so a repeated Unload
    // does not notify it twice. wizardClosed is emitted every time.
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
    // The child window has WA_DeleteOnClose off, so accepting hides the wizard without deleting
    // it.
    event->accept();
}

QString frmWizard::HelpPage() const {
    // For example, step 7 gives "wizard-step-7.html".
    return QStringLiteral("wizard-step-%1.html").arg(flow_.CurStep());
}

void frmWizard::OnHelp() {
    emit helpRequested(HelpPage());
}

bool frmWizard::event(QEvent* event) {
    // A key pressed inside the wizard reaches it first as a shortcut override.
    if (event->type() == QEvent::ShortcutOverride && active_ && isVisible() &&
        keys_->Claim(*static_cast<QKeyEvent*>(event))) {
        event->accept();
        return true;
    }
    return QWidget::event(event);
}

// ---- Showing the flow ----

void frmWizard::ShowStep() {
    const int step = flow_.CurStep();
    const bool isNew = flow_.Session().IsNewChart();
    setWindowTitle(Text(flow_.WindowTitle()));
    stepPicture_->setPixmap(StepPicture(step, isNew));
    // Step 0 of an opened chart asks for the definition file as well. Every other step indexes
    // kSentences, so the step must lie below kStepCount.
    stepSentence_->setText(step == 0 && !isNew
                               ? tr("Select the data file to import and the chart definition file")
                               : tr(kSentences[static_cast<std::size_t>(step)]));
    WizardPage* page = pageOf_[static_cast<std::size_t>(step)];
    pages_->setCurrentWidget(page);
    page->Show(step);
    // Back is off only on step 0, Next only on the finish step. Finish follows the flow.
    cmdBack_->setEnabled(step != 0);
    cmdNext_->setEnabled(step != kFinishStep);
    cmdFinish_->setEnabled(flow_.FinishAllowed());
}

void frmWizard::ApplyFocus() {
    QWidget* target = nullptr;
    // Next and Finish belong to the window. None leaves the focus where it is. Any other value is
    // asked of the current step's page.
    switch (flow_.Focus()) {
        case FlowFocus::Next:
            target = cmdNext_;
            break;
        case FlowFocus::Finish:
            target = cmdFinish_;
            break;
        case FlowFocus::None:
            break;
        default:
            target = pageOf_[static_cast<std::size_t>(flow_.CurStep())]->FocusFor(flow_.Focus());
            break;
    }
    // A missing or disabled target leaves the focus unchanged.
    if (target == nullptr || !target->isEnabled()) {
        return;
    }
    target->setFocus();
    if (auto* box = qobject_cast<QLineEdit*>(target)) {
        // A text box gets its whole text selected, ready to be overwritten.
        box->selectAll();
    }
}

void frmWizard::SetManualSetFlag(bool on) {
    // held_ is emptied on every call. With on, it is refilled with every control of the listed
    // kinds anywhere in the pages, found recursively by findChildren.
    held_.clear();
    if (!on) {
        return;
    }
    // The controls whose signals the pages react to.
    for (QWidget* control : pages_->findChildren<QWidget*>()) {
        if (qobject_cast<QAbstractButton*>(control) != nullptr ||
            qobject_cast<QComboBox*>(control) != nullptr ||
            qobject_cast<QLineEdit*>(control) != nullptr ||
            qobject_cast<QPlainTextEdit*>(control) != nullptr ||
            qobject_cast<QListWidget*>(control) != nullptr ||
            qobject_cast<QSlider*>(control) != nullptr ||
            qobject_cast<QAbstractSpinBox*>(control) != nullptr) {
            held_.emplace_back(control);
        }
    }
}

// ---- Handlers ----

void frmWizard::OnBrowse(int k) {
    // The wait pointer covers the whole browse; DefaultFileDialog lifts it only while its dialog
    // is open.
    BusyPointer busy;
    // flow_.Browse(k) builds the request for file box k. An empty answer leaves the flow and the
    // window unchanged.
    const QString chosen = fileDialog_(this, flow_.Browse(k));
    if (chosen.isEmpty()) {
        return;
    }
    flow_.ChooseFile(k, chosen.toStdString());
    ShowStep();
    ApplyFocus();
}

WorldView* frmWizard::PreviewView() const {
    // Both preview queries are answered by the preview page.
    return previewPage_->View();
}

QString frmWizard::PreviewFailure() const {
    return previewPage_->Failure();
}

}  // namespace plotvane
