// plotvane-cli reads and writes the user's preferences in the program's settings store (the
// QSettings file under XDG_CONFIG_HOME), with or without the windows built.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/support/CliProcess.h"
#include "tests/support/TempFolder.h"

namespace plotvane {
namespace {

using testing::RunCli;
using testing::TempFolder;

// The fixture keeps one scratch folder per test. WritePreferences, Preferences and Create all work
// on the settings file under its .config folder, which the tool reads as its own settings because
// Create passes temp.Folder() to RunCli as the home.
class CliPreferencesTest : public ::testing::Test {
  protected:
    // The user's settings file, holding `chartFolder` as the chart output folder.
    void WritePreferences(const std::string& chartFolder) const {
        // The second test reads this same path back through Preferences, so the two must stay the
        // same.
        const std::filesystem::path file = temp.path / ".config" / "Plotvane" / "Plotvane.conf";
        std::filesystem::create_directories(file.parent_path());
        // The key is written the way QSettings stores blanks in keys, as "%20", under the
        // [Options] group. The folder value is written as given, so its trailing slash stays.
        std::ofstream(file) << "[Options]\nChart%20output%20directory=" << chartFolder << "\n";
    }

    std::string Preferences() const {
        std::ifstream in(temp.path / ".config" / "Plotvane" / "Plotvane.conf");
        // Reads the whole file into a string. It returns "" when the file cannot be opened.
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    testing::CliOutcome Create() const {
        // Both tests make the same Column chart of the sales example, so sales.wrl is the name
        // they look for.
        return RunCli(PLOTVANE_CLI_PATH, temp.Folder(),
                      {"create", std::string(PLOTVANE_SOURCE_DIR) + "/examples/sales.csv", "--type",
                       "Column"});
    }

    TempFolder temp;
};

TEST_F(CliPreferencesTest, CreateWritesIntoTheChartOutputFolderOfThePreferences) {
    const std::string charts = temp.Folder() + "charts/";
    std::filesystem::create_directories(charts);
    WritePreferences(charts);

    const testing::CliOutcome run = Create();

    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(std::filesystem::exists(charts + "sales.wrl")) << run.err;
    // Plotvane/ under the home is where the next test expects the world when the preferred folder
    // is gone. No file there shows the preference was used.
    EXPECT_FALSE(std::filesystem::exists(temp.Folder() + "Plotvane/sales.wrl"));
}

TEST_F(CliPreferencesTest, AMissingChartOutputFolderIsReplacedOnceAndRemembered) {
    const std::string gone = temp.Folder() + "gone/";
    WritePreferences(gone);

    const testing::CliOutcome first = Create();
    EXPECT_EQ(first.status, 0) << first.err;
    // The first run warns about the missing folder, writes to Plotvane/ instead and stores that
    // folder in the settings file.
    EXPECT_NE(first.err.find("Warning : " + gone + " does not exist."), std::string::npos)
        << first.err;
    EXPECT_TRUE(std::filesystem::exists(temp.Folder() + "Plotvane/sales.wrl")) << first.err;
    EXPECT_NE(Preferences().find(temp.Folder() + "Plotvane/"), std::string::npos) << Preferences();

    const testing::CliOutcome second = Create();
    EXPECT_EQ(second.status, 0) << second.err;
    // The second run reads the stored folder, which exists, so it prints no warning.
    EXPECT_EQ(second.err.find("Warning : "), std::string::npos) << second.err;
}

}  // namespace
}  // namespace plotvane
