// A JSON file may hold only what a case record of its size can: a small file that would make a
// huge tree (a list of millions of zeros, a record padded with empty lines, deep nesting) is
// refused in one line, by --replay and in the records folder, within a memory limit the program
// would otherwise blow through; refused files of the folder are not read again.
#include "record/json.h"
#include "record/record_files.h"
#include "record_support.h"

#include <gtest/gtest.h>

using namespace vantrel;
using namespace vantrel::testing;

namespace {

const std::string kQuit = kToFirstMinute + "quit{RET}{RET}{RET}n{ESC}{ESC}";

// A limit on the program's address space that a normal run stays well inside, and that reading
// any of the hostile files whole into a tree would exceed. AddressSanitizer reserves terabytes
// of address space, so its builds run without it.
std::string memory_limit() {
#if defined(__SANITIZE_ADDRESS__)
    return "";
#else
    return "ulimit -v 102400"; // 100 MiB
#endif
}

std::string list_of(std::size_t n, const std::string& item) {
    std::string text = "[";
    for (std::size_t i = 0; i < n; ++i) text += (i ? "," : "") + item;
    return text + "]";
}

struct Hostile {
    const char* name;
    std::string text;
    const char* says;
};

// Files that would each take far more memory than their size, all under 2 MiB but the last: a
// real record padded with nine thousand empty history lines among them.
std::vector<Hostile> hostile_files(const std::string& record) {
    std::string padded = record;
    const std::string history = "\"history\":[";
    padded.insert(padded.find(history) + history.size(), list_of(9000, "\"\"") + ",");
    std::string many_lists = "{\"schema\":1";
    for (int i = 0; many_lists.size() < (std::size_t{1} << 20) * 19 / 10; ++i)
        many_lists += ",\"k" + std::to_string(i) + "\":" + list_of(9000, "0");
    return {
        {"zeros.json", list_of(1000000, "0"), "a list longer than 10000"},
        {"lines.json", list_of(600000, "\"\""), "a list longer than 10000"},
        {"many_lists.json", many_lists + "}", "more values than a file of its size holds"},
        {"deep.json", std::string(100000, '[') + std::string(100000, ']'), "nested deeper than"},
        {"padded.json", padded, "more values than a file of its size holds"},
        {"huge.json", list_of(4000000, "0"), "larger than"},
    };
}

std::string recorded_case(const TempFolder& folder) {
    play_recorded(kQuit, (folder.path / "first").string());
    const auto found = records_in(folder.path / "first");
    return found.empty() ? "" : read_file(found.front());
}

int line_count(const std::string& text) {
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

} // namespace

TEST(RecordBounds, AHostileRecordIsRefusedInOneLineWithinAMemoryLimit) {
    TempFolder folder;
    const std::string record = recorded_case(folder);
    ASSERT_FALSE(record.empty());
    for (const Hostile& h : hostile_files(record)) {
        const fs::path file = folder.path / h.name;
        write_file(file, h.text);
        const ProgramRun run = run_program_with(
            "--replay " + file.string() + " --data " VANTREL_SOURCE_DATA, memory_limit());
        EXPECT_EQ(line_count(run.err), 1) << h.name << ": " << run.err;
        EXPECT_EQ(run.status, 2) << h.name << ": " << run.err;
        EXPECT_NE(run.err.find(h.says), std::string::npos) << h.name << ": " << run.err;
    }
}

TEST(RecordBounds, HostileFilesInTheFolderAreRefusedOnceAndTheCaseIsKept) {
    TempFolder folder;
    const std::string record = recorded_case(folder);
    ASSERT_FALSE(record.empty());
    const fs::path records = folder.path / "records";
    fs::create_directory(records);
    std::vector<std::string> refused;
    for (const Hostile& h : hostile_files(record)) {
        write_file(records / h.name, h.text);
        refused.push_back(h.name);
    }
    write_file(folder.path / "keys", kQuit);
    const std::string args = "--headless --seed 2 --data " VANTREL_SOURCE_DATA " --record " +
                             records.string() + " --keys @" + (folder.path / "keys").string();
    const ProgramRun first = run_program_with(args, memory_limit());
    EXPECT_EQ(first.status, 0) << first.err;
    for (const std::string& name : refused)
        EXPECT_NE(first.err.find("left out of the index: " + name + " "), std::string::npos)
            << name << ": " << first.err;
    EXPECT_EQ(line_count(first.err), static_cast<int>(refused.size())) << first.err;
    const std::string cache = read_file(records / ".index-cache");
    const auto remembered = cache.find("\"refused\":[");
    ASSERT_NE(remembered, std::string::npos) << cache;
    for (const std::string& name : refused)
        EXPECT_NE(cache.find("{\"json\":\"" + name + "\"", remembered), std::string::npos) << name;

    // Remembered as refused, they are not read again: no line, and the new case is listed.
    const ProgramRun second = run_program_with(args, memory_limit());
    EXPECT_EQ(second.status, 0);
    EXPECT_EQ(second.err, "");
    const std::string index = read_file(records / "index.html");
    int rows = 0;
    for (auto at = index.find("<tr><td>"); at != std::string::npos;
         at = index.find("<tr><td>", at + 1))
        ++rows;
    EXPECT_EQ(rows, 2);
}

TEST(RecordBounds, TheLongestRealRecordIsWellWithinTheBounds) {
    // A case played to its time limit, with its good management beside it.
    std::string keys = kToFirstMinute + "defib 200{RET}epi{RET}{RET}iv{RET}";
    for (int i = 0; i < 60; ++i) keys += "{RET}";
    TempFolder folder;
    play_recorded(keys + "n{ESC}{ESC}", folder.str(), VANTREL_SOURCE_DATA, 5);
    const record::CaseRecord r = only_record(folder.path);
    EXPECT_EQ(r.ended, "time's up");
    ASSERT_TRUE(r.good_management.has_value());
    const std::string text = record::record_to_json(r);
    EXPECT_LT(text.size() * 20, record::kMaxRecordBytes);
    // Three quarters of the memory a record may take per byte of its text is enough.
    record::JsonBounds less;
    less.memory_per_text_byte = less.memory_per_text_byte * 3 / 4;
    record::JsonFault fault = record::JsonFault::not_json;
    EXPECT_TRUE(record::parse_json(text, less, &fault).has_value());
    EXPECT_EQ(fault, record::JsonFault::none);
}
