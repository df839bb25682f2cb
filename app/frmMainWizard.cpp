// The main window's side of the wizard: the wizard child window, the New and Open commands that
// begin a chart and the five step buttons of the tool bar.
#include <QAction>
#include <QApplication>
#include <QIcon>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QToolBar>

#include <array>

#include "app/frmMain.h"
#include "app/wizard/frmWizard.h"

namespace plotvane {

namespace {

class WaitPointer {
  public:
    WaitPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitPointer() { QApplication::restoreOverrideCursor(); }
    WaitPointer(const WaitPointer&) = delete;
    WaitPointer& operator=(const WaitPointer&) = delete;
};

struct StepButton {
    const char* key;
    const char* toolTip;
    const char* picture;  // from the wizard's own pictures
    int step;
};

constexpr std::array<StepButton, 5> kStepButtons{{
    {"Wizard1", "Define Data", ":/wizard/steps/data.png", 1},
    {"Wizard2", "Select Chart", ":/wizard/steps/chart-type.png", 5},
    {"Wizard4", "Map Data to Chart Attributes", ":/wizard/steps/attributes.png", 7},
    {"Wizard6", "Preview of the chart", ":/wizard/steps/preview.png", 10},
    {"Wizard7", "Finish step", ":/wizard/steps/finished.png", 11},
}};

QAction* FindAction(const QWidget& owner, const char* name) {
    return owner.findChild<QAction*>(QString::fromLatin1(name));
}

}  // namespace

void frmMain::CreateWizard() {
    wizard_ = new frmWizard(context_, *this);
    // Hidden until a chart begins; otherwise it would show with the main window.
    wizard_->PlaceOn(*mdiArea_)->hide();
    connect(wizard_, &frmWizard::helpRequested, this, &frmMain::ShowHelpPage);
    // The hidden wizard is never the active child: when the active chart window closes, the
    // last chart window opened takes its place.
    activationFix_.connection =
        connect(mdiArea_, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* active) {
            const bool wizardHidden =
                active != nullptr && active->widget() == wizard_ && active->isHidden();
            if ((active == nullptr || wizardHidden) && !views_.empty()) {
                mdiArea_->setActiveSubWindow(SubWindowOf(views_.back()));
            }
        });

    // "New" and "Open" come first in the File menu and on the tool bar.
    QAction* openWorld = FindAction(*this, "mnuOpenWRL");
    const struct {
        const char* name;
        QString text;
        QKeySequence shortcut;
        const char* key;
        const char* toolTip;
        const char* picture;
        bool isNew;
    } begin[] = {
        {"mnuNew", tr("&New Chart - Open Data File"), QKeySequence(tr("Ctrl+N")), "New",
         "New Chart - Open Data File", ":/wizard/steps/new-chart.png", true},
        {"mnuOpen", tr("&Open Existing Chart"), QKeySequence(tr("Ctrl+O")), "Open",
         "Open Existing Chart", ":/wizard/steps/open-chart.png", false},
    };
    for (const auto& command : begin) {
        auto* action = new QAction(QIcon(QString::fromLatin1(command.picture)), command.text, this);
        action->setObjectName(QString::fromLatin1(command.name));
        action->setShortcut(command.shortcut);
        action->setToolTip(QString::fromLatin1(command.toolTip));
        const bool isNew = command.isNew;
        connect(action, &QAction::triggered, this, [this, isNew] {
            if (isNew) {
                OpenNewDoc();
            } else {
                OpenOldDoc();
            }
        });
        fileMenu_->insertAction(openWorld, action);
        tbToolBar_->insertAction(openWorld, action);
        if (QWidget* button = tbToolBar_->widgetForAction(action)) {
            button->setObjectName(QString::fromLatin1(command.key));
            button->setAccessibleName(QString::fromLatin1(command.toolTip));
            button->setFocusPolicy(Qt::TabFocus);
        }
    }

    // The step buttons stand between "Display Existing Chart" and "Help".
    QAction* help = FindAction(*this, "mnuContents");
    tbToolBar_->insertSeparator(help);
    for (const StepButton& entry : kStepButtons) {
        auto* action = new QAction(QIcon(QString::fromLatin1(entry.picture)),
                                   QString::fromLatin1(entry.toolTip), this);
        action->setObjectName(QStringLiteral("tb") + QString::fromLatin1(entry.key));
        action->setToolTip(QString::fromLatin1(entry.toolTip));
        const int step = entry.step;
        connect(action, &QAction::triggered, this, [this, step] { ToolbarSetStep(step); });
        tbToolBar_->insertAction(help, action);
        if (QWidget* button = tbToolBar_->widgetForAction(action)) {
            button->setObjectName(QString::fromLatin1(entry.key));
            button->setAccessibleName(QString::fromLatin1(entry.toolTip));
            button->setFocusPolicy(Qt::TabFocus);
        }
    }
    tbToolBar_->insertSeparator(help);
}

void frmMain::OpenNewDoc() {
    WaitPointer busy;
    wizard_->InitWizard(true);
}

void frmMain::OpenOldDoc() {
    WaitPointer busy;
    wizard_->InitWizard(false);
}

void frmMain::ToolbarSetStep(int step) {
    wizard_->ToolbarSetStep(step);
}

}  // namespace plotvane
