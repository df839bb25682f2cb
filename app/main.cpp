// plotvane: the program. Opens the main window; a world file given as the only argument opens in
// a chart window.
#include <QApplication>
#include <QFileInfo>
#include <QIcon>

#include "app/frmMain.h"
#include "base/ProgOptions.h"
#include "platform/QtSettingsStore.h"
#include "platform/QtUserPrompt.h"
#include "viewer/WorldView.h"
#include "wizard/ProgramContext.h"

int main(int argc, char** argv) {
    plotvane::WorldView::PrepareSurfaceFormat();
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Plotvane"));
    QApplication::setApplicationName(QStringLiteral("Plotvane"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/plotvane.png")));

    plotvane::QtSettingsStore settings;
    plotvane::QtUserPrompt prompt;
    plotvane::ProgramContext context(settings, prompt, plotvane::DefaultUserFolder());
    plotvane::frmMain window(context);
    prompt.SetParent(&window);
    window.show();

    const QStringList arguments = QApplication::arguments().mid(1);
    if (!arguments.isEmpty() &&
        arguments.front().endsWith(QStringLiteral(".wrl"), Qt::CaseInsensitive)) {
        window.DisplayWorld(QFileInfo(arguments.front()).absoluteFilePath());
    }
    return QApplication::exec();
}
