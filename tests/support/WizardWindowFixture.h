// What the wizard window tests share: the wizard placed on a bare main window, its file dialog
// scripted, and the helpers that find and click its controls.
#pragma once

#include <QAbstractButton>
#include <QMainWindow>
#include <QMdiArea>
#include <QPushButton>
#include <QStringList>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

#include "app/wizard/frmWizard.h"
#include "definition/ChartDefinition.h"
#include "tests/support/FakeWizardHost.h"
#include "tests/support/ScriptedPrompt.h"
#include "tests/support/TempFolder.h"
#include "wizard/ProgramContext.h"

namespace plotvane::testing {

// The control `name` below `parent`; warns when there is none, so a renamed control shows.
template <typename T>
T* FindControl(const QObject& parent, const QString& name) {
    T* widget = parent.findChild<T*>(name);
    if (widget == nullptr) {
        qWarning("no control %s", qPrintable(name));
    }
    return widget;
}

// The texts of the messages the user was shown, in order.
inline QStringList MessageTexts(const ScriptedPrompt& prompt) {
    QStringList texts;
    for (const auto& m : prompt.messages) {
        texts << QString::fromStdString(m.text);
    }
    return texts;
}

class WizardWindowFixture {
  protected:
    TempFolder temp;
    MemorySettings settings;
    ScriptedPrompt prompt;
    std::unique_ptr<ProgramContext> context;
    FakeWizardHost host;
    std::unique_ptr<QMainWindow> main;
    QMdiArea* area = nullptr;
    frmWizard* wizard = nullptr;
    QString dialogAnswer;  // what the scripted file dialog picks
    std::vector<BrowseRequest> dialogRequests;

    template <typename T>
    T* Find(const QString& name) const {
        return FindControl<T>(*wizard, name);
    }
    QPushButton* Nav(int k) const { return Find<QPushButton>(QStringLiteral("cmdNav%1").arg(k)); }
    QStringList Messages() const { return MessageTexts(prompt); }
    ChartDefinition& Definition() const { return wizard->Flow().Session().Definition(); }
    void Click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    void Next() { Click(Nav(3)); }
    void Back() { Click(Nav(2)); }

    // Forgets what the last test left in the doubles.
    void ResetDoubles() {
        prompt = {};
        settings = {};
        host = {};
        dialogRequests.clear();
    }
    // The main window with the wizard placed on it, shown; `context` must be made.
    void ShowWizardWindow() {
        main = std::make_unique<QMainWindow>();
        area = new QMdiArea(main.get());
        main->setCentralWidget(area);
        main->resize(900, 650);
        wizard = new frmWizard(*context, host);
        wizard->SetFileDialog([this](QWidget*, const BrowseRequest& request) {
            dialogRequests.push_back(request);
            return dialogAnswer;
        });
        wizard->PlaceOn(*area);
        main->show();
    }
    void CloseWizardWindow() {
        main.reset();
        context.reset();
    }
};

}  // namespace plotvane::testing
