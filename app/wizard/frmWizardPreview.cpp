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

#include "app/WizardHost.h"
#include "app/wizard/frmWizard.h"
#include "viewer/WorldScene.h"
#include "viewer/WorldView.h"
#include "wizard/ProgramContext.h"
#include "wizard/WizardDriver.h"

namespace plotvane {

namespace {

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

class HoldHandlers {
  public:
    explicit HoldHandlers(bool& flag) : flag_(flag), previous_(flag) { flag_ = true; }
    ~HoldHandlers() { flag_ = previous_; }
    HoldHandlers(const HoldHandlers&) = delete;
    HoldHandlers& operator=(const HoldHandlers&) = delete;

  private:
    bool& flag_;
    bool previous_;
};

class WaitPointer {
  public:
    WaitPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitPointer() { QApplication::restoreOverrideCursor(); }
    WaitPointer(const WaitPointer&) = delete;
    WaitPointer& operator=(const WaitPointer&) = delete;
};

class FocusSelectsAll : public QObject {
  public:
    explicit FocusSelectsAll(QLineEdit* box) : QObject(box), box_(box) {
        box->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::FocusIn) {
            QTimer::singleShot(0, box_, &QLineEdit::selectAll);
        }
        return false;
    }

  private:
    QLineEdit* box_;
};

const QString kNoOpenGL = QStringLiteral(
    "The preview cannot be shown: this display offers no OpenGL drawing.\n\nThe chart is made "
    "all the same; Finish writes it.");

// Whether this display can draw with OpenGL at all; the viewer cannot work without it.
bool OpenGLAvailable() {
    static const bool available = [] {
        QOpenGLContext probe;
        return probe.create();
    }();
    return available;
}

}  // namespace

// ---- Step 10 ----

QWidget* frmWizard::BuildPreview() {
    QWidget* content = nullptr;
    QWidget* panel = NewPanel(kPreviewStep, content);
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
    connect(vrmlPreview_, &WorldView::WorldLoaded, this, &frmWizard::OnPreviewLoaded);
    return panel;
}

QString frmWizard::PreviewFailure() const {
    if (previewStack_ == nullptr || previewStack_->currentWidget() != lblPreviewFailure_) {
        return {};
    }
    return lblPreviewFailure_->text();
}

void frmWizard::LoadPreview(bool jumpEnded) {
    WaitPointer busy;
    if (!jumpEnded) {
        // Let the window draw the new step before the world is read; the user's input waits.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    if (vrmlPreview_ == nullptr) {
        previewStack_->setCurrentWidget(lblPreviewFailure_);
        return;
    }
    const QString path = Text(flow_.PreviewPath());
    vrmlPreview_->SetViewpointMenu(true);
    vrmlPreview_->SetKeepViewOnReload(true);
    vrmlPreview_->SetTag(path);
    if (!flow_.PreviewError().empty()) {
        lblPreviewFailure_->setText(
            QStringLiteral("The preview could not be made.\n\n%1").arg(Text(flow_.PreviewError())));
        previewStack_->setCurrentWidget(lblPreviewFailure_);
        return;
    }
    if (vrmlPreview_->WorldLocation() != vrmlPreview_->Tag()) {
        vrmlPreview_->SetWorldLocation(vrmlPreview_->Tag());
    } else {
        vrmlPreview_->Reload();
    }
}

void frmWizard::OnPreviewLoaded(bool ok) {
    if (ok) {
        previewStack_->setCurrentWidget(vrmlPreview_);
        return;
    }
    const std::string& reason = vrmlPreview_->Scene().LastError();
    lblPreviewFailure_->setText(
        QStringLiteral("The preview world %1 could not be shown.\n\n%2")
            .arg(vrmlPreview_->WorldLocation(),
                 reason.empty() ? QStringLiteral("The world could not be read.") : Text(reason)));
    previewStack_->setCurrentWidget(lblPreviewFailure_);
}

// ---- Step 11 ----

