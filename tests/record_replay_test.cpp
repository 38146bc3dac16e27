// --replay on the real program: a record plays again to the same minutes; one order changed
// names the first minute that differs; a record it cannot trust is refused in one line.
#include "drivers/replay.h"
#include "platform/frontend.h"
#include "record_support.h"

#include <gtest/gtest.h>

#include <functional>
#include <sys/stat.h>

using namespace vantrel;
using namespace vantrel::testing;

namespace {

// EASY.A with a shock, an IV, a question answered, results, and a transfer.
const std::string kCaseKeys =
    kToFirstMinute + "defib 200{RET}iv{RET}{RET}lidocaine 100 mg{RET}"
                     "epi 1 mg{RET}chemistry{RET}{RET}"
                     "{RET}{RET}{RET}{RET}{RET}{RET}{RET}{RET}{RET}{RET}{RET}{RET}{RET}"
                     "{RET}{RET}{RET}{RET}{RET}{RET}{RET}transfer{RET}{RET}{RET}n{ESC}{ESC}";

struct Recorded {
    TempFolder folder;
    fs::path json;
    std::string text;
};

void record_case(Recorded& r, const std::string& data = VANTREL_SOURCE_DATA) {
    write_file(r.folder.path / "keys", kCaseKeys);
    const ProgramRun run = run_program_with("--headless --data " + data + " --record " +
                                            (r.folder.path / "records").string() + " --keys @" +
                                            (r.folder.path / "keys").string());
    ASSERT_EQ(run.status, 0) << run.err;
    const auto found = records_in(r.folder.path / "records");
    ASSERT_EQ(found.size(), 1u);
    r.json = found.front();
    r.text = read_file(r.json);
}

ProgramRun replay(const fs::path& record, const std::string& data = VANTREL_SOURCE_DATA) {
    return run_program_with("--replay " + record.string() + " --data " + data);
}

std::string replaced(std::string text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

int line_count(const std::string& text) {
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

} // namespace

TEST(RecordReplay, ARecordPlaysAgainToTheSameMinutes) {
    Recorded r;
    record_case(r);
    const ProgramRun run = replay(r.json);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("came out the same"), std::string::npos);
    EXPECT_EQ(line_count(run.out), 1);
}

TEST(RecordReplay, OneOrderChangedNamesTheFirstMinuteThatDiffers) {
    Recorded r;
    record_case(r);
    const auto record = record::record_from_json(r.text).record;
    int epi_minute = -1;
    for (const auto& o : record.orders)
        if (o.text == "epi 1 mg") epi_minute = o.minute;
    ASSERT_GE(epi_minute, 0);
    const fs::path changed = r.folder.path / "changed.json";
    write_file(changed, replaced(r.text, "\"keys\":\"epi 1 mg{RET}", "\"keys\":\"epi 2 mg{RET}"));
    const ProgramRun run = replay(changed);
    EXPECT_EQ(run.status, 4);
    EXPECT_NE(run.err.find("minute " + std::to_string(epi_minute) + " differs"), std::string::npos)
        << run.err;
    EXPECT_EQ(line_count(run.err), 1);
}

// The end is the outcome text the debrief and the index show as well as its number: a record
// whose outcome or evaluation reads otherwise than the replay's names what differs.
TEST(RecordReplay, AnOutcomeOrEvaluationThatReadsOtherwiseIsNamed) {
    Recorded r;
    record_case(r);
    const auto record = record::record_from_json(r.text).record;
    ASSERT_FALSE(record.outcome.empty());
    ASSERT_FALSE(record.evaluation.empty());
    const fs::path changed = r.folder.path / "changed.json";

    write_file(changed, replaced(r.text, "\"outcome\":\"" + record.outcome + "\"",
                                 "\"outcome\":\"The patient walks home.\""));
    ProgramRun run = replay(changed);
    EXPECT_EQ(run.status, 4) << run.out;
    EXPECT_NE(run.err.find("The patient walks home."), std::string::npos) << run.err;
    EXPECT_NE(run.err.find(record.outcome), std::string::npos) << run.err;
    EXPECT_EQ(line_count(run.err), 1);

    const std::string first = record.evaluation.front();
    write_file(changed, replaced(r.text, "\"" + first + "\"", "\"Nothing was missed.\""));
    run = replay(changed);
    EXPECT_EQ(run.status, 4) << run.out;
    EXPECT_NE(run.err.find("evaluation"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("Nothing was missed."), std::string::npos) << run.err;
    EXPECT_NE(run.err.find(first), std::string::npos) << run.err;
    EXPECT_EQ(line_count(run.err), 1);
}

TEST(RecordReplay, ARecordItCannotTrustIsRefusedInOneLine) {
    Recorded r;
    record_case(r);
    struct Case {
        const char* what;
        std::string text;
        const char* says;
    };
    const std::vector<Case> cases = {
        {"truncated", r.text.substr(0, r.text.size() / 2), "truncated"},
        {"empty", "", "truncated"},
        {"newer schema", replaced(r.text, "\"schema\":1", "\"schema\":2"), "newer"},
        {"a number made text", replaced(r.text, "\"rate\":", "\"rate\":\"x\",\"y\":"), "rate"},
        {"a field removed", replaced(r.text, "\"seed\":", "\"seeds\":"), "seed"},
        {"a seed that is none", replaced(r.text, "\"seed\":\"", "\"seed\":\"z"), "seed"},
        {"keys that are no keys", replaced(r.text, "\"start_keys\":\"", "\"start_keys\":\"{WHAT}"),
         "keys"},
        {"another case file",
         replaced(r.text, "\"case_file\":\"EASY.A\"", "\"case_file\":\"../x\""), "case file"},
        {"nested too deep", std::string(5000, '[') + std::string(5000, ']'), "nested deeper"},
        {"the instructions as the case",
         replaced(r.text, "\"case_file\":\"EASY.A\"", "\"case_file\":\"INSTRUCT\""),
         "\"INSTRUCT\" is not one of the case files"},
        {"the outcome texts as the case",
         replaced(r.text, "\"case_file\":\"EASY.A\"", "\"case_file\":\"OUTCOME\""),
         "\"OUTCOME\" is not one of the case files"},
    };
    for (const Case& c : cases) {
        const fs::path bad = r.folder.path / "bad.json";
        write_file(bad, c.text);
        const ProgramRun run = replay(bad);
        EXPECT_EQ(run.status, 2) << c.what;
        EXPECT_EQ(line_count(run.err), 1) << c.what << ": " << run.err;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << c.what << ": " << run.err;
    }
    for (const fs::path& unreadable : {r.folder.path / "none.json", fs::path("/dev/zero")}) {
        const ProgramRun run = replay(unreadable); // a device is refused, never read without end
        EXPECT_EQ(run.status, 2) << unreadable;
        EXPECT_NE(run.err.find("cannot read the record"), std::string::npos) << run.err;
    }
}

// The record's own texts go into the one line printable: a line end or a terminal's escape
// sequence edited into the case file name or the outcome shows as \xNN, never raw.
TEST(RecordReplay, ARecordsOwnTextsNeitherBreakTheLineNorReachTheTerminalRaw) {
    Recorded r;
    record_case(r);
    const auto record = record::record_from_json(r.text).record;
    const fs::path bad = r.folder.path / "bad.json";

    write_file(
        bad, replaced(r.text, "\"case_file\":\"EASY.A\"", "\"case_file\":\"EASY\\n\\u001b[2JA\""));
    ProgramRun run = replay(bad);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err,
              "vantrel: " + bad.string() +
                  ": \"EASY\\x0a\\x1b[2JA\" is not one of the case files (EASY.A to DIFF.O)\n");

    write_file(bad, replaced(r.text, "\"outcome\":\"" + record.outcome + "\"",
                             "\"outcome\":\"Walks\\nhome\\u001b]0;x\\u0007\""));
    run = replay(bad);
    EXPECT_EQ(run.status, 4);
    EXPECT_EQ(line_count(run.err), 1) << run.err;
    EXPECT_NE(run.err.find("\"Walks\\x0ahome\\x1b]0;x\\x07\""), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find('\x1b'), std::string::npos);
}

TEST(RecordReplay, ARecordOfACaseFileThatHasSinceChangedIsRefused) {
    Recorded r;
    const fs::path data = r.folder.path / "data";
    fs::copy(VANTREL_SOURCE_DATA, data);
    record_case(r, data.string());
    EXPECT_EQ(replay(r.json, data.string()).status, 0);
    std::string text = read_file(data / "EASY.A");
    text.replace(text.find("walked"), 6, "ran in");
    write_file(data / "EASY.A", text);
    const ProgramRun run = replay(r.json, data.string());
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("has changed"), std::string::npos) << run.err;
}

