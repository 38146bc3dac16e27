// Watching a record: at every minute the page is the one the learner's own run showed; the pace
// follows --speed; space pauses, RETURN plays to the next minute and pauses, ESC stops; --watch
// refuses a record it cannot trust in one line before any screen opens.
#include "base/patient_state.h"
#include "drivers/watch.h"
#include "platform/frontends/headless/headless_frontend.h"
#include "platform/page.h"
#include "record_support.h"

#include <gtest/gtest.h>

using namespace vantrel;
using namespace vantrel::testing;

namespace {

// Into EASY.A, then a shock, a refused order, an IV and a transfer at minute 20.
const std::string kMenus = std::string(kToMainMenu) + "n{RET}";
const std::string kCase = "{RET}defib 200{RET}epinephrine{RET}{RET}iv{RET}{RET}{RET}{RET}{RET}"
                          "{RET}{RET}{RET}{RET}{RET}{RET}{RET}{RET}{RET}{RET}{RET}{RET}{RET}{RET}"
                          "{RET}transfer{RET}{RET}{RET}n{ESC}{ESC}";

struct Watched {
    TempFolder folder;
    record::CaseRecord record;
    std::vector<record::TakenKey> keys;
};

void keep(Watched& w) {
    play_recorded(kMenus + kCase, w.folder.str(), VANTREL_SOURCE_DATA, 2);
    w.record = only_record(w.folder.path);
    ASSERT_TRUE(record::parse_taken_keys(w.record.start_keys, w.keys));
    for (const auto& m : w.record.minutes) ASSERT_TRUE(record::parse_taken_keys(m.keys, w.keys));
}

// A viewer's screen: keys pressed at given times of a clock that only the pauses move, and the
// text of every page as it changed, with its time.
class Viewer : public FrontEnd {
  public:
    double now = 0.0;
    std::vector<std::pair<double, int>> presses; // when, key; in order
    std::vector<std::pair<double, std::string>> pages;
    std::vector<std::pair<double, int>> minutes; // ps.cy at each pause slice
    int waits = 0;

    void present(const Page& p) override {
        std::string text = text_screen(p);
        if (pages.empty() || pages.back().second != text) pages.emplace_back(now, std::move(text));
    }
    int poll_key() override {
        if (presses.empty() || presses.front().first > now) return -1;
        const int key = presses.front().second;
        presses.erase(presses.begin());
        return key;
    }
    int wait_key() override { // the last page stands until this key
        ++waits;
        return kReturn;
    }
    void play(const std::vector<Note>&) override {}
    double seconds_since_midnight() override { return 0.0; }

    record::WatchOptions options(double speed) {
        record::WatchOptions o;
        o.speed = speed;
        o.sleep = [this](double s) {
            now += s;
            minutes.emplace_back(now, ps.cy);
        };
        return o;
    }
};

// The headless screen, keeping the last page it was shown (the program's own is reset after).
struct LastPage : HeadlessFrontEnd {
    explicit LastPage(std::ostream& out) : HeadlessFrontEnd("", &out) {}
    void finish(const Page& p, int status) override {
        last = p;
        HeadlessFrontEnd::finish(p, status);
    }
    Page last;
};

int watch(const Watched& w, Viewer& v, double speed = 1.0) {
    return record::watch_keys(w.record.case_file, w.record.seed, w.keys, v, v.options(speed));
}

// The page shown at time `t`.
const std::string& page_at(const Viewer& v, double t) {
    std::size_t i = 0;
    while (i + 1 < v.pages.size() && v.pages[i + 1].first <= t) ++i;
    return v.pages.at(i).second;
}

int minute_at(const Viewer& v, double t) {
    for (const auto& [when, minute] : v.minutes)
        if (when >= t) return minute;
    return v.minutes.back().second;
}

} // namespace

// Cut after each minute's keys, the watched page is the page the learner's own run showed with
// the same keys typed, pixels included.
TEST(RecordWatch, EveryMinuteShowsWhatTheLearnerSaw) {
    Watched w;
    keep(w);
    ASSERT_GE(w.record.minutes.size(), 20u);
    for (const auto& m : w.record.minutes)
        ASSERT_EQ(m.keys.find("{NOW"), std::string::npos) << "a plain key script is needed here";
    std::string script = w.record.start_keys;
    std::size_t taken = 0;
    {
        std::vector<record::TakenKey> k;
        record::parse_taken_keys(script, k);
        taken = k.size();
    }
    for (std::size_t i = 0; i < w.record.minutes.size(); ++i) {
        script += w.record.minutes[i].keys;
        std::vector<record::TakenKey> k;
        record::parse_taken_keys(w.record.minutes[i].keys, k);
        taken += k.size();
        if (i % 4 != 0 && i + 1 != w.record.minutes.size()) continue;
        const Scenario learner = play(kMenus + script, VANTREL_SOURCE_DATA, 2);
        const Page learner_page = page();
        std::ostringstream out;
        LastPage screen(out);
        record::WatchOptions o;
        o.paced = o.hold_at_end = false;
        const std::vector<record::TakenKey> cut(w.keys.begin(), w.keys.begin() + taken);
        EXPECT_EQ(record::watch_keys(w.record.case_file, w.record.seed, cut, screen, o), 0);
        EXPECT_EQ(out.str(), learner.out) << "after minute " << w.record.minutes[i].minute;
        EXPECT_TRUE(screen.last.pixels == learner_page.pixels) << "after minute " << i;
    }
}

