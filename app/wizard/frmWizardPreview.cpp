// The wizard's last two steps: the preview of the chart (step 10) and the names of the files
// Finish writes (step 11), and the jumps of the main window's step buttons.
#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QOpenGLContext>
#include <QPushButton>
#include <QStackedLayout>
#include <QTimer>
#include <QVBoxLayout>

#include "app/wizard/WizardHost.h"
#include "app/wizard/WizardWidgets.h"
#include "app/wizard/frmWizard.h"
#include "viewer/WorldScene.h"
#include "viewer/WorldView.h"
#include "wizard/ProgramContext.h"

namespace plotvane {

namespace {

// What the main window gives as the data file of a world opened by hand.
constexpr const char* kManualWorldDataPath = "MANUAL-WRL";

// Shown when the OpenGL probe fails. The failure label then stays the only page of the preview
// stack, and PreviewFailure returns this text.
const QString kNoOpenGL = QStringLiteral(
    "The preview cannot be shown: this display offers no OpenGL drawing.\n\nThe chart is made "
    "all the same; Finish writes it.");

// Whether this display can draw with OpenGL at all; the viewer cannot work without it.
bool OpenGLAvailable() {
    // The probe runs once, on the first call, and its answer is kept for the rest of the process.
    // The probe context is destroyed when the lambda returns.
    static const bool available = [] {
        QOpenGLContext probe;
        // create() returns false when the platform cannot give a context in the default format.
        return probe.create();
    }();
    return available;
}

}  // namespace

// ---- Step 10 ----

QWidget* frmWizard::BuildPreview() {
    // NewPanel sets `content` to the widget inside the panel, and the preview stack is laid on
    // that widget.
    QWidget* content = nullptr;
    QWidget* panel = NewPanel(kPreviewStep, content);
    // The failure label is added first, so it is the current page until a world has loaded. The
    // viewer, when there is one, is the second page.
    previewStack_ = new QStackedLayout(content);
    previewStack_->setContentsMargins(0, 0, 0, 0);
    lblPreviewFailure_ = new QLabel(content);
    lblPreviewFailure_->setObjectName(QStringLiteral("lblPreviewFailure"));
    lblPreviewFailure_->setAccessibleName(QStringLiteral("Preview failure"));
    lblPreviewFailure_->setAlignment(Qt::AlignCenter);
    lblPreviewFailure_->setWordWrap(true);
    lblPreviewFailure_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lblPreviewFailure_->setFrameShape(QFrame::StyledPanel);
    lblPreviewFailure_->setFrameShadow(QFrame::Sunken);
    previewStack_->addWidget(lblPreviewFailure_);
    // Without OpenGL no viewer is made and vrmlPreview_ stays null. LoadPreview checks for that
    // case.
    if (!OpenGLAvailable()) {
        lblPreviewFailure_->setText(kNoOpenGL);
        return panel;
    }
    // Made with the window: a window that gains its first OpenGL view while shown is made anew
    // by the platform, which flickers and loses the focus.
    vrmlPreview_ = new WorldView(content);
    vrmlPreview_->setObjectName(QStringLiteral("VRMLPreview"));
    vrmlPreview_->setAccessibleName(QStringLiteral("Chart preview"));
    vrmlPreview_->setFocusPolicy(Qt::StrongFocus);
    previewStack_->addWidget(vrmlPreview_);
    // The result of each load or reload comes through WorldLoaded. Only OnPreviewLoaded switches
    // the stack to the viewer page.
    connect(vrmlPreview_, &WorldView::WorldLoaded, this, &frmWizard::OnPreviewLoaded);
    return panel;
}

// The result is empty unless the failure label is the page on show. Text left from an earlier
// failure is therefore not reported after a later successful load.
QString frmWizard::PreviewFailure() const {
    if (previewStack_ == nullptr || previewStack_->currentWidget() != lblPreviewFailure_) {
        return {};
    }
    return lblPreviewFailure_->text();
}

// `jumpEnded` is true when ToolbarSetStep calls this after the panels are already shown. Pending
// events are then not processed first.
void frmWizard::LoadPreview(bool jumpEnded) {
    BusyPointer busy;
    if (!jumpEnded) {
        // Let the window draw the new step before the world is read; the user's input waits.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    // No viewer was made because there is no OpenGL, so the label already holds kNoOpenGL.
    if (vrmlPreview_ == nullptr) {
        previewStack_->setCurrentWidget(lblPreviewFailure_);
        return;
    }
    // The preview path becomes the viewer's tag and is compared below with the world the viewer
    // shows.
    const QString path = Text(flow_.PreviewPath());
    vrmlPreview_->SetViewpointMenu(true);
    vrmlPreview_->SetKeepViewOnReload(true);
    vrmlPreview_->SetTag(path);
    // A preview the flow could not make is reported without touching the viewer, which keeps
    // whatever world it had.
    if (!flow_.PreviewError().empty()) {
        lblPreviewFailure_->setText(
            QStringLiteral("The preview could not be made.\n\n%1").arg(Text(flow_.PreviewError())));
        previewStack_->setCurrentWidget(lblPreviewFailure_);
        return;
    }
    // A new path is loaded as a new world. An unchanged path is reloaded instead of being set
    // again.
    if (vrmlPreview_->WorldLocation() != vrmlPreview_->Tag()) {
        vrmlPreview_->SetWorldLocation(vrmlPreview_->Tag());
    } else {
        vrmlPreview_->Reload();
    }
}

// ok is false when the viewer could not show the world. The label then names the world's location
// and the scene's last error.
void frmWizard::OnPreviewLoaded(bool ok) {
    if (ok) {
        previewStack_->setCurrentWidget(vrmlPreview_);
        return;
    }
    // When the scene gives no reason, a general sentence is shown instead.
    const std::string& reason = vrmlPreview_->Scene().LastError();
    lblPreviewFailure_->setText(
        QStringLiteral("The preview world %1 could not be shown.\n\n%2")
            .arg(vrmlPreview_->WorldLocation(),
                 reason.empty() ? QStringLiteral("The world could not be read.") : Text(reason)));
    previewStack_->setCurrentWidget(lblPreviewFailure_);
}

// ---- Step 11 ----

QWidget* frmWizard::BuildFinished() {
    // The two save boxes are numbered k = 2 and 3, the indices ShowFinished and ApplyLaterFocus
    // use in fileBox_.
    const auto [panel, content, layout] = NewPanel<QVBoxLayout>(kFinishStep, 8);
    const std::array<QString, 2> captions{QStringLiteral(" Chart Definition File (.vrd):"),
                                          QStringLiteral(" Display Chart File (.wrl):")};
    const std::array<QString, 2> what{QStringLiteral("chart definition file"),
                                      QStringLiteral("chart file")};
    for (int i = 0; i < 2; ++i) {
        const int k = i + 2;
        const auto at = static_cast<std::size_t>(i);
        const FileBox box = NewFileBox(k, captions[at], what[at], content);
        box.frame->setObjectName(QStringLiteral("fraSaveFile%1").arg(k));
        SelectAllOnFocus(box.name);
        // The Browse button does not become the default button when it takes the focus.
        box.browse->setAutoDefault(false);
        layout->addWidget(box.frame);
        layout->addSpacing(8);
    }
    layout->addStretch(1);
    return panel;
}

void frmWizard::ShowFinished() {
    // Refreshes boxes 2 and 3, the same indices BuildFinished gave them.
    for (int k = 2; k < 4; ++k) {
        ShowFileBox(k);
    }
}

// A name box that takes the focus also gets its text selected, so typing replaces it. Any other
// focus value leaves the focus where it is.
void frmWizard::ApplyLaterFocus() {
    switch (flow_.Focus()) {
        case FlowFocus::NameBox2:
            fileBox_[2].name->setFocus();
            fileBox_[2].name->selectAll();
            break;
        case FlowFocus::NameBox3:
            fileBox_[3].name->setFocus();
            fileBox_[3].name->selectAll();
            break;
        case FlowFocus::DefinitionBrowse:
            fileBox_[2].browse->setFocus();
            break;
        default:
            break;
    }
}

// ---- The main window's step buttons ----

void frmWizard::ToolbarSetStep(int step) {
    // The wizard is not running yet, so it starts from the active chart window's data and
    // definition names. A data name equal to kManualWorldDataPath marks a world opened by hand. If
    // the flow refuses, nothing changes.
    if (!active_) {
        const std::string dataPath = host_.GetActiveViewDataName();
        if (!flow_.BeginFromChartWindow(
                {dataPath, host_.GetActiveViewVRDName(), dataPath == kManualWorldDataPath})) {
            return;
        }
        ShowBegun();
    }
    // Already on that step: nothing is redrawn and the focus is left as it is.
    if (step == flow_.CurStep()) {
        return;
    }
    {
        // The busy pointer and the hold on manualSetFlag_ end with this scope, before the preview
        // is loaded.
        BusyPointer busy;
        flow_.ToolbarSetStep(step);
        HoldHandlers hold(manualSetFlag_);
        ShowAll();
    }
    // The flow may end on a different step than the one asked for. The preview loads only when
    // step 10 was both asked for and reached.
    if (step == kPreviewStep && flow_.CurStep() == kPreviewStep) {
        LoadPreview(true);
    }
    ApplyFocus();
}

}  // namespace plotvane
