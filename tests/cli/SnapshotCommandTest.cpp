// plotvane-cli snapshot: the command line, its exit codes and the picture it writes.
#include "cli/SnapshotCommand.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include <string>
#include <vector>

#include "cli/Cli.h"
#include "tests/viewer/PictureProbe.h"

namespace plotvane::cli {
namespace {

std::string World(const std::string& name) {
    // Worlds are read from the source tree, not from the build folder.
    return std::string(PLOTVANE_SOURCE_DIR) + "/tests/viewer/worlds/" + name;
}

int RunCommandLine(std::vector<std::string> arguments) {
    // Run sees the program name as argv[0], as it would from a shell. `arguments` owns the strings
    // and is not changed after argv is built, so the pointers stay valid while Run executes.
    arguments.insert(arguments.begin(), "plotvane-cli");
    std::vector<const char*> argv;
    for (const std::string& argument : arguments) {
        argv.push_back(argument.c_str());
    }
    return Run(static_cast<int>(argv.size()), argv.data());
}

// Only WxH with plain digits passes, with x in either case and each side from 1 to 8192. So 8192
// is accepted while 8193 and 0 are refused, as are signs, decimals, spaces, and missing or extra
// parts.
TEST(PictureSizeTest, ReadsWidthByHeightWithinLimits) {
    const struct {
        const char* text;
        bool ok;
        int width;
        int height;
    } cases[] = {
        {"1024x768", true, 1024, 768}, {"1X1", true, 1, 1},      {"8192x8192", true, 8192, 8192},
        {"0x5", false, 0, 0},          {"8193x10", false, 0, 0}, {"100", false, 0, 0},
        {"x100", false, 0, 0},         {"100x", false, 0, 0},    {"10x10x10", false, 0, 0},
        {"-5x5", false, 0, 0},         {" 5x5", false, 0, 0},    {"5x5 ", false, 0, 0},
        {"1.5x2", false, 0, 0},        {"", false, 0, 0},
    };
    for (const auto& size : cases) {
        SCOPED_TRACE(size.text);
        int width = 0;
        int height = 0;
        EXPECT_EQ(ParsePictureSize(size.text, width, height), size.ok);
        // Width and height are compared only on success; what a failed parse leaves in them is not
        // checked.
        if (size.ok) {
            EXPECT_EQ(width, size.width);
            EXPECT_EQ(height, size.height);
        }
    }
}

TEST(SnapshotCommandTest, WritesThePictureOfTheChosenViewWithHiddenSeries) {
    QTemporaryDir folder;
    const std::string output = folder.filePath("front.png").toStdString();
    // The view is chosen by its label, and series are numbered from 1.
    ASSERT_EQ(RunCommandLine({"snapshot", World("columns.wrl"), "-o", output, "--view",
                              "Front view", "--size", "200x150", "--hide-series", "1"}),
              0);
    const QImage picture(QString::fromStdString(output));
    ASSERT_EQ(picture.size(), QSize(200, 150));
    // With series 1 hidden, the test expects no red pixels at all and more than 100 blue ones from
    // the series left.
    EXPECT_EQ(testing::CountPixels(picture, testing::kRed), 0);
    EXPECT_GT(testing::CountPixels(picture, testing::kBlue), 100);
    // Only the picture is left in the folder: no temporary file beside it.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"front.png"});
}

// Every case writes to the same folder, and the folder is checked empty after each one, so any
// case that leaves a file, even a partial one, fails right there. Each kind of failure has its own
// exit code: usage errors, unreadable worlds, unknown views or series, and unwritable output.
TEST(SnapshotCommandTest, FailuresEndWithTheirExitCodeAndWriteNothing) {
    QTemporaryDir folder;
    const std::string output = folder.filePath("out.png").toStdString();
    const std::string columns = World("columns.wrl");
    const struct {
        const char* what;
        std::vector<std::string> arguments;
        ExitCode expected;
    } cases[] = {
        {"no output", {"snapshot", columns}, ExitCode::Usage},
        {"no command", {}, ExitCode::Usage},
        {"unknown command", {"draw", columns}, ExitCode::Usage},
        {"bad size", {"snapshot", columns, "-o", output, "--size", "0x10"}, ExitCode::Usage},
        {"series 0", {"snapshot", columns, "-o", output, "--hide-series", "0"}, ExitCode::Usage},
        {"broken world",
         {"snapshot", World("broken.wrl"), "-o", output},
         ExitCode::InputUnreadable},
        {"missing world", {"snapshot", World("none.wrl"), "-o", output}, ExitCode::InputUnreadable},
        {"unknown view",
         {"snapshot", columns, "-o", output, "--view", "Side view"},
         ExitCode::BadRequest},
        {"unknown series",
         {"snapshot", columns, "-o", output, "--hide-series", "3"},
         ExitCode::BadRequest},
        {"output folder missing",
         {"snapshot", columns, "-o", folder.filePath("no/such/folder/out.png").toStdString()},
         ExitCode::OutputFailed},
    };
    for (const auto& failure : cases) {
        SCOPED_TRACE(failure.what);
        // ToInt gives the process exit number for the expected code.
        EXPECT_EQ(RunCommandLine(failure.arguments), ToInt(failure.expected));
        EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files).isEmpty());
    }
}

TEST(SnapshotCommandTest, FailedWriteKeepsTheEarlierPicture) {
    QTemporaryDir folder;
    const QString output = folder.filePath("chart.png");
    ASSERT_EQ(RunCommandLine({"snapshot", World("columns.wrl"), "-o", output.toStdString()}), 0);
    const QImage earlier(output);
    ASSERT_FALSE(earlier.isNull());
    // The failed run must leave the earlier file in place, with the same pixels.
    EXPECT_NE(RunCommandLine({"snapshot", World("broken.wrl"), "-o", output.toStdString()}), 0);
    EXPECT_EQ(QImage(output), earlier);
}

}  // namespace
}  // namespace plotvane::cli
