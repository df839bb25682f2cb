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

namespace plotvane {
namespace {

class AtomicFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() /
                 ("plotvane-atomic-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    static std::string Read(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    std::size_t FilesInFolder() const {
        return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder),
                                                      std::filesystem::directory_iterator()));
    }

    std::filesystem::path folder;
};

// More pieces than the system takes in one call, some of them empty, over an existing file.
TEST_F(AtomicFileTest, PiecesBecomeOneFileInOrderOverTheOldOne) {
    const std::string path = (folder / "world.wrl").string();
    std::ofstream(path) << "old contents";
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);

    std::vector<std::string> texts;
    std::string expected;
    for (int k = 0; k < 5000; ++k) {
        texts.push_back(k % 7 == 0 ? std::string() : "piece " + std::to_string(k) + "\r\n");
        expected += texts.back();
    }
    const std::vector<std::string_view> pieces(texts.begin(), texts.end());
    std::string error = "stale";
    ASSERT_TRUE(WriteFileAtomically(path, pieces, error)) << error;
    EXPECT_EQ(error, "");
    EXPECT_TRUE(Read(path) == expected);
    struct stat written {};
    ASSERT_EQ(::stat(path.c_str(), &written), 0);
    EXPECT_EQ(written.st_mode & 07777, 0640u);
    EXPECT_EQ(FilesInFolder(), 1u);
}

TEST_F(AtomicFileTest, FailureLeavesNothingBehindAndSaysWhy) {
    struct Case {
        std::string path;
        std::string error;
    };
    const std::string missing = (folder / "missing").string();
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
        EXPECT_EQ(FilesInFolder(), 0u) << c.path;
    }
}

}  // namespace
}  // namespace plotvane
