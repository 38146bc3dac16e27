#include "platform/console.h"
#include "platform/frontend.h"
#include "platform/jumps.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace vantrel;

namespace {

class TextFile : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ =
            std::filesystem::temp_directory_path() /
            ("vantrel-fields-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir_);
        set_data_dir(dir_.string());
    }
    void TearDown() override {
        close_file();
        std::filesystem::remove_all(dir_);
    }
    void write(const std::string& name, const std::string& text) {
        std::ofstream(dir_ / name, std::ios::binary) << text;
    }
    std::filesystem::path dir_;
};

} // namespace

TEST_F(TextFile, TextsEndAtCommaOrLineEndAndLoseTheirQuotes) {
    write("F", "  first, second\r\n\n\"third, with comma\"\n   \"  kept blanks\"\nlast");
    open_input("F");
    EXPECT_EQ(read_field(), "first");
    EXPECT_EQ(read_field(), "second");
    EXPECT_EQ(read_field(), "third, with comma");
    EXPECT_EQ(read_field(), "  kept blanks");
    EXPECT_EQ(read_field(), "last");
    EXPECT_THROW(read_field(), RunError); // past the end
}

TEST_F(TextFile, NumbersEndAtCommaBlankOrLineEnd) {
    write("N", "1,2 3\n-4.5 , 6e1\n+7\n");
    open_input("N");
    for (float want : {1.0f, 2.0f, 3.0f, -4.5f, 60.0f, 7.0f}) EXPECT_EQ(read_number_field(), want);
    EXPECT_THROW(read_number_field(), RunError);
}

TEST_F(TextFile, ATextWhereANumberBelongsIsAnError) {
    write("T", "warm\n");
    open_input("T");
    EXPECT_THROW(read_number_field(), RunError);
}

TEST_F(TextFile, MissingFilesAndNamesOutsideTheFolderAreErrors) {
    EXPECT_THROW(open_input("NOPE"), RunError);
    EXPECT_THROW(open_input("../etc/passwd"), RunError);
    EXPECT_THROW(open_input("/etc/passwd"), RunError);
    EXPECT_THROW(open_input(""), RunError);
    EXPECT_THROW(read_field(), RunError); // nothing open
}

TEST_F(TextFile, HugeNumbersSaturate) {
    write("H", "1e999\n");
    open_input("H");
    EXPECT_EQ(read_number_field(), std::numeric_limits<float>::max());
}
