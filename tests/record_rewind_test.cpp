// --rewind on the real program: a record played to a minute and continued by new keys equals one
// uninterrupted run with the same keys, screens and record; the new attempt names where it
// branched; records and minutes it cannot use are refused in one line.
#include "record/debrief.h"
#include "record_support.h"

#include <gtest/gtest.h>

using namespace vantrel;
using namespace vantrel::testing;

namespace {

// EASY.A to the prompt of minute 3: an IV, a shock and chemistry ordered, so that the rewound
// patient carries a line, a shock's effect and results still to come.
const std::string kToMinute3 =
    kToFirstMinute + "iv{RET}{RET}defib 200{RET}chemistry{RET}{RET}{RET}";
constexpr int kMinute = 3;
// What the first attempt did from there, and what the second does instead.
const std::string kFirstTry = "{RET}{RET}{RET}{RET}quit{RET}{RET}{RET}{RET}";
const std::string kSecondTry = "defib 300{RET}{SHOW}epi 1 mg{RET}lidocaine 100 mg{RET}"
                               "{RET}{SHOW}{RET}{RET}{RET}{RET}quit{RET}{SHOW}{RET}{RET}{RET}";

struct Attempt {
    ProgramRun program;
    std::string json; // the one record the run kept
    record::CaseRecord record;
};

Attempt headless(const std::string& args, const std::string& keys, const fs::path& folder) {
    TempFolder scratch;
    write_file(scratch.path / "keys", keys);
    Attempt r;
    r.program = run_program_with("--headless --seed 5 --data " VANTREL_SOURCE_DATA " --record " +
                                 folder.string() + " --keys @" + (scratch.path / "keys").string() +
                                 " " + args);
    const auto found = records_in(folder);
    EXPECT_EQ(found.size(), 1u) << r.program.err;
    if (found.empty()) return r;
    r.json = found.front().string();
    const record::ParsedRecord read = record::record_from_json(read_file(found.front()));
    EXPECT_EQ(read.error, record::ReadError::none) << read.detail;
    r.record = read.record;
    return r;
}

// The record as JSON without what tells two plays of it apart: when it was played, and the link
// a rewound attempt carries.
std::string comparable(record::CaseRecord r) {
    r.started.clear();
    r.branched_from.reset();
    return record::record_to_json(r);
}

int line_count(const std::string& text) {
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

std::string replaced(std::string text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

} // namespace

TEST(RecordRewind, PlayedToAMinuteAndContinuedEqualsOneUninterruptedRun) {
    TempFolder dir;
    const Attempt first = headless("", kToMinute3 + kFirstTry, dir.path / "first");
    const Attempt whole = headless("", kToMinute3 + kSecondTry, dir.path / "whole");
    const Attempt rewound =
        headless("--rewind " + first.json + " --minute " + std::to_string(kMinute), kSecondTry,
                 dir.path / "rewound");
    ASSERT_FALSE(first.json.empty());
    for (const auto& o : whole.record.orders)
        if (o.text == "defib 300") {
            EXPECT_EQ(o.minute, kMinute); // where the second try begins
        }
    ASSERT_EQ(whole.program.status, rewound.program.status) << rewound.program.err;
    EXPECT_EQ(rewound.program.out, whole.program.out); // every {SHOW} screen and the last one
    EXPECT_NE(rewound.program.out.find("ORDERS:"), std::string::npos);
    EXPECT_EQ(comparable(rewound.record), comparable(whole.record));
    // The second try did differ from the first, so the equality says something.
    EXPECT_NE(comparable(first.record), comparable(whole.record));

    ASSERT_TRUE(rewound.record.branched_from.has_value());
    const record::Branch& b = *rewound.record.branched_from;
    EXPECT_EQ(b.record, first.json);
    EXPECT_EQ(b.minute, kMinute);
    EXPECT_EQ(b.started, first.record.started);
    EXPECT_EQ(b.orders.size(), first.record.orders.size());
    EXPECT_EQ(b.outcome, first.record.outcome);
    EXPECT_FALSE(first.record.branched_from.has_value());
    EXPECT_EQ(read_file(first.json).find("branched_from"), std::string::npos);

    // The new attempt is a whole record of its own: it replays from its first minute.
    const ProgramRun replay =
        run_program_with("--replay " + rewound.json + " --data " VANTREL_SOURCE_DATA);
    EXPECT_EQ(replay.status, 0) << replay.err;
}

TEST(RecordRewind, TheDebriefShowsWhereItBranchedAndBothAttempts) {
    TempFolder dir;
    const Attempt first = headless("", kToMinute3 + kFirstTry, dir.path / "first");
    const Attempt rewound =
        headless("--rewind " + first.json + " --minute 3", kSecondTry, dir.path / "rewound");
    std::string html_file = rewound.json;
    html_file.replace(html_file.size() - 5, 5, ".html");
    const std::string html = read_file(html_file);
    EXPECT_NE(html.find("Tried again from minute 3"), std::string::npos);
    const std::string link = fs::path(first.json).stem().string() + ".html";
    EXPECT_NE(html.find("href=\"" + link + "\""), std::string::npos);
    EXPECT_NE(html.find("defib 300"), std::string::npos); // this attempt's orders
    EXPECT_NE(html.find("the attempt before"), std::string::npos);
    // The earlier attempt's orders before the branch are not set side by side.
    const auto side = html.find("The orders of each from minute 3");
    ASSERT_NE(side, std::string::npos);
    const std::string part = html.substr(side, html.find("</section>", side) - side);
    EXPECT_EQ(part.find("defib 200"), std::string::npos);
    EXPECT_NE(part.find("defib 300"), std::string::npos);
    // The earlier debrief has none of it.
    std::string earlier = first.json;
    earlier.replace(earlier.size() - 5, 5, ".html");
    EXPECT_EQ(read_file(earlier).find("Tried again"), std::string::npos);
}

TEST(RecordRewind, RecordsAndMinutesItCannotUseAreRefusedInOneLine) {
    TempFolder dir;
    const Attempt first = headless("", kToMinute3 + kFirstTry, dir.path / "first");
    const std::string text = read_file(first.json);
    const int last = first.record.minutes.back().minute;
    struct Case {
        const char* what;
        std::string record; // the record's text; empty: the record as kept
        std::string minute;
        int status;
        const char* says;
    };
    const std::vector<Case> cases = {
        {"past the end", "", std::to_string(last + 1), 2, "not in the record"},
        {"far past the end", "", "999", 2, "not in the record"},
        {"newer schema", replaced(text, "\"schema\":1", "\"schema\":2"), "3", 2, "newer"},
        {"truncated", text.substr(0, text.size() / 2), "3", 2, "truncated"},
        {"a malformed link", replaced(text, "\"teaching\":", "\"branched_from\":7,\"teaching\":"),
         "3", 2, "branched_from"},
        {"another case file", replaced(text, "\"case_file\":\"EASY.A\"", "\"case_file\":\"../x\""),
         "3", 2, "case file"},
        // A key before the minute changed by hand: the patient would not be the one recorded.
        {"keys that play otherwise",
         replaced(text, "\"keys\":\"defib 200{RET}", "\"keys\":\"defib 100{RET}"), "3", 4,
         "differs"},
    };
    for (const Case& c : cases) {
        fs::path record = first.json;
        if (!c.record.empty()) {
            record = dir.path / "bad.json";
            write_file(record, c.record);
        }
        const ProgramRun run =
            run_program_with("--headless --data " VANTREL_SOURCE_DATA " --keys x --rewind " +
                             record.string() + " --minute " + c.minute);
        EXPECT_EQ(run.status, c.status) << c.what << ": " << run.err;
        EXPECT_EQ(line_count(run.err), 1) << c.what << ": " << run.err;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << c.what << ": " << run.err;
        EXPECT_EQ(run.out, "") << c.what; // refused before any screen
    }
    const std::string rewind = " --rewind " + first.json;
    for (const std::string& args :
         {std::string("--minute 3"), "--minute -1" + rewind, "--minute x" + rewind,
          "--minute 1000" + rewind, rewind + " --minute", rewind, std::string("--rewind")}) {
        const ProgramRun run = run_program_with("--headless --keys x " + args);
        EXPECT_EQ(run.status, 2) << args;
        EXPECT_EQ(run.out, "") << args;
    }
    const ProgramRun both =
        run_program_with("--replay " + first.json + " --rewind " + first.json + " --minute 4");
    EXPECT_EQ(both.status, 2);
    EXPECT_NE(both.err.find("one at a time"), std::string::npos) << both.err;
}

TEST(RecordRewind, ACaseFileChangedSinceTheRecordIsRefused) {
    TempFolder dir;
    const fs::path data = dir.path / "data";
    fs::copy(VANTREL_SOURCE_DATA, data);
    TempFolder scratch;
    write_file(scratch.path / "keys", kToMinute3 + kFirstTry);
    run_program_with("--headless --seed 5 --data " + data.string() + " --record " +
                     (dir.path / "first").string() + " --keys @" +
                     (scratch.path / "keys").string());
    const auto found = records_in(dir.path / "first");
    ASSERT_EQ(found.size(), 1u);
    std::string text = read_file(data / "EASY.A");
    text.replace(text.find("walked"), 6, "ran in");
    write_file(data / "EASY.A", text);
    const ProgramRun run = run_program_with("--headless --keys x --data " + data.string() +
                                            " --rewind " + found.front().string() + " --minute 2");
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(line_count(run.err), 1) << run.err;
    EXPECT_NE(run.err.find("has changed"), std::string::npos) << run.err;
}

// The earlier debrief is linked only by a plain file name of the program's own kind, so that no
// name edited into a record becomes a link elsewhere.
TEST(RecordRewind, TheEarlierDebriefIsLinkedOnlyByAPlainName) {
    struct Case {
        const char* record;
        const char* link; // empty: none
    };
    constexpr Case cases[] = {
        {"2026-12-25_174029_EASY.A.json", "2026-12-25_174029_EASY.A.html"},
        {"/home/me/records/2026-12-25_174029_EASY.A-2.json", "2026-12-25_174029_EASY.A-2.html"},
        {"javascript:alert(1).json", ""},
        {"x\"onmouseover=\"y.json", ""},
        {"notes.txt", ""},
        {".json", ""},
    };
    for (const Case& c : cases) {
        record::CaseRecord r;
        r.branched_from = record::Branch{};
        r.branched_from->record = c.record;
        r.branched_from->minute = 2;
        const std::string html = record::branch_html(r);
        EXPECT_NE(html.find("Tried again from minute 2"), std::string::npos);
        if (*c.link) {
            EXPECT_NE(html.find(std::string("href=\"") + c.link + "\""), std::string::npos)
                << c.record;
        } else {
            EXPECT_EQ(html.find("href="), std::string::npos) << c.record;
        }
    }
    EXPECT_EQ(record::branch_html(record::CaseRecord{}), "");
}

// A record plays in the room it was made in: a current room's case tried again goes on there,
// whatever room the command line names.
TEST(RecordRewind, TheAttemptPlaysInTheRecordsOwnRoom) {
    TempFolder dir;
    const Attempt first = headless("--room current", kToMinute3 + kFirstTry, dir.path / "first");
    ASSERT_EQ(first.record.room, "current");
    const Attempt whole = headless("--room current", kToMinute3 + kSecondTry, dir.path / "whole");
    const Attempt rewound =
        headless("--rewind " + first.json + " --minute 3", kSecondTry, dir.path / "rewound");
    EXPECT_EQ(rewound.record.room, "current");
    EXPECT_EQ(rewound.program.out, whole.program.out);
    EXPECT_EQ(comparable(rewound.record), comparable(whole.record));
}
