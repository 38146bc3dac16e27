// The text debrief and --debrief: 80 columns, every order and its answer as the user typed and
// saw it, the good management beside it, texts of a hand-edited record made harmless; the lines a
// desktop run ends with name a --debrief command that works.
#include "record/debrief.h"
#include "record/debrief_text.h"
#include "record/progress.h"
#include "record_support.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace vantrel;
using namespace vantrel::testing;

namespace {

// EASY.A: a shock, an order the staff refuse (no IV yet), an IV, then a transfer at minute 20.
const std::string kKeys = kToFirstMinute +
                          "defib 200{RET}epinephrine{RET}{RET}iv{RET}{RET}{RET}{RET}"
                          "{RET}{RET}{RET}{RET}{RET}{RET}{RET}{RET}{RET}{RET}{RET}{RET}{RET}{RET}"
                          "{RET}{RET}transfer{RET}{RET}{RET}n{ESC}{ESC}";

struct Kept {
    TempFolder folder;
    fs::path json;
    record::CaseRecord record;
    std::string text;
};

void keep(Kept& k) {
    play_recorded(kKeys, k.folder.str(), VANTREL_SOURCE_DATA, 2);
    const auto found = records_in(k.folder.path);
    ASSERT_EQ(found.size(), 1u);
    k.json = found.front();
    k.record = only_record(k.folder.path);
    k.text = record::debrief_text(k.record);
}

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    return lines;
}

// The text with every run of blanks and line ends made one blank: wrapped words read on.
std::string flowed(const std::string& text) {
    std::string out;
    for (const char c : text) {
        const bool blank = c == ' ' || c == '\n' || c == '|';
        if (blank && (out.empty() || out.back() == ' ')) continue;
        out += blank ? ' ' : c;
    }
    return out;
}

} // namespace

TEST(TextDebrief, TerminalSafeKeepsCharactersAndDefusesControls) {
    struct Case {
        std::string in, out;
    };
    const Case cases[] = {
        {"defib 200", "defib 200"},
        {"a\tb", "a b"},
        {"\x1b[2J\x1b]0;title\x07", "?[2J?]0;title?"}, // ESC and BEL, as a terminal would act on
        {"\xc2\x9b"
         "31m",
         "??31m"}, // C1 CSI, encoded: still a control
        {"\x9b"
         "31m",
         "?31m"}, // a raw 8-bit CSI
        {"5 \xc2\xb5g, 20\xe2\x80\x93"
         "30",
         "5 \xc2\xb5g, 20\xe2\x80\x93"
         "30"},                  // micro, dash
        {"\xe2\x80", "??"},      // a sequence cut short
        {"\xc0\xaf", "??"},      // an overlong slash
        {"\xed\xa0\x80", "???"}, // a surrogate
        {std::string("a\0b", 3), "a?b"},
        {"line\nend\r", "line?end?"},
    };
    for (const Case& c : cases) EXPECT_EQ(record::terminal_safe(c.in), c.out) << c.in;
}

TEST(TextDebrief, WrappingKeepsEveryWordWithinTheWidth) {
    const std::string text = "Heat stroke with ventricular fibrillation: DEFIB 360 at once and "
                             "again; an_unbreakable_word_longer_than_the_width_of_the_column "
                             "and \xc2\xb5g counted as one character each.";
    for (const int width : {10, 24, 38, 78}) {
        const auto lines = record::wrapped(text, width);
        std::string joined;
        for (const std::string& l : lines) {
            int chars = 0;
            for (const char c : l) chars += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
            EXPECT_LE(chars, width) << l;
            EXPECT_FALSE(l.empty());
            joined += l;
        }
        std::string words = text;
        std::erase(words, ' ');
        std::erase(joined, ' ');
        EXPECT_EQ(joined, words) << "width " << width;
    }
}

TEST(TextDebrief, EveryLineFitsAndEveryOrderIsThereAsTyped) {
    Kept k;
    keep(k);
    ASSERT_TRUE(k.record.good_management);
    for (const std::string& l : lines_of(k.text)) {
        int chars = 0;
        for (const char c : l) chars += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
        EXPECT_LE(chars, record::kTextColumns) << l;
    }
    const std::string flow = flowed(k.text);
    EXPECT_NE(flow.find("Ended: " + k.record.ended + " -- " + k.record.outcome), std::string::npos)
        << k.text;
    for (const std::string& e : k.record.evaluation)
        EXPECT_NE(flow.find(flowed(e)), std::string::npos) << e;
    // Each order of either side with its mark, and each reply of the user's own.
    int refused = 0;
    for (const record::Order& o : k.record.orders) {
        EXPECT_NE(flow.find((o.carried_out ? "> " : "x ") + o.text), std::string::npos) << o.text;
        refused += !o.carried_out;
        for (const std::string& reply : o.reply)
            EXPECT_NE(flow.find(flowed(reply)), std::string::npos) << reply;
    }
    EXPECT_GE(refused, 1) << "the case's orders should hold one the staff refused";
    for (const record::Order& o : k.record.good_management->orders)
        EXPECT_NE(flow.find(o.text), std::string::npos) << o.text;
    EXPECT_NE(k.text.find("GOOD MANAGEMENT: " + k.record.good_management->ended),
              std::string::npos);
    EXPECT_NE(flow.find("first VF/VT on the monitor"), std::string::npos);
}

