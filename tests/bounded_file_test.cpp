// Whole-file reads that only take regular files, never block and stop at a bound.
#include "platform/bounded_file.h"

#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>

using namespace vantrel;

namespace {

class BoundedFile : public ::testing::Test {
  protected:
    std::string path(const char* name) const { return (dir_ / name).string(); }
    std::string write(const char* name, const std::string& text) const {
        std::ofstream(path(name), std::ios::binary) << text;
        return path(name);
    }
    vantrel::testing::TempFolder folder_;
    const std::filesystem::path& dir_ = folder_.path;
};

} // namespace

TEST_F(BoundedFile, RegularFilesUpToTheBoundAreReadWhole) {
    struct Case {
        const char* name;
        std::string text;
        std::size_t limit;
    };
    const Case cases[] = {
        {"empty", "", 16},
        {"small", "EASY.A\r\n1,2\n", 16},
        {"at_the_bound", std::string(16, 'x'), 16},
        {"one_mebibyte", std::string(kMaxReadBytes, 'y'), kMaxReadBytes},
    };
    for (const Case& c : cases) {
        std::string out, reason;
        EXPECT_EQ(read_bounded_file(write(c.name, c.text), out, reason, c.limit), FileRead::ok)
            << c.name << ": " << reason;
        EXPECT_EQ(out, c.text) << c.name;
    }
}

TEST_F(BoundedFile, EverythingElseIsRefusedWithNothingRead) {
    ASSERT_EQ(mkfifo(path("fifo").c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/zero", path("zero"));
    std::filesystem::create_symlink(path("fifo"), path("to_fifo"));
    std::filesystem::create_directory(path("folder"));
    write("over", std::string(17, 'x'));
    write("over_default", std::string(kMaxReadBytes + 1, 'z'));
    struct Case {
        const char* name;
        FileRead want;
        std::size_t limit;
    };
    const Case cases[] = {
        {"missing", FileRead::cannot_open, kMaxReadBytes},
        {"fifo", FileRead::not_regular, kMaxReadBytes},
        {"to_fifo", FileRead::not_regular, kMaxReadBytes},
        {"zero", FileRead::not_regular, kMaxReadBytes},
        {"folder", FileRead::not_regular, kMaxReadBytes},
        {"over", FileRead::too_large, 16},
        {"over_default", FileRead::too_large, kMaxReadBytes},
    };
    for (const Case& c : cases) {
        std::string out = "left over", reason;
        EXPECT_EQ(read_bounded_file(path(c.name), out, reason, c.limit), c.want) << c.name;
        EXPECT_TRUE(out.empty()) << c.name;
        EXPECT_FALSE(reason.empty()) << c.name;
    }
}
