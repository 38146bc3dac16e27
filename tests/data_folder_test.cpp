// The data folder check made before anything is shown.
#include "flow/data_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

using namespace vantrel;

TEST(DataFolder, AFolderIsUsableWhenAnyCaseFileIsThere) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("vantrel-data-" + std::to_string(getpid()));
    fs::create_directories(dir / "texts_only");
    fs::create_directories(dir / "one_case");
    fs::create_directories(dir / "dangling");
    for (const char* text : {"INSTRUCT", "ADVERT", "OUTCOME", "EASY.Z", "easy.a"})
        std::ofstream(dir / "texts_only" / text) << "x";
    std::ofstream(dir / "one_case" / "DIFF.O") << "x";
    // A case name that cannot be read is still the folder's: the error trap reports it later.
    fs::create_symlink(dir / "nowhere", dir / "dangling" / "PEDI.B");
    std::ofstream(dir / "plain") << "x";
    struct Case {
        std::string dir;
        std::string problem; // the end of the line; empty when the folder will do
    };
    const Case cases[] = {
        {VANTREL_SOURCE_DATA, ""},
        {VANTREL_TEST_FIXTURES "/basic", ""},
        {VANTREL_TEST_FIXTURES "/delayed_iv", ""},
        {(dir / "one_case").string(), ""},
        {(dir / "dangling").string(), ""},
        {(dir / "texts_only").string(), " holds no case files (EASY.A to DIFF.O)"},
        {(dir / "missing").string(), ": No such file or directory"},
        {(dir / "plain").string(), ": Not a directory"},
    };
    for (const Case& c : cases) {
        const std::string problem = data_folder_problem(c.dir);
        if (c.problem.empty())
            EXPECT_EQ(problem, "") << c.dir;
        else
            EXPECT_EQ(problem, "data folder " + c.dir + c.problem);
    }
    fs::remove_all(dir);
}

TEST(DataFolder, TheSourceTreeIsAmongTheDefaultPlaces) {
    const std::vector<std::string> places = data_folder_candidates();
    EXPECT_NE(std::find(places.begin(), places.end(), VANTREL_SOURCE_DATA), places.end());
}
