/*
 * Writes a chart's world as a web page into a folder the user picks and, if they agree, opens it
 * in the browser through a local web server. Export gets the folder from chooseFolder, calls
 * WriteWebPage under a wait cursor, then asks the user, publishes the folder and opens its address
 * through openUrl. Every failure ends in a UserPrompt notice and stops the export. The server is
 * made on first use and kept in server_, and prefixes_ gives each folder one lasting mount prefix,
 * so a second export to the same folder reuses its address.
 */
#include "app/ChartWebExport.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>

#include "app/WebPage.h"
#include "app/WebServer.h"
#include "base/UserPrompt.h"

namespace plotvane {

ChartWebExport::ChartWebExport(UserPrompt& prompt, QWidget* window)
    : QObject(window), browserFiles(FindBrowserFiles()), prompt_(prompt), window_(window) {
    setObjectName(QStringLiteral("ChartWebExport"));
    chooseFolder = [this](const QString& start) {
        return QFileDialog::getExistingDirectory(window_, tr("Export as Web Page"), start);
    };
    openUrl = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
}

ChartWebExport::~ChartWebExport() = default;

void ChartWebExport::Export(const QString& worldPath) {
    const QString folder = chooseFolder(QFileInfo(worldPath).absolutePath());
    if (folder.isEmpty()) {
        return;
    }
    const std::string target = QFileInfo(folder).absoluteFilePath().toStdString();
    std::string error;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool written =
        WriteWebPage({worldPath.toStdString(), target, std::string(), browserFiles}, error);
    // The cursor is restored before any prompt, so the notices and the question never show the
    // wait cursor.
    QApplication::restoreOverrideCursor();
    if (!written) {
        prompt_.Notify("Could not write the web page: " + error, MsgIcon::Exclamation);
        return;
    }
    if (!prompt_.AskYesNo("The web page is in " + target +
                          ".\n\nDo you want to open it in the web browser?")) {
        return;
    }
    const QUrl address = Publish(target, error);
    if (address.isEmpty()) {
        prompt_.Notify("Could not show the web page: " + error, MsgIcon::Exclamation);
        return;
    }
    if (!openUrl(address)) {
        prompt_.Notify("Could not open the web page " + address.toString().toStdString(),
                       MsgIcon::Exclamation);
    }
}

QUrl ChartWebExport::Publish(const std::string& folder, std::string& error) {
    if (!server_) {
        auto server = std::make_unique<WebServer>();
        // Port 0 lets the system pick a free port; on failure server_ stays empty and the next
        // Publish tries again.
        if (!server->Bind(0, error)) {
            return {};
        }
        server->Start();
        server_ = std::move(server);
    }
    auto [entry, added] = prefixes_.try_emplace(folder);
    if (added) {
        // The number is the map's size after the insertion: the first folder gets "/1/", the
        // second "/2/"; entries are never removed, so the prefixes stay distinct.
        entry->second = "/" + std::to_string(prefixes_.size()) + "/";
        server_->Mount(entry->second, folder);
    }
    const std::string address = server_->Address();
    return QUrl(QString::fromStdString(address.substr(0, address.size() - 1) + entry->second));
}

}  // namespace plotvane