QWidget* frmWizard::BuildFinished() {
    QWidget* content = nullptr;
    QWidget* panel = NewPanel(kFinishStep, content);
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 8, 0, 0);
    const std::array<QString, 2> captions{QStringLiteral(" Chart Definition File (.vrd):"),
                                          QStringLiteral(" Display Chart File (.wrl):")};
    const std::array<QString, 2> what{QStringLiteral("chart definition file"),
                                      QStringLiteral("chart file")};
    for (int i = 0; i < 2; ++i) {
        const int k = i + 2;
        const auto at = static_cast<std::size_t>(i);
        auto* frame = new QGroupBox(captions[at], content);
        frame->setObjectName(QStringLiteral("fraSaveFile%1").arg(k));
        auto* grid = new QGridLayout(frame);
        auto* folder = new QLabel(frame);
        folder->setTextFormat(Qt::PlainText);
        folder->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        folder->setObjectName(QStringLiteral("lblCurPath%1").arg(k));
        folder->setAccessibleName(QStringLiteral("Folder of the %1").arg(what[at]));
        auto* name = new QLineEdit(frame);
        name->setObjectName(QStringLiteral("txtOpenFile%1").arg(k));
        name->setAccessibleName(QStringLiteral("Name of the %1").arg(what[at]));
        new FocusSelectsAll(name);
        auto* browse = new QPushButton(QStringLiteral("Browse"), frame);
        browse->setObjectName(QStringLiteral("cmdOpenFile%1").arg(k));
        browse->setAccessibleName(QStringLiteral("Browse for the %1").arg(what[at]));
        browse->setAutoDefault(false);
        grid->addWidget(folder, 0, 0, 1, 2);
        grid->addWidget(name, 1, 0);
        grid->addWidget(browse, 1, 1);
        grid->setColumnStretch(0, 1);
        lblSavePath_[at] = folder;
        txtSaveFile_[at] = name;
        cmdSaveFile_[at] = browse;
        connect(browse, &QPushButton::clicked, this, [this, k] { OnBrowse(k); });
        connect(name, &QLineEdit::textEdited, this,
                [this, k](const QString& text) { flow_.NameBox(k) = text.toStdString(); });
        layout->addWidget(frame);
        layout->addSpacing(8);
    }
    layout->addStretch(1);
    return panel;
}

void frmWizard::ShowFinished() {
    for (int i = 0; i < 2; ++i) {
        const int k = i + 2;
        const auto at = static_cast<std::size_t>(i);
        const QString folder = Text(flow_.FolderLabel(k));
        lblSavePath_[at]->setToolTip(folder);
        lblSavePath_[at]->setText(lblSavePath_[at]->fontMetrics().elidedText(
            folder, Qt::ElideMiddle, std::max(lblSavePath_[at]->width(), 400)));
        if (txtSaveFile_[at]->text() != Text(flow_.NameBox(k))) {
            txtSaveFile_[at]->setText(Text(flow_.NameBox(k)));
        }
    }
}

void frmWizard::ApplyLaterFocus() {
    switch (flow_.Focus()) {
        case FlowFocus::NameBox2:
            txtSaveFile_[0]->setFocus();
            txtSaveFile_[0]->selectAll();
            break;
        case FlowFocus::NameBox3:
            txtSaveFile_[1]->setFocus();
            txtSaveFile_[1]->selectAll();
            break;
        case FlowFocus::DefinitionBrowse:
            cmdSaveFile_[0]->setFocus();
            break;
        default:
            break;
    }
}

// ---- The main window's step buttons ----

void frmWizard::ShowBegun(bool focusName) {
    active_ = true;
    host_.WizardActiveChanged(true);
    {
        HoldHandlers hold(manualSetFlag_);
        ShowAll();
    }
    if (subWindow_ != nullptr) {
        Place();
        subWindow_->show();
        subWindow_->raise();
    }
    show();
    if (focusName) {
        txtOpenFile_[1]->setFocus();
    }
}

void frmWizard::ToolbarSetStep(int step) {
    if (!active_) {
        if (!flow_.BeginFromChartWindow(host_.GetActiveViewDataName(),
                                        host_.GetActiveViewVRDName())) {
            return;
        }
        ShowBegun(false);
    }
    if (step == flow_.CurStep()) {
        return;
    }
    {
        WaitPointer busy;
        flow_.ToolbarSetStep(step);
        HoldHandlers hold(manualSetFlag_);
        ShowAll();
    }
    if (step == kPreviewStep && flow_.CurStep() == kPreviewStep) {
        LoadPreview(true);
    }
    ApplyFocus();
}

}  // namespace plotvane
