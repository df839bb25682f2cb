// The main window's step buttons, which jump into the wizard (and begin it on the active chart
// window's chart when it is not running).
#include <QAction>
#include <QIcon>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QToolBar>

#include <array>

#include "app/frmMain.h"
#include "app/wizard/frmWizard.h"

namespace plotvane {

namespace {

struct StepButton {
    const char* key;
    const char* toolTip;
    int step;
};

constexpr std::array<StepButton, 5> kStepButtons{{
    {"Wizard1", "Define Data", 1},
    {"Wizard2", "Select Chart", 5},
    {"Wizard4", "Map Data to Chart Attributes", 7},
    {"Wizard6", "Preview of the chart", 10},
    {"Wizard7", "Finish step", 11},
}};

}  // namespace

void frmMain::CreateStepButtons() {
    // Made with the window rather than on first use: a shown window that gains its first OpenGL
    // view (the wizard's preview) is made anew by the platform, which flickers and loses the focus.
    Wizard();

    // The hidden wizard is never the active child: when the active window goes, the one active
    // before it takes its place.
    activationFix_.connection =
        connect(mdiArea_, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* active) {
            if (active == nullptr || active->isHidden()) {
                ActivateNextWindow(active);
            }
        });

    // The step buttons stand between "Display Existing Chart" and "Help", with the pictures of
    // the wizard's steps they lead to.
    QAction* help = findChild<QAction*>(QStringLiteral("mnuContents"));
    tbToolBar_->insertSeparator(help);
    for (const StepButton& entry : kStepButtons) {
        auto* action = new QAction(QIcon(frmWizard::StepPicture(entry.step, true)),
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

void frmMain::ToolbarSetStep(int step) {
    Wizard().ToolbarSetStep(step);
}

}  // namespace plotvane
