// wizard-demo: the wizard window on a bare main window, standing on a given step with one of
// the example data files, for looking at it and for the screenshots in docs/.
//
//   wizard-demo STEP [EXAMPLES-FOLDER] [CHART-TYPE] [DATA-FILE]
//
// STEP "0-open" shows step 0 of a chart begun from a definition file. CHART-TYPE (a number, 1
// Column by default) picks the chart of the attribute steps: 4 shows a Surface chart of the
// terrain example. DATA-FILE is picked instead of the example's data file.
#include <QApplication>
#include <QDir>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>

#include <iostream>
#include <string>

#include "app/wizard/WizardHost.h"
#include "app/wizard/frmWizard.h"
#include "base/SettingsStore.h"
#include "definition/ChartCatalog.h"
#include "platform/QtUserPrompt.h"
#include "viewer/WorldView.h"
#include "wizard/ImportPipeline.h"
#include "wizard/ProgramContext.h"

namespace {

using namespace plotvane;

class Host : public WizardHost {
  public:
    void AddNewView(const std::string&, const std::string&, const std::string&) override {}
    std::string GetActiveViewDataName() const override { return {}; }
    std::string GetActiveViewVRDName() const override { return {}; }
    void WizardActiveChanged(bool) override {}
};

}  // namespace

int main(int argc, char** argv) {
    WorldView::PrepareSurfaceFormat();
    QApplication app(argc, argv);
    if (argc < 2) {
        std::cerr << "usage: wizard-demo STEP [EXAMPLES-FOLDER] [CHART-TYPE] [DATA-FILE]\n";
        return 2;
    }
    const bool existing = std::string(argv[1]) == "0-open";
    const int step = existing ? 0 : std::stoi(argv[1]);
    const QString examples =
        argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("examples");
    const bool fixedWidth = step == 2;
    const int chartType = argc > 3 ? std::stoi(argv[3]) : 1;

    MemorySettingsStore settings;  // keeps the user's own preferences out of the pictures
    QMainWindow window;
    QtUserPrompt prompt(&window);
    ProgramContext context(settings, prompt, (examples + QStringLiteral("/")).toStdString());
    // The preview world goes to the temporary folder, not among the examples.
    context.options.SetWorkingDirectory(QDir::tempPath().toStdString() + "/");
    Host host;
    window.setWindowTitle(QStringLiteral("Plotvane"));
    for (const char* menu : {"&File", "&View", "&Window", "&Help"}) {
        window.menuBar()->addMenu(QString::fromLatin1(menu));
    }
    auto* area = new QMdiArea(&window);
    window.setCentralWidget(area);
    window.setGeometry(0, 0, 760, 480);
    auto* wizard = new frmWizard(context, host);
    wizard->PlaceOn(*area);
    window.show();

    const QString data = argc > 4         ? QString::fromLocal8Bit(argv[4])
                         : fixedWidth     ? examples + QStringLiteral("/rainfall.prn")
                         : chartType == 4 ? examples + QStringLiteral("/terrain.txt")
                                          : examples + QStringLiteral("/sales.csv");
    const QString definition = examples + QStringLiteral("/column.vrd");
    wizard->SetFileDialog([data, definition](QWidget*, const BrowseRequest& request) {
        return request.filter.starts_with("VRD") ? definition : data;
    });
    QTimer::singleShot(100, wizard, [&] {
        wizard->InitWizard(!existing);
        if (existing) {
            wizard->findChild<QPushButton*>(QStringLiteral("cmdOpenFile1"))->click();
        }
        wizard->findChild<QPushButton*>(QStringLiteral("cmdOpenFile0"))->click();
        ImportSettings& import = wizard->Flow().Session().Definition().import;
        if (step >= 1) {
            // What the file shows is found as the wizard is shown it.
            wizard->SetStep(1, StepDirection::Forward);
        }
        if (fixedWidth) {
            import.layout = FileLayout::FixedWidth;
            import.columnBreaks = {8, 16, 24};
        }
        for (int s = 2; s <= step && wizard->CurStep() < std::max(step, 7); ++s) {
            if (wizard->CurStep() == 5) {
                wizard->Flow().ChartType().Choose(chartType);
            }
            if (wizard->CurStep() == 6 && chartType == 4) {
                wizard->Flow().ChartType().ChooseOption(2);  // "Column Color"
            }
            if (!wizard->SetStep(wizard->CurStep() + 1, StepDirection::Forward)) {
                break;
            }
        }
        // Back and forward once more, so that the panel shows what the user left on it.
        if (step >= 1 && step <= 6) {
            wizard->SetStep(step, StepDirection::Back);
        }
    });
    const int result = app.exec();
    delete wizard;  // before the program-wide objects it works on
    return result;
}
