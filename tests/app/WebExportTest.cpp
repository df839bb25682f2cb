// File > "Export as Web Page..." on a chart window: the page lands in the folder picked, and the
// program's own server shows it at the address given to the browser.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <httplib.h>

#include <memory>

#include "app/ChartWebExport.h"
#include "app/frmMain.h"
#include "tests/support/ScriptedPrompt.h"
#include "wizard/ProgramContext.h"

namespace plotvane {

// Drives the main window's web-export menu action end to end under Qt Test, with the exporter's
// folder chooser and browser opener replaced by lambdas so no dialog or browser appears. init
// builds a fresh temporary folder, in-memory settings, scripted prompt, program context and window
// for every test, and cleanup tears them down in the opposite order because each later object is
// built from the earlier ones. OpenChart copies a sample world into the temporary folder and
// displays it, which is what enables the action. The tests then trigger the action, check the
// written files and prompt messages, and fetch chart.json from the loopback server at the URLs
// captured in opened_.
class WebExportTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();
    void exportWritesThePageAndTheServerShowsIt();
    void answeringNoOpensNothingAndFailuresAreReported();

  private:
    // Looked up by object name on every call, so it yields null if the window has no child of that
    // name.
    QAction* Action() { return window_->findChild<QAction*>(QStringLiteral("mnuExportWeb")); }
    ChartWebExport* Exporter() { return window_->findChild<ChartWebExport*>(); }
    void OpenChart();

    std::unique_ptr<QTemporaryDir> folder_;
    std::unique_ptr<testing::MemorySettings> store_;
    testing::ScriptedPrompt prompt_;
    std::unique_ptr<ProgramContext> context_;
    std::unique_ptr<frmMain> window_;
    QList<QUrl> opened_;
};

void WebExportTest::init() {
    folder_ = std::make_unique<QTemporaryDir>();
    store_ = std::make_unique<testing::MemorySettings>();
    prompt_ = {};
    // The context is given the settings store and prompt, so both must outlive it; cleanup resets
    // context_ before store_.
    context_ = std::make_unique<ProgramContext>(*store_, prompt_, QDir::tempPath().toStdString());
    window_ = std::make_unique<frmMain>(*context_);
    window_->show();
    opened_.clear();
    Exporter()->browserFiles = PLOTVANE_WEB_FILES;
    // Records each URL instead of opening a browser; returning true reports the open as succeeded.
    Exporter()->openUrl = [this](const QUrl& url) {
        opened_ << url;
        return true;
    };
}

void WebExportTest::cleanup() {
    // Window first, then the context it was built from, then the store that context uses; the
    // temporary folder goes last so its files outlive everything that might touch them.
    window_.reset();
    context_.reset();
    store_.reset();
    folder_.reset();
}

void WebExportTest::OpenChart() {
    const QString world = folder_->filePath(QStringLiteral("columns.wrl"));
    QVERIFY(
        QFile::copy(QStringLiteral(PLOTVANE_SOURCE_DIR "/tests/viewer/worlds/columns.wrl"), world));
    window_->DisplayWorld(world);
    QCOMPARE(window_->ViewCount(), 1);
}

void WebExportTest::exportWritesThePageAndTheServerShowsIt() {
    QVERIFY(!Action()->isEnabled());  // no chart window yet
    OpenChart();
    QVERIFY(Action()->isEnabled());
    // Two exports into different folders show that the second reuses the running server while
    // giving each page its own path.
    for (const char* name : {"first", "second"}) {
        const QString page = folder_->filePath(QString::fromUtf8(name));
        QString start;
        Exporter()->chooseFolder = [&](const QString& from) {
            start = from;
            return page;
        };
        Action()->trigger();
        QCOMPARE(start, folder_->path());  // the chooser starts beside the world
        QVERIFY(QFile::exists(page + "/index.html"));
        QVERIFY(QFile::exists(page + "/columns.wrl"));
        QVERIFY(QFile::exists(page + "/x_ite/x_ite.min.js"));
        // No answer is scripted here, and opened_ ends with two URLs, so the offer to open the
        // page is taken on each pass.
        QVERIFY(QString::fromStdString(prompt_.messages.back().text).contains("open it"));
    }
    QCOMPARE(opened_.size(), 2);
    QCOMPARE(opened_[0].host(), QStringLiteral("127.0.0.1"));
    QCOMPARE(opened_[0].port(), opened_[1].port());  // one server for the program
    QVERIFY(opened_[0].path() != opened_[1].path());
    httplib::Client client("127.0.0.1", opened_[0].port());
    for (const QUrl& url : opened_) {
        // The path is joined straight onto "chart.json", so each page path must end in a slash.
        const auto data = client.Get(url.path().toStdString() + "chart.json");
        QVERIFY(data);
        QCOMPARE(data->status, 200);
        QVERIFY(data->body.find("\"world\": \"columns.wrl\"") != std::string::npos);
    }
}

void WebExportTest::answeringNoOpensNothingAndFailuresAreReported() {
    OpenChart();
    Exporter()->chooseFolder = [&](const QString&) { return folder_->filePath("page"); };
    // Answering No to the open offer must still leave the page written, but record no URL.
    prompt_.answers = {MsgAnswer::No};
    Action()->trigger();
    QVERIFY(QFile::exists(folder_->filePath("page/index.html")));
    QVERIFY(opened_.isEmpty());

    // A folder that already holds a non-chart index.html must fail with exactly one message
    // carrying the fixed prefix.
    QFile foreign(folder_->filePath("taken/index.html"));
    QVERIFY(QDir(folder_->path()).mkdir("taken") && foreign.open(QIODevice::WriteOnly));
    foreign.write("<p>mine</p>");
    foreign.close();
    Exporter()->chooseFolder = [&](const QString&) { return folder_->filePath("taken"); };
    prompt_.messages.clear();
    Action()->trigger();
    QCOMPARE(prompt_.messages.size(), std::size_t{1});
    QVERIFY(prompt_.messages[0].text.starts_with("Could not write the web page: "));
    QVERIFY(opened_.isEmpty());

    // An empty string from the chooser counts as cancelling, and then no message may appear.
    Exporter()->chooseFolder = [](const QString&) { return QString(); };  // cancelled
    prompt_.messages.clear();
    Action()->trigger();
    QVERIFY(prompt_.messages.empty());
}

}  // namespace plotvane

QTEST_MAIN(plotvane::WebExportTest)
#include "WebExportTest.moc"