// A case file that cannot be read is named for what stands there.
TEST(RecordReplay, ACaseFileThatIsNoFileIsSaidToBeWhatItIs) {
    Recorded r;
    const fs::path data = r.folder.path / "data";
    fs::copy(VANTREL_SOURCE_DATA, data);
    record_case(r, data.string());
    const fs::path easy = data / "EASY.A";
    const struct {
        const char* what;
        std::function<void()> make;
        const char* says;
    } cases[] = {
        {"removed", [&] { fs::remove(easy); }, "the case file EASY.A is not there"},
        {"a FIFO", [&] { mkfifo(easy.c_str(), 0600); },
         "the case file EASY.A is a FIFO, not a file"},
        {"a link to a device", [&] { fs::create_symlink("/dev/null", easy); },
         "the case file EASY.A is a device, not a file"},
        {"a folder", [&] { fs::create_directory(easy); },
         "the case file EASY.A is a folder, not a file"},
    };
    for (const auto& c : cases) {
        fs::remove(easy);
        c.make();
        const ProgramRun run = replay(r.json, data.string());
        EXPECT_EQ(run.status, 2) << c.what;
        EXPECT_EQ(run.err, "vantrel: " + r.json.string() + ": " + c.says + "\n") << c.what;
    }
}

// Keys a record holds past the end of its case are never played: the replay stops at the end.
TEST(RecordReplay, KeysPastTheEndOfTheCaseAreNotPlayed) {
    Recorded r;
    record_case(r);
    record::CaseRecord padded = record::record_from_json(r.text).record;
    std::string more;
    for (int i = 0; i < 200; ++i) more += kToFirstMinute + "quit{RET}{RET}{RET}n{ESC}";
    padded.minutes.back().keys += more;

    std::vector<record::TakenKey> keys, extra;
    ASSERT_TRUE(record::parse_taken_keys(padded.start_keys, keys));
    for (const record::Minute& m : padded.minutes)
        ASSERT_TRUE(record::parse_taken_keys(m.keys, keys));
    ASSERT_TRUE(record::parse_taken_keys(more, extra));
    set_data_dir(VANTREL_SOURCE_DATA);
    std::size_t unplayed = 0;
    const auto replayed = record::play_case(padded.case_file, padded.seed, keys, &unplayed);
    ASSERT_TRUE(replayed.has_value());
    EXPECT_EQ(unplayed, extra.size());
    EXPECT_FALSE(record::first_difference(padded, *replayed).has_value());

    const fs::path file = r.folder.path / "padded.json";
    write_file(file, record::record_to_json(padded));
    const ProgramRun run = replay(file);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("came out the same"), std::string::npos) << run.out;
}