TEST(TextDebrief, AHandEditedRecordReachesTheTerminalHarmless) {
    Kept k;
    keep(k);
    k.record.orders.front().text = "defib\x1b]0;owned\x07 200";
    k.record.outcome = "\x1b[2JSurvived";
    k.record.evaluation = {std::string(300, 'w')};
    const std::string text = record::debrief_text(k.record);
    EXPECT_EQ(text.find('\x1b'), std::string::npos);
    EXPECT_EQ(text.find('\x07'), std::string::npos);
    for (const std::string& l : lines_of(text)) EXPECT_LE(l.size(), 80u) << l;
}

TEST(TextDebrief, TheCommandPrintsItAndWritesTheHtmlAgainBesideTheRecord) {
    Kept k;
    keep(k);
    const ProgramRun text = run_program_with("--debrief " + k.json.string());
    EXPECT_EQ(text.status, 0) << text.err;
    EXPECT_EQ(text.out, k.text);
    EXPECT_EQ(text.err, "");

    const fs::path page = record::html_path_beside(k.json.string());
    ASSERT_EQ(page.parent_path(), k.json.parent_path());
    ASSERT_EQ(page.extension(), ".html");
    fs::remove(page);
    const ProgramRun html = run_program_with("--debrief " + k.json.string() + " --html");
    EXPECT_EQ(html.status, 0) << html.err;
    EXPECT_EQ(html.out, "vantrel: debrief written to " + page.string() + "\n");
    EXPECT_EQ(read_file(page), record::debrief_html(k.record));
}

TEST(TextDebrief, ErrorsAreOneLineWithTheirStatus) {
    Kept k;
    keep(k);
    TempFolder other;
    write_file(other.path / "broken.json", "{\"schema\": 1, \"case_file\": ");
    write_file(other.path / "locked.json", read_file(k.json));
    fs::create_directory(other.path / "locked.html"); // the page cannot be renamed over it
    struct Case {
        std::string args;
        int status;
        std::string says;
    };
    const Case cases[] = {
        {"--debrief " + (other.path / "none.json").string(), 2, "cannot read the record"},
        {"--debrief " + (other.path / "broken.json").string(), 2, "broken.json"},
        {"--debrief " + other.path.string(), 2, "cannot read the record"},
        {"--debrief " + (other.path / "locked.json").string() + " --html", 5, "locked.html"},
        {"--html", 2, "--html needs --debrief"},
        {"--debrief " + k.json.string() + " --watch " + k.json.string(), 2, "together"},
        {"--debrief " + k.json.string() + " --replay " + k.json.string(), 2, "--replay"},
    };
    for (const Case& c : cases) {
        const ProgramRun run = run_program_with(c.args);
        EXPECT_EQ(run.status, c.status) << c.args << "\n" << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << c.args << "\n" << run.err;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << c.args << "\n" << run.err;
        EXPECT_EQ(run.out, "") << c.args;
    }
}

TEST(TextDebrief, ADesktopRunEndsWithTheNewestOutcomeAndItsCommand) {
    TempFolder folder;
    record::Switches s;
    s.folder = (folder.path / "my records").string(); // a blank: the command must quote it
    record::begin_run_records(s, true, "terminal");
    play(kKeys, VANTREL_SOURCE_DATA, 2);
    std::ostringstream out, err;
    record::end_run_records(out, err, true);
    const auto lines = lines_of(out.str());
    ASSERT_EQ(lines.size(), 3u) << out.str();
    const record::CaseRecord r = only_record(folder.path / "my records");
    EXPECT_EQ(lines[0].rfind("vantrel: case records in ", 0), 0u);
    EXPECT_EQ(lines[1],
              "vantrel: newest case " + r.case_file + ": " + r.ended + " -- " + r.outcome);
    const std::string prefix = "vantrel: its debrief in the terminal: vantrel ";
    ASSERT_EQ(lines[2].rfind(prefix, 0), 0u) << lines[2];
    // The command as printed, run by a shell, prints the debrief.
    const ProgramRun run = run_program_with(lines[2].substr(prefix.size()));
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, record::debrief_text(r));
}

TEST(TextDebrief, ShellWordsQuoteWhatTheShellWouldRead) {
    EXPECT_EQ(record::shell_word("/home/a/records/x_EASY.A.json"), "/home/a/records/x_EASY.A.json");
    EXPECT_EQ(record::shell_word("/tmp/my records/x.json"), "'/tmp/my records/x.json'");
    EXPECT_EQ(record::shell_word("/tmp/it's/$HOME"), "'/tmp/it'\\''s/$HOME'");
    EXPECT_EQ(record::shell_word(""), "''");
}