TEST(RecordWatch, ThePaceFollowsTheSpeed) {
    Watched w;
    keep(w);
    Viewer normal, twice;
    EXPECT_EQ(watch(w, normal), 0);
    EXPECT_EQ(watch(w, twice, 2.0), 0);
    const double minutes = static_cast<double>(w.record.minutes.size());
    EXPECT_GE(normal.now, minutes * record::kMinuteSeconds);
    EXPECT_NEAR(twice.now * 2.0, normal.now, 0.01 * normal.now);
    // The record's keys done, the last page stood until the viewer pressed a key.
    EXPECT_EQ(normal.waits, 1);
    EXPECT_EQ(normal.pages.back().second, twice.pages.back().second);
}

TEST(RecordWatch, EscStopsAtOnce) {
    Watched w;
    keep(w);
    Viewer all, stopped;
    watch(w, all);
    stopped.presses = {{10.0, kEscape}};
    EXPECT_EQ(watch(w, stopped), 0);
    EXPECT_LT(stopped.now, 10.1);
    EXPECT_EQ(stopped.waits, 0) << "a stopped watch does not wait for the end";
    EXPECT_LT(stopped.pages.size(), all.pages.size());
}

TEST(RecordWatch, SpacePausesAndGoesOn) {
    Watched w;
    keep(w);
    Viewer all, paused;
    watch(w, all);
    paused.presses = {{5.0, ' '}, {65.0, ' '}};
    EXPECT_EQ(watch(w, paused), 0);
    EXPECT_NEAR(paused.now, all.now + 60.0, 0.1);
    // Nothing moves while paused.
    EXPECT_EQ(page_at(paused, 5.1), page_at(paused, 64.9));
    EXPECT_EQ(minute_at(paused, 5.1), minute_at(paused, 64.9));
    EXPECT_EQ(paused.pages.back().second, all.pages.back().second);
}

TEST(RecordWatch, ReturnPlaysToTheNextMinuteAndPausesThere) {
    Watched w;
    keep(w);
    Viewer v;
    // Minute 2's screen stands from about 2 x 3 s on; RETURN there, and space much later.
    v.presses = {{20.0, kReturn}, {200.0, ' '}};
    EXPECT_EQ(watch(w, v), 0);
    const int at_return = minute_at(v, 20.0);
    EXPECT_EQ(minute_at(v, 199.0), at_return + 1);
    EXPECT_EQ(page_at(v, 100.0), page_at(v, 199.0));
    EXPECT_NE(page_at(v, 20.0), page_at(v, 199.0));
}

TEST(RecordWatch, ARecordItCannotTrustIsRefusedBeforeAnyScreenOpens) {
    Watched w;
    keep(w);
    const fs::path json = records_in(w.folder.path).front();
    TempFolder other;
    std::string text = read_file(json);
    const auto at = text.find("\"seed\":\"");
    ASSERT_NE(at, std::string::npos);
    text.insert(at + 8, "zz");
    write_file(other.path / "seed.json", text);
    struct Case {
        std::string args;
        std::string says;
    };
    const Case cases[] = {
        {"--watch " + (other.path / "none.json").string() + " --terminal", "cannot read"},
        {"--watch " + (other.path / "seed.json").string() + " --terminal", "seed"},
        {"--watch " + json.string() + " --speed 0", "--speed wants"},
        {"--watch " + json.string() + " --speed fast", "--speed wants"},
        {"--watch " + json.string() + " --speed 51", "--speed wants"},
        {"--watch " + json.string() + " --headless --keys x", "--keys"},
        {"--speed 2", "--speed needs --watch"},
        {"--watch " + json.string() + " --seed 3", "--seed"},
        {"--watch " + json.string() + " --record " + other.str(), "--record"},
    };
    for (const Case& c : cases) {
        const ProgramRun run = run_program_with(c.args + " </dev/null");
        EXPECT_EQ(run.status, 2) << c.args << "\n" << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << c.args << run.err;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << c.args << "\n" << run.err;
        EXPECT_EQ(run.out, "") << c.args;
    }
    // Headless, the watch plays without pauses and shows its last page, as a headless run does.
    const ProgramRun run = run_program_with("--watch " + json.string() + " --headless");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("----"), std::string::npos);
}

TEST(RecordWatch, TheHelpNamesTheWatchAndTheTextDebrief) {
    const ProgramRun run = run_program_with("--help");
    EXPECT_EQ(run.status, 0);
    for (const char* option : {"--debrief FILE", "--html", "--watch FILE", "--speed N"})
        EXPECT_NE(run.out.find(std::string("\n  ") + option), std::string::npos) << option;
}

// Keys a record holds past its case's end (edited by hand) would play on in another case: the
// watch ends with the case, on the page the record's own keys end on.
TEST(RecordWatch, KeysPastTheCasesEndAreNotPlayed) {
    Watched w;
    keep(w);
    auto last_page = [&](const std::vector<record::TakenKey>& keys) {
        std::ostringstream out;
        HeadlessFrontEnd screen("", &out);
        record::WatchOptions o;
        o.paced = o.hold_at_end = false;
        EXPECT_EQ(record::watch_keys(w.record.case_file, w.record.seed, keys, screen, o), 0);
        return out.str();
    };
    std::vector<record::TakenKey> more = w.keys;
    ASSERT_TRUE(record::parse_taken_keys("{RET}{RET}{RET}{RET}{RET}{RET}y{RET}{RET}{RET}", more));
    const std::string own = last_page(w.keys);
    EXPECT_NE(own.find("FINAL OUTCOME"), std::string::npos) << own;
    EXPECT_EQ(last_page(more), own);
}
