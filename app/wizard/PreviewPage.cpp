#include "app/wizard/PreviewPage.h"

#include <QGuiApplication>
#include <QLabel>
#include <QOpenGLContext>
#include <QStackedLayout>

#include "app/wizard/WizardWidgets.h"
#include "viewer/WorldScene.h"
#include "viewer/WorldView.h"

namespace plotvane {

namespace {

// Whether the viewer can draw here. It needs OpenGL, and a platform that shows OpenGL views in
// its windows: the offscreen and minimal platforms (the widget tests, the manual's pages) draw
// windows into memory only. Offscreen still makes OpenGL contexts where an X display is at
// hand, and a window holding an OpenGL view then crashes when it is drawn.
bool OpenGLAvailable() {
    static const bool available = [] {
        const QString platform = QGuiApplication::platformName();
        if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal")) {
            return false;
        }
        QOpenGLContext probe;
        return probe.create();
    }();
    return available;
}

}  // namespace

PreviewPage::PreviewPage(WizardFlow& flow, QWidget* parent)
    : WizardPage(flow, parent), stack_(new QStackedLayout(this)), lblFailure_(new QLabel(this)) {
    stack_->setContentsMargins(0, 0, 0, 0);
    Name(lblFailure_, QStringLiteral("lblPreviewFailure"), tr("Preview failure"));
    lblFailure_->setAlignment(Qt::AlignCenter);
    lblFailure_->setWordWrap(true);
    lblFailure_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lblFailure_->setFrameShape(QFrame::StyledPanel);
    lblFailure_->setFrameShadow(QFrame::Sunken);
    stack_->addWidget(lblFailure_);
    if (!OpenGLAvailable()) {
        lblFailure_->setText(
            tr("The preview cannot be shown: this display offers no OpenGL drawing.\n\nThe chart "
               "is made all the same; Finish writes it."));
        return;
    }
    // Made with the window: a window that gains its first OpenGL view while shown is made anew
    // by the platform, which flickers and loses the focus.
    vrmlPreview_ = new WorldView(this);
    Name(vrmlPreview_, QStringLiteral("VRMLPreview"), tr("Chart preview"));
    vrmlPreview_->setFocusPolicy(Qt::StrongFocus);
    vrmlPreview_->SetViewpointMenu(true);
    vrmlPreview_->SetKeepViewOnReload(true);
    stack_->addWidget(vrmlPreview_);
    connect(vrmlPreview_, &WorldView::WorldLoaded, this, &PreviewPage::OnLoaded);
}

void PreviewPage::Show(int /*step*/) {}

QString PreviewPage::Failure() const {
    return stack_->currentWidget() == lblFailure_ ? lblFailure_->text() : QString();
}

void PreviewPage::LoadPreview() {
    if (vrmlPreview_ == nullptr) {
        stack_->setCurrentWidget(lblFailure_);
        return;
    }
    vrmlPreview_->SetTag(Text(flow_.PreviewPath()));
    if (!flow_.PreviewError().empty()) {
        lblFailure_->setText(
            tr("The preview could not be made.\n\n%1").arg(Text(flow_.PreviewError())));
        stack_->setCurrentWidget(lblFailure_);
        return;
    }
    if (vrmlPreview_->WorldLocation() != vrmlPreview_->Tag()) {
        vrmlPreview_->SetWorldLocation(vrmlPreview_->Tag());
    } else {
        vrmlPreview_->Reload();
    }
}

void PreviewPage::OnLoaded(bool ok) {
    if (ok) {
        stack_->setCurrentWidget(vrmlPreview_);
        return;
    }
    const std::string& reason = vrmlPreview_->Scene().LastError();
    lblFailure_->setText(
        tr("The preview world %1 could not be shown.\n\n%2")
            .arg(vrmlPreview_->WorldLocation(),
                 reason.empty() ? tr("The world could not be read.") : Text(reason)));
    stack_->setCurrentWidget(lblFailure_);
}

}  // namespace plotvane
