// The command-line contract of headless runs, checked on the real program.
#include "support/scenario.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>

namespace {

struct Result {
    int status;
    std::string out;
};

Result run_binary(const std::string& args) {
    const std::string cmd = std::string(VANTREL_BINARY) + " --headless --data " +
                            VANTREL_TEST_FIXTURES "/basic " + args + " 2>/dev/null";
    Result r{-1, ""};
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    std::array<char, 4096> buf{};
    std::size_t n = 0;
    while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) r.out.append(buf.data(), n);
    const int st = pclose(p);
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return r;
}

int count_screens(const std::string& out) {
    int n = 0;
    for (std::size_t at = out.find("----\n"); at != std::string::npos;
         at = out.find("----\n", at + 1))
        ++n;
    return n;
}

} // namespace

TEST(HeadlessCli, ExitStatusTellsHowTheRunEnded) {
    EXPECT_EQ(run_binary("--keys '{NOW}x{RET}'").status, 3);                  // keys ran out
    EXPECT_EQ(run_binary("--keys '{NOW}x{RET}{ESC}{ESC}'").status, 0);        // the user ended it
    EXPECT_EQ(run_binary("--keys '{NOW}x{RET}sm{RET}{RET}{RET}'").status, 1); // error trap
    EXPECT_EQ(run_binary("--keys '{BAD}'").status, 2);                        // a bad script
}

TEST(HeadlessCli, ATextScreenIsTwentyFiveLinesAndAMarker) {
    const Result r = run_binary("--keys '{NOW}x{SHOW}{RET}'");
    EXPECT_EQ(count_screens(r.out), 2);
    const std::string first = r.out.substr(0, r.out.find("----\n"));
    EXPECT_EQ(std::count(first.begin(), first.end(), '\n'), 25);
}

TEST(HeadlessCli, KeysFromAFileAndAScreenshot) {
    const auto dir = std::filesystem::temp_directory_path() / "vantrel-cli-test";
    std::filesystem::create_directories(dir);
    const auto keys = dir / "keys";
    std::ofstream(keys) << "{NOW}x\n{RET}\n{SHOW}\n";
    const auto png = dir / "page.png";
    const Result r =
        run_binary("--seed 3 --keys @" + keys.string() + " --screenshot " + png.string());
    EXPECT_EQ(r.status, 3);
    EXPECT_EQ(count_screens(r.out), 2);
    std::ifstream in(png, std::ios::binary);
    char sig[8] = {};
    in.read(sig, 8);
    EXPECT_EQ(std::string(sig + 1, 3), "PNG");
    std::filesystem::remove_all(dir);
}

TEST(HeadlessCli, SameSeedSameOutput) {
    const std::string args = "--seed 9 --keys '{NOW}x{RET}n{RET}{SHOW}{RET}'";
    EXPECT_EQ(run_binary(args).out, run_binary(args).out);
}

// Escaping again and again restarts its target afresh: nothing of the abandoned calls stays on
// the stack, so thousands of round trips end normally.
TEST(HeadlessRun, EscapingManyTimesNeverGrowsTheStack) {
    std::string keys = vantrel::testing::kToMainMenu;
    for (int i = 0; i < 5000; ++i) keys += "{ESC}C";
    keys += "{ESC}{ESC}";
    const auto s = vantrel::testing::play(keys, VANTREL_TEST_FIXTURES "/basic");
    EXPECT_EQ(s.status, 0);
}