TEST(RecordReplay, TheRecordSwitchesAreCheckedBeforeAnythingRuns) {
    for (const char* args : {"--headless --record", "--headless --replay", "--replay ''",
                             "--headless --record /tmp --no-record"}) {
        const ProgramRun run = run_program_with(args);
        EXPECT_EQ(run.status, 2) << args;
        EXPECT_NE(run.err.find("usage:"), std::string::npos) << args;
    }
}

// A record of the first recorder (no "recorder" field) kept a hyperventilation as refused and lost
// its reply: it still replays the same, while the same edits in a record of today's recorder are
// a difference.
TEST(RecordReplay, AFirstRecordersFaultsAreNotHeldAgainstItsRecords) {
    const fs::path golden = fs::path(VANTREL_TEST_FIXTURES).parent_path() / "golden";
    const std::string today = read_file(golden / "DIFF.A.good.json");
    const std::string wrong = replaced(
        today,
        R"("carried_out":true,"reply":["Resp Ther: OK!  I'm","hyperventilating the patient."])",
        R"("carried_out":false,"reply":[])");
    TempFolder folder;
    write_file(folder.path / "first.json", replaced(wrong, R"("recorder":2,)", ""));
    write_file(folder.path / "today.json", wrong);
    const ProgramRun first = replay(folder.path / "first.json");
    EXPECT_EQ(first.status, 0) << first.err;
    const ProgramRun now = replay(folder.path / "today.json");
    EXPECT_EQ(now.status, 4) << now.err;
    EXPECT_NE(now.err.find("hyperventilate"), std::string::npos) << now.err;
}
