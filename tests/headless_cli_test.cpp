// The command-line contract of headless runs, checked on the real program.
#include "support/scenario.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct Result {
    int status;
    std::string out;
};

// A shell command's status and standard output; -1 when it could not run or was killed.
Result read_command(const std::string& cmd) {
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

Result run_binary(const std::string& args) {
    return read_command(std::string(VANTREL_BINARY) + " --headless --data " +
                        VANTREL_TEST_FIXTURES "/basic " + args + " 2>/dev/null");
}

// A shell command line with the program as $P: its status, standard output and error.
struct Outcome {
    int status;
    std::string out, err;
};

Outcome run_shell(const std::string& line, const std::filesystem::path& dir) {
    const std::string err_file = (dir / "stderr").string();
    const std::string cmd =
        "P=" + std::string(VANTREL_BINARY) + "; (" + line + ") 2>'" + err_file + "'";
    const Result run = read_command(cmd);
    Outcome r{run.status, run.out, ""};
    std::ifstream in(err_file);
    std::ostringstream text;
    text << in.rdbuf();
    r.err = text.str();
    return r;
}

std::string first_line(const std::string& text) {
    return text.substr(0, text.find('\n'));
}

int count_lines(const std::string& text) {
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

class CommandLine : public ::testing::Test {
  protected:
    void SetUp() override {
        std::filesystem::create_directories(dir_ / "empty");
        std::filesystem::create_directories(dir_ / "folder");
        std::ofstream(dir_ / "plain") << "x";
    }
    void TearDown() override {
        // A test may take the rights off "folder"; the folder's removal needs them back.
        std::error_code ec;
        std::filesystem::permissions(dir_ / "folder", std::filesystem::perms::owner_all, ec);
    }
    // `%` in a line stands for the test's own folder.
    Outcome run(std::string line) {
        for (std::size_t at = line.find('%'); at != std::string::npos; at = line.find('%', at))
            line.replace(at, 1, dir_.string());
        return run_shell(line, dir_);
    }
    vantrel::testing::TempFolder folder_;
    const std::filesystem::path& dir_ = folder_.path;
};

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

// Every way a command line can go wrong ends with a status of its own and one line that names
// the word, folder or file at fault; --help and --version answer on standard output.
TEST_F(CommandLine, StatusesAndMessages) {
    const std::string basic = "--data " VANTREL_TEST_FIXTURES "/basic";
    const std::string run_keys = "$P --headless " + basic + " --keys '{NOW}x' ";
    struct Case {
        std::string line;
        int status;
        std::string first_err; // the start of the first line on standard error
        bool usage_follows;    // the usage comes after that line
        std::string out;       // found on standard output
    };
    const Case cases[] = {
        {"$P --help", 0, "", false, "usage: vantrel"},
        {"$P -h", 0, "", false, "usage: vantrel"},
        {"$P --version", 0, "", false, "vantrel " VANTREL_VERSION "\n"},
        {"$P --headless --bogus", 2, "vantrel: unknown option '--bogus'", true, ""},
        {"$P -x --help", 2, "vantrel: unknown option '-x'", true, ""},
        {"$P --headless --seed", 2, "vantrel: option '--seed' needs a value", true, ""},
        {"$P --headless --data", 2, "vantrel: option '--data' needs a value", true, ""},
        {"$P --headless --keys --no-record " + basic, 2, "vantrel: option '--keys' needs a value",
         true, ""},
        {run_keys + "--screenshot --record %/x.png --headless", 2,
         "vantrel: option '--screenshot' needs a value", true, ""},
        {run_keys + "--seed -1", 2, "vantrel: --seed wants a whole number", false, ""},
        {run_keys + "--seed 18446744073709551616", 2, "vantrel: --seed wants", false, ""},
        {run_keys + "--seed 12abc", 2, "vantrel: --seed wants", false, ""},
        {run_keys + "--seed ''", 2, "vantrel: --seed wants", false, ""},
        {run_keys + "--seed ' 7'", 2, "vantrel: --seed wants", false, ""},
        {run_keys + "--seed 18446744073709551615", 3, "", false, "----\n"},
        {run_keys + "--screenshot ''", 2, "vantrel: --screenshot needs a file name", false, ""},
        {"$P --terminal --keys x " + basic, 2, "vantrel: --keys and --screenshot need", false, ""},
        {"$P --headless --data %/none", 2, "vantrel: data folder %/none: No such file", false, ""},
        {"$P --headless --data %/plain", 2, "vantrel: data folder %/plain: Not a directory", false,
         ""},
        {"$P --headless --data %/empty", 2, "vantrel: data folder %/empty holds no case files",
         false, ""},
        {"$P --terminal --data %/empty", 2, "vantrel: data folder %/empty holds no case", false,
         ""},
        {"$P --headless " + basic + " --keys @%/none", 2,
         "vantrel: cannot read key file %/none: No such file", false, ""},
        {"$P --headless " + basic + " --keys @%/folder", 2,
         "vantrel: cannot read key file %/folder: not a regular file", false, ""},
        {run_keys + "--screenshot %/folder", 5, "vantrel: cannot write %/folder: Is a directory",
         false, ""},
        {run_keys + "--screenshot %/none/page.png", 5,
         "vantrel: cannot write %/none/page.png: No such file or directory", false, ""},
        {run_keys + "--screenshot /dev/full", 5,
         "vantrel: cannot write /dev/full: No space left on device", false, ""},
        {run_keys + ">/dev/full", 5,
         "vantrel: cannot write to standard output: No space left on device", false, ""},
        {run_keys + ">&-", 5, "vantrel: cannot write to standard output: Bad file descriptor",
         false, ""},
        {"$P --help >/dev/full", 5, "vantrel: cannot write to standard output", false, ""},
    };
    for (const Case& c : cases) {
        const Outcome r = run(c.line);
        std::string want_err = c.first_err;
        for (std::size_t at = want_err.find('%'); at != std::string::npos;
             at = want_err.find('%', at))
            want_err.replace(at, 1, dir_.string());
        EXPECT_EQ(r.status, c.status) << c.line << "\n" << r.err;
        if (want_err.empty()) {
            EXPECT_EQ(r.err, "") << c.line;
        } else {
            EXPECT_EQ(first_line(r.err).substr(0, want_err.size()), want_err) << c.line;
            if (c.usage_follows)
                EXPECT_NE(r.err.find("\nusage: vantrel"), std::string::npos) << c.line;
            else
                EXPECT_EQ(count_lines(r.err), 1) << c.line << "\n" << r.err;
        }
        EXPECT_NE(r.out.find(c.out), std::string::npos) << c.line;
        if (c.status == 2) {
            EXPECT_EQ(r.out, "") << c.line << ": nothing is shown";
        }
    }
}

// A screenshot that cannot be written whole leaves the old file as it was and no temporary
// file beside it.
TEST_F(CommandLine, AFailedScreenshotLeavesNoPartialFile) {
    const std::string keys = "$P --headless --data " VANTREL_TEST_FIXTURES "/basic --keys '{NOW}x'";
    std::ofstream(dir_ / "folder/page.png") << "old";
    // Files of at most 1 KiB (the picture is larger); the signal is ignored, so the write fails.
    const Outcome r = run("ulimit -f 1; trap '' XFSZ; " + keys + " --screenshot %/folder/page.png");
    EXPECT_EQ(r.status, 5);
    EXPECT_EQ(first_line(r.err),
              "vantrel: cannot write " + (dir_ / "folder/page.png").string() + ": File too large");
    std::ifstream in(dir_ / "folder/page.png");
    std::string text;
    std::getline(in, text);
    EXPECT_EQ(text, "old");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_ / "folder"),
                            std::filesystem::directory_iterator()),
              1);
    // Written whole into a place that allows it; a link keeps pointing at the new picture.
    std::filesystem::create_symlink(dir_ / "folder/page.png", dir_ / "link.png");
    EXPECT_EQ(run(keys + " --screenshot %/link.png").status, 3);
    EXPECT_TRUE(std::filesystem::is_symlink(dir_ / "link.png"));
    std::ifstream png(dir_ / "folder/page.png", std::ios::binary);
    char sig[4] = {};
    png.read(sig, 4);
    EXPECT_EQ(std::string(sig + 1, 3), "PNG");
}

// A place where nothing may be written: a folder without write permission (unless the tests
// run as root, whom permissions do not stop) and sysfs, which refuses new files to everyone.
TEST_F(CommandLine, AReadOnlyPlaceIsAWriteFailure) {
    const std::string keys = "$P --headless --data " VANTREL_TEST_FIXTURES "/basic --keys '{NOW}x'";
    std::vector<std::string> targets;
    if (geteuid() != 0) {
        std::filesystem::permissions(dir_ / "folder", std::filesystem::perms::owner_read |
                                                          std::filesystem::perms::owner_exec);
        targets.push_back((dir_ / "folder/page.png").string());
    }
    struct stat st {};
    if (stat("/sys/kernel", &st) == 0) targets.push_back("/sys/kernel/vantrel-page.png");
    if (targets.empty()) GTEST_SKIP() << "no read-only place to try";
    for (const std::string& target : targets) {
        const Outcome r = run(keys + " --screenshot " + target);
        EXPECT_EQ(r.status, 5) << target;
        EXPECT_EQ(count_lines(r.err), 1) << r.err;
        EXPECT_EQ(first_line(r.err).rfind("vantrel: cannot write " + target + ": ", 0), 0u)
            << r.err;
    }
}
