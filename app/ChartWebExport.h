// File > "Export as Web Page...": the active chart's world as a web page in a folder the user
// picks, the same page plotvane-cli web writes, and on request shown in the system's browser
// through a local server that lives as long as the program.
#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>
#include <map>
#include <memory>
#include <string>

class QWidget;

namespace plotvane {

class UserPrompt;
class WebServer;

class ChartWebExport : public QObject {
    Q_OBJECT

  public:
    ChartWebExport(UserPrompt& prompt, QWidget* window);
    ~ChartWebExport() override;

    // Asks for the folder, writes the page of `worldPath` there and offers to open it.
    void Export(const QString& worldPath);

    // The folder chooser (given the folder to start in; "" when cancelled), the system's
    // browser, and the page's browser files; tests replace them.
    std::function<QString(const QString&)> chooseFolder;
    std::function<bool(const QUrl&)> openUrl;
    std::string browserFiles;

  private:
    // The address of `folder` on the local server, which starts on first use.
    QUrl Publish(const std::string& folder, std::string& error);

    UserPrompt& prompt_;
    QWidget* window_;
    std::unique_ptr<WebServer> server_;
    std::map<std::string, std::string> prefixes_;  // folder -> "/n/"
};

}  // namespace plotvane
