/*
 * Checks that WriteFileAtomically and WriteFilesAtomically replace or create their targets whole.
 * Each check covers the final contents, the kept permission bits, the exact error text on failure
 * and the absence of any leftover file beside the targets. Every test works in a fresh folder
 * under the system temp directory, which is removed again afterwards. On failure the folder is
 * left as it was, and for a set of files either every target changes or none does.
 */
#include "base/AtomicFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "base/Helpers.h"

namespace plotvane {
namespace {

class AtomicFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The folder name holds the process id and the test name, so concurrent runs and different
        // tests never share a folder.
        folder = std::filesystem::temp_directory_path() /
                 ("plotvane-atomic-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears anything an earlier run of the same test left behind, so the file counts start
        // from an empty folder.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    // Reads in binary so the "\r\n" endings in the pieces compare byte for byte.
    static std::string Read(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // Counts every entry, temporaries included, so a stray temporary file shows up as an extra
    // entry.
    std::size_t FilesInFolder() const {
        return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder),
                                                      std::filesystem::directory_iterator()));
    }

    std::filesystem::path folder;
};

// More pieces than the system takes in one call, some of them empty, over an existing file.
TEST_F(AtomicFileTest, PiecesBecomeOneFileInOrderOverTheOldOne) {
    const std::string path = (folder / "world.wrl").string();
    // An existing file with mode 0640 lets the test prove that the write replaces the contents but
    // keeps the permission bits.
    std::ofstream(path) << "old contents";
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);

    std::vector<std::string> texts;
    std::string expected;
    for (int k = 0; k < 5000; ++k) {
        // Every seventh piece, starting at k = 0, is empty: 715 of the 5000 pieces.
        texts.push_back(k % 7 == 0 ? std::string() : "piece " + std::to_string(k) + "\r\n");
        expected += texts.back();
    }
    const std::vector<std::string_view> pieces(texts.begin(), texts.end());
    // Starts non-empty so the test can see that success clears the error text.
    std::string error = "stale";
    ASSERT_TRUE(WriteFileAtomically(path, pieces, error)) << error;
    EXPECT_EQ(error, "");
    // Compares with == so that a mismatch does not print two very long strings.
    EXPECT_TRUE(Read(path) == expected);
    struct stat written {};
    ASSERT_EQ(::stat(path.c_str(), &written), 0);
    // The 07777 mask drops the file-type bits and keeps only the permission and special bits.
    EXPECT_EQ(written.st_mode & 07777, 0640u);
    // Only the target remains, so no temporary file was left next to it.
    EXPECT_EQ(FilesInFolder(), 1u);
}

TEST_F(AtomicFileTest, FailureLeavesNothingBehindAndSaysWhy) {
    struct Case {
        std::string path;
        std::string error;
    };
    const std::string missing = (folder / "missing").string();
    // Three refusals: a parent folder that does not exist, whose message names the folder with its
    // trailing '/' plus the system's reason; a path that is a folder; and a path ending in '/',
    // which has no file name and is quoted.
    const Case cases[] = {
        {missing + "/world.wrl",
         "Cannot create a file in " + missing + "/: No such file or directory"},
        {folder.string(), folder.string() + " is a folder."},
        {folder.string() + "/", "\"" + folder.string() + "/\" is not a file name."},
    };
    for (const Case& c : cases) {
        const std::string_view pieces[] = {"a", "b"};
        std::string error;
        EXPECT_FALSE(WriteFileAtomically(c.path, pieces, error)) << c.path;
        EXPECT_EQ(error, c.error);
        // Even in the missing-parent case nothing is created in the test folder.
        EXPECT_EQ(FilesInFolder(), 0u) << c.path;
    }
}

// A set of files is written all or none: when one cannot be written, the targets already there
// keep their contents, no new target appears and nothing is left beside them.
TEST_F(AtomicFileTest, FilesWrittenTogetherAllOrNone) {
    const std::string definition = (folder / "chart.vrd").string();
    const std::string world = (folder / "chart.wrl").string();
    const std::string missing = (folder / "missing").string() + "/chart.wrl";
    struct Case {
        const char* name;
        std::string first;
        std::string second;
        std::size_t failed;
        std::string error;
    };
    // The returned count is 1 when the second file fails, 0 when the first does and 2 when both
    // succeed, so it equals the number of files that got past the point of failure.
    const Case cases[] = {
        {"second folder missing", definition, missing, 1,
         "Cannot create a file in " + FolderOf(missing) + ": No such file or directory"},
        {"first a folder", folder.string(), world, 0, folder.string() + " is a folder."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case restarts from a folder that holds only the old definition.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        std::ofstream(definition) << "old definition";
        const FileToWrite files[] = {{c.first, {"new ", "definition"}}, {c.second, {"new world"}}};
        std::string error;
        EXPECT_EQ(WriteFilesAtomically(files, error), c.failed);
        EXPECT_EQ(error, c.error);
        // In the first case the definition itself could have been written, yet it keeps its old
        // text because its partner failed.
        EXPECT_EQ(Read(definition), "old definition");
        EXPECT_FALSE(std::filesystem::exists(world));
        // Only the old definition remains: no temporary for either target is left behind.
        EXPECT_EQ(FilesInFolder(), 1u);
    }

    // Mode 0600 lets the successful pass check that the replaced file keeps its permissions.
    ASSERT_EQ(::chmod(definition.c_str(), 0600), 0);
    const FileToWrite files[] = {{definition, {"new ", "definition"}}, {world, {"new world"}}};
    std::string error;
    ASSERT_EQ(WriteFilesAtomically(files, error), 2u) << error;
    EXPECT_EQ(Read(definition), "new definition");
    EXPECT_EQ(Read(world), "new world");
    struct stat written {};
    ASSERT_EQ(::stat(definition.c_str(), &written), 0);
    EXPECT_EQ(written.st_mode & 07777, 0600u);
    EXPECT_EQ(FilesInFolder(), 2u);
}

}  // namespace
}  // namespace plotvane