// The chart's time axis ends with the case's last minute: a short case is labelled minute by
// minute, a long one every 5 minutes, and the last minute's band ends at the plot's edge.
TEST(DebriefChart, TheTimeAxisEndsWithTheCasesLastMinute) {
    struct Case {
        int last_minute;
        std::vector<int> labels; // the minute labels under the band
    };
    const Case cases[] = {
        {0, {0, 1}},
        {3, {0, 1, 2, 3, 4}},
        {20, {0, 5, 10, 15, 20}},
        {45, {0, 5, 10, 15, 20, 25, 30, 35, 40, 45}},
    };
    for (const Case& c : cases) {
        std::vector<record::Minute> minutes(static_cast<std::size_t>(c.last_minute + 1));
        for (int i = 0; i <= c.last_minute; ++i) minutes[static_cast<std::size_t>(i)].minute = i;
        const std::string svg = record::chart_svg(minutes, {});
        std::vector<int> labels;
        // The minute labels are the texts centred under the band.
        for (std::size_t at = svg.find("text-anchor=\"middle\">"); at != std::string::npos;
             at = svg.find("text-anchor=\"middle\">", at + 1)) {
            const std::size_t from = at + std::string("text-anchor=\"middle\">").size();
            const std::string label = svg.substr(from, svg.find('<', from) - from);
            if (!label.empty() && std::isdigit(static_cast<unsigned char>(label[0])))
                labels.push_back(std::stoi(label));
        }
        EXPECT_EQ(labels, c.labels) << "last minute " << c.last_minute;
        // The last band's right edge is the plot's: x + width = 588.
        const std::size_t band = svg.rfind("<rect x=\"");
        ASSERT_NE(band, std::string::npos);
        const double x = std::stod(svg.substr(band + 9));
        const std::size_t w = svg.find("width=\"", band);
        EXPECT_NEAR(x + std::stod(svg.substr(w + 7)), 588.0, 0.15) << c.last_minute;
    }
}

// The page and the index have a viewport for phones (the sizes on paper and on a phone are
// measured in Chromium by web_chromium.mjs).
TEST(DebriefChart, ThePageAndTheIndexHaveAViewport) {
    Kept k;
    keep(k);
    EXPECT_NE(record::debrief_html(k.record).find("<meta name=\"viewport\""), std::string::npos);
    EXPECT_NE(record::progress_html({}, {}, {}, 0).find("<meta name=\"viewport\""),
              std::string::npos);
}

// A record edited by hand to minutes far apart (the reader takes any up to a billion) is
// written as quickly as the few minutes it holds, on the page and as text.
TEST(TextDebrief, AFarMinuteCostsNoMoreThanTheMinutesThereAre) {
    Kept k;
    keep(k);
    ASSERT_TRUE(k.record.good_management);
    k.record.minutes.back().minute = 999999999;
    k.record.orders.back().minute = 999999999;
    k.record.good_management->minutes.back().minute = 999999998;
    const std::string text = record::debrief_text(k.record);
    const std::string html = record::debrief_html(k.record);
    EXPECT_LT(text.size(), 20000u);
    EXPECT_LT(html.size(), 100000u);
    EXPECT_NE(text.find("999999999"), std::string::npos);
}

// DIFF.A's nurse has trouble with the IV until minute 14, and a drip asks its rate: the text
// shows the IV's start as the minute it came, the rate with its unit, and the nurse's news as
// the minute's own line before its orders.
TEST(TextDebrief, ADelayedStartAndAnAnswerReadAsOnThePage) {
    std::string keys = keys_to_case("DIFF.A") + "iv{RET}{RET}";
    for (int i = 0; i < 15; ++i) keys += "{RET}{RET}";
    keys += "lidocaine drip{RET}2{RET}{RET}{RET}{ESC}{ESC}";
    TempFolder folder;
    play_recorded(keys, folder.str(), VANTREL_SOURCE_DATA, 1);
    const record::CaseRecord r = only_record(folder.path);
    const record::Order* iv = nullptr;
    const record::Order* drip = nullptr;
    for (const record::Order& o : r.orders) {
        if (o.text == "iv") iv = &o;
        if (o.text == "lidocaine drip") drip = &o;
    }
    ASSERT_TRUE(iv && iv->started_at);
    ASSERT_TRUE(drip && !drip->answers.empty() && !drip->answer_units.empty());
    const std::string flow = flowed(record::debrief_text(r));
    EXPECT_NE(flow.find("> iv -> IV line (delayed: started at minute " +
                        std::to_string(*iv->started_at) + ")"),
              std::string::npos)
        << flow;
    EXPECT_NE(flow.find("[" + drip->answers[0] + " " + drip->answer_units[0] + "]"),
              std::string::npos)
        << flow;
    EXPECT_NE(flow.find("- Head Nurse: IV is started!"), std::string::npos) << flow;
}
