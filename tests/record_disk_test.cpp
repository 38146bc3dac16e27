// Records that cannot be written: a full disk or a folder that cannot be made leaves no partial
// file, one line on standard error after the run, and the run's screens and status unchanged.
#include "record/record_files.h"
#include "record_support.h"

#include <gtest/gtest.h>

using namespace vantrel;
using namespace vantrel::testing;

namespace {

const std::string kKeys =
    kToFirstMinute + "defib 200{RET}iv{RET}{RET}{RET}quit{RET}{RET}{RET}n{ESC}{ESC}";

// The program with the file-size limit of a nearly full disk (`blocks` of 512 bytes, the limit
// signal ignored so that a write fails instead) on every file it writes; its screens go through a
// pipe, which the limit does not touch.
ProgramRun run_limited(const std::string& args, int blocks) {
    TempFolder logs;
    write_file(logs.path / "keys", kKeys);
    const std::string out = (logs.path / "out").string(), err = (logs.path / "err").string(),
                      status = (logs.path / "status").string();
    const std::string limit =
        blocks > 0 ? "ulimit -f " + std::to_string(blocks) + "; trap '' XFSZ; " : "";
    write_file(logs.path / "run.sh", "( " + limit + VANTREL_BINARY +
                                         " --headless --seed 4 --keys @" +
                                         (logs.path / "keys").string() + " " + args + " 2>" + err +
                                         "; echo $? >" + status + " ) | cat >" + out + "\n");
    std::system(("sh " + (logs.path / "run.sh").string()).c_str());
    ProgramRun r;
    r.status = std::atoi(read_file(status).c_str());
    r.out = read_file(out);
    r.err = read_file(err);
    return r;
}

int line_count(const std::string& text) {
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

} // namespace

TEST(RecordDisk, AFullDiskLeavesNoPartialFileAndTheRunUnchanged) {
    const ProgramRun plain = run_limited("", 0);
    ASSERT_EQ(plain.status, 0);
    TempFolder folder;
    const ProgramRun full = run_limited("--record " + folder.str(), 4); // 2 KB: no debrief fits
    EXPECT_EQ(full.status, plain.status);
    EXPECT_EQ(full.out, plain.out);
    EXPECT_EQ(line_count(full.err), 1) << full.err;
    EXPECT_NE(full.err.find("could not be kept"), std::string::npos) << full.err;
    EXPECT_TRUE(files_in(folder.path).empty()); // no record, no debrief, no temporary file
}

TEST(RecordDisk, AFolderThatCannotBeMadeIsOneLineAndPlayGoesOn) {
    const ProgramRun plain = run_limited("", 0);
    TempFolder folder;
    write_file(folder.path / "file", "a file where the folder should go");
    const ProgramRun run =
        run_limited("--record " + (folder.path / "file" / "records").string(), 0);
    EXPECT_EQ(run.status, plain.status);
    EXPECT_EQ(run.out, plain.out);
    EXPECT_EQ(line_count(run.err), 1) << run.err;
    const std::size_t reason = run.err.find("records: "); // then the system's words, any locale
    ASSERT_NE(reason, std::string::npos) << run.err;
    EXPECT_NE(run.err.find_first_not_of(" \n", reason + 9), std::string::npos) << run.err;
    EXPECT_EQ(files_in(folder.path), (std::vector<std::string>{"file"}));

    // The line says why, so the user knows what to move out of the way.
    const ProgramRun in_the_way = run_limited("--record " + (folder.path / "file").string(), 0);
    EXPECT_EQ(in_the_way.status, plain.status);
    EXPECT_NE(in_the_way.err.find("file: something that is not a folder has that name"),
              std::string::npos)
        << in_the_way.err;
}

TEST(RecordDisk, AnAtomicWriteReplacesTheWholeFileOrNothing) {
    TempFolder folder;
    const std::string path = (folder.path / "a.html").string();
    std::string error;
    ASSERT_TRUE(record::write_file_atomically(path, "first", error)) << error;
    ASSERT_TRUE(record::write_file_atomically(path, "second", error)) << error;
    EXPECT_EQ(read_file(path), "second");
    EXPECT_FALSE(record::write_file_atomically((folder.path / "no" / "b").string(), "x", error));
    EXPECT_NE(error.find("cannot write"), std::string::npos);
    EXPECT_EQ(files_in(folder.path), (std::vector<std::string>{"a.html"}));
}
