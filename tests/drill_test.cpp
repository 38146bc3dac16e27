// The rhythm drill: the answer key of every strip as the monitor draws it, every rhythm and
// variant coming up, the spaced schedule from a table of answers, and rounds played headless
// and kept in the records folder.
#include "base/patient_state.h"
#include "drill/drill_flow.h"
#include "drill/round_record.h"
#include "drill/schedule.h"
#include "drill/strips.h"
#include "flow/headless_run.h"
#include "platform/console.h"
#include "record_support.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

using namespace vantrel;
using namespace vantrel::drill;
using namespace vantrel::testing;

namespace {

struct DrillRun {
    int status = -1;
    std::string out, err;
};

DrillRun play_drill(const std::string& keys, const std::string& folder,
                    unsigned long long seed = 1) {
    RunOptions o;
    o.keys = keys;
    o.seed = seed;
    o.data_dir = VANTREL_SOURCE_DATA;
    DrillSettings settings;
    settings.folder = folder;
    settings.front_end = "headless";
    std::ostringstream out, err;
    o.program = [&] { return run_drill(settings, err); };
    DrillRun r;
    r.status = run_headless(o, out);
    r.out = out.str();
    r.err = err.str();
    return r;
}

std::string repeated(const std::string& keys, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += keys;
    return out;
}

std::vector<Round> rounds_in(const fs::path& folder) {
    std::vector<Round> rounds;
    for (const std::string& name : files_in(folder))
        if (name.rfind("round-", 0) == 0)
            if (auto r = round_from_json(read_file(folder / name))) rounds.push_back(*r);
    return rounds;
}

} // namespace

// What each strip must show: the rhythm, the P, QRS, ST and T kinds the trace draws, and the rate
// the monitor measures on it.
TEST(DrillStrips, TheAnswerKey) {
    using namespace rhythm;
    struct Key {
        const char* kind;
        std::size_t variant;
        int ry, p, qrs, st, t; // 0: not looked at (no such part in the rhythm)
        int rate_low, rate_high;
    };
    constexpr Key keys[] = {
        {"vf-coarse", 0, v_fib, 0, 0, 0, 0, 0, 0},
        {"vf-coarse", 1, v_fib, 0, 0, 0, 0, 0, 0},
        {"vf-fine", 0, v_fib, 0, 0, 0, 0, 0, 0},
        {"vt", 0, v_tach, 0, 0, 0, 0, 150, 250},
        {"asystole", 0, asystole, 0, 0, 0, 0, 0, 0},
        {"agonal", 0, agonal, 0, 0, 0, 0, 0, 0},
        {"af", 0, atrial_fib, 0, 1, 1, 1, 60, 100},
        {"af", 1, atrial_fib, 0, 1, 1, 1, 101, 150},
        {"sinus", 0, sinus, 1, 1, 1, 1, 60, 100},
        {"sinus", 1, sinus, 1, 1, 1, 1, 60, 100},
        {"sinus", 2, sinus, 2, 1, 1, 1, 60, 100},
        {"sinus-slow", 0, sinus, 1, 1, 1, 0, 30, 59},
        {"sinus-slow", 1, sinus, 1, 1, 1, 0, 30, 59},
        {"sinus-fast", 0, sinus, 1, 1, 1, 2, 101, 180},
        {"sinus-fast", 1, sinus, 1, 1, 1, 2, 101, 180},
        {"first-degree", 0, sinus, 1, 1, 1, 1, 60, 100},
        {"first-degree", 1, sinus, 1, 5, 1, 1, 55, 100},
        {"block-2-1", 0, block_2_to_1, 1, 1, 1, 1, 15, 40},
        {"block-2-1", 1, block_2_to_1, 1, 5, 1, 1, 15, 40},
        {"complete-block", 0, complete_block, 1, 4, 1, 1, 15, 25},
        {"peaked-t", 0, sinus, 1, 1, 1, 4, 55, 100},
        {"wide-peaked", 0, sinus, 1, 5, 1, 4, 55, 100},
        {"low-t", 0, sinus, 1, 1, 1, 3, 55, 100},
        {"u-waves", 0, sinus, 1, 1, 1, 5, 55, 100},
        {"short-qt", 0, sinus, 1, 1, 1, 2, 55, 100},
        {"long-qt", 0, sinus, 1, 1, 1, 6, 50, 100},
        {"st-elevation", 0, sinus, 1, 1, 3, 1, 55, 100},
        {"st-elevation", 1, sinus, 1, 2, 3, 1, 55, 100},
        {"q-waves", 0, sinus, 1, 3, 3, 1, 55, 100},
        {"cold", 0, sinus, 1, 5, 2, 3, 15, 45},
    };
    std::set<std::pair<std::string, std::size_t>> keyed;
    for (const Key& k : keys) {
        SCOPED_TRACE(std::string(k.kind) + " variant " + std::to_string(k.variant));
        const StripKind* kind = find_kind(k.kind);
        ASSERT_NE(kind, nullptr);
        ASSERT_LT(k.variant, kind->variants.size());
        keyed.insert({k.kind, k.variant});
        set_screen_mode(2);
        const int rate = draw_strip(*kind, k.variant);
        EXPECT_EQ(ps.ry, k.ry);
        if (k.p) {
            EXPECT_EQ(ps.p_wave_shape, k.p);
        }
        if (k.qrs) {
            EXPECT_EQ(ps.qrs, k.qrs);
        }
        if (k.st) {
            EXPECT_EQ(ps.st, k.st);
        }
        if (k.t) {
            EXPECT_EQ(ps.t, k.t);
        }
        EXPECT_GE(rate, k.rate_low);
        EXPECT_LE(rate, k.rate_high);
        // The strip is drawn inside the monitor's box, as a case's monitor is.
        int lit = 0;
        for (int y = 12; y < 99; ++y)
            for (int x = 12; x < 628; ++x) lit += pixel_at(page(), x, y) ? 1 : 0;
        EXPECT_GT(lit, 100);
    }
    // Every variant of every kind is in the key.
    for (const StripKind& kind : strip_kinds())
        for (std::size_t v = 0; v < kind.variants.size(); ++v)
            EXPECT_TRUE(keyed.count({std::string(kind.id), v})) << kind.id << " " << v;
}

TEST(DrillStrips, EveryRhythmAndWaveTheMonitorDrawsIsAmongThem) {
    std::set<int> rhythms, p, qrs, st, t;
    for (const StripKind& kind : strip_kinds())
        for (std::size_t v = 0; v < kind.variants.size(); ++v) {
            draw_strip(kind, v);
            rhythms.insert(ps.ry);
            if (ps.ry >= rhythm::atrial_fib) { // the organised rhythms draw the parts
                if (ps.ry != rhythm::atrial_fib) p.insert(ps.p_wave_shape);
                qrs.insert(ps.qrs);
                st.insert(ps.st);
                t.insert(ps.t);
            }
        }
    EXPECT_EQ(rhythms, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(p, (std::set<int>{1, 2}));
    EXPECT_EQ(qrs, (std::set<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(st, (std::set<int>{1, 2, 3}));
    EXPECT_EQ(t, (std::set<int>{1, 2, 3, 4, 5, 6}));
}

// The texts fit the page: a choice on one line, the tell with its note and a three-digit rate in
// the six rows under the answer, the summary's name in its column; ids are unique and each
// family has enough look-alikes for a full list of choices.
TEST(DrillStrips, TheTextsFitThePage) {
    std::set<std::string_view> ids;
    std::map<Family, int> family_size;
    for (const StripKind& kind : strip_kinds()) {
        EXPECT_TRUE(ids.insert(kind.id).second) << kind.id;
        ++family_size[kind.family];
        EXPECT_LE(kind.name.size(), 70u) << kind.id;
        EXPECT_LE(kind.brief.size(), 24u) << kind.id;
        for (std::size_t v = 0; v < kind.variants.size(); ++v) {
            const auto lines = tell_lines(kind, static_cast<int>(v), 222, 76);
            EXPECT_LE(lines.size(), 6u) << kind.id << " " << v;
            for (const auto& line : lines) EXPECT_LE(line.size(), 76u) << line;
        }
    }
    for (const auto& [family, size] : family_size) EXPECT_GE(size, kChoices);
}

TEST(DrillSchedule, BoxesAndDueDaysFromATableOfAnswers) {
    const int d = day_number(2026, 12, 1);
    struct Step {
        int day;
        bool right;
        int box, due; // after the answer; due as days after `d`
    };
    constexpr Step steps[] = {
        {0, true, 1, 1},    {1, true, 2, 4},   {4, true, 3, 11},
        {11, true, 4, 32},  {32, true, 4, 53}, // the last box holds
        {53, false, 0, 53},                    // missed: back to the start, due at once
        {53, true, 1, 54},
    };
    Schedule s;
    int seen = 0;
    for (const Step& st : steps) {
        note_answer(s, "vf-fine", st.right, d + st.day);
        const KindProgress* p = progress_of(s, "vf-fine");
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->box, st.box) << "day " << st.day;
        EXPECT_EQ(p->due_day, d + st.due) << "day " << st.day;
        EXPECT_EQ(p->seen, ++seen);
    }
    EXPECT_EQ(progress_of(s, "vf-fine")->missed, 1);
    EXPECT_EQ(date_text(d), "2026-12-01");
    int back = 0;
    EXPECT_TRUE(parse_date("2026-12-01", back));
    EXPECT_EQ(back, d);
    for (const char* bad : {"2026-02-30", "2026-13-01", "26-12-01", "2026-12-1x", "", "1969-12-31"})
        EXPECT_FALSE(parse_date(bad, back)) << bad;
}

int first_of(int) {
    return 0; // no shuffling: the plan's order is its priority
}

TEST(DrillSchedule, ARoundTakesTheDueFirstThenTheNeverShownThenTheSoonestDue) {
    const int today = day_number(2026, 12, 25);
    Schedule s;
    // Every kind shown and not due for a while, but for a few.
    for (const StripKind& k : strip_kinds()) s.kinds.push_back({std::string(k.id), 3, today + 5});
    auto at = [&](const char* id) -> KindProgress& {
        for (KindProgress& k : s.kinds)
            if (k.id == id) return k;
        return s.kinds.front();
    };
    at("vt") = {"vt", 2, today - 2};         // due, box 2
    at("asystole") = {"asystole", 0, today}; // missed: due, box 0
    at("cold") = {"cold", 4, today + 1};     // due tomorrow: soonest of the rest
    std::erase_if(s.kinds, [](const KindProgress& k) { return k.id == "u-waves"; }); // never shown
    const std::vector<std::string> plan = plan_round(s, today, 4, first_of);
    ASSERT_EQ(plan.size(), 4u);
    const std::set<std::string> got(plan.begin(), plan.end());
    EXPECT_EQ(got, (std::set<std::string>{"asystole", "vt", "u-waves", "cold"}));
    // A full round holds every kind once but the one due last.
    const std::vector<std::string> full = plan_round(s, today, kStripsPerRound, first_of);
    EXPECT_EQ(std::set<std::string>(full.begin(), full.end()).size(), full.size());
    EXPECT_EQ(full.size(), static_cast<std::size_t>(kStripsPerRound));
}

TEST(DrillRound, AHeadlessRoundIsShownAnsweredAndKept) {
    TempFolder dir;
    const DrillRun run = play_drill(repeated("1{RET}", kStripsPerRound) + "{SHOW}{ESC}", dir.str());
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_NE(run.out.find("RHYTHM DRILL: the round's results"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("of 20 named right"), std::string::npos);
    const auto rounds = rounds_in(dir.path);
    ASSERT_EQ(rounds.size(), 1u);
    const Round& r = rounds.front();
    EXPECT_TRUE(r.finished);
    EXPECT_EQ(r.front_end, "headless");
    ASSERT_EQ(r.answers.size(), static_cast<std::size_t>(kStripsPerRound));
    for (std::size_t i = 0; i < r.answers.size(); ++i) {
        const Answer& a = r.answers[i];
        ASSERT_EQ(a.choices.size(), static_cast<std::size_t>(kChoices));
        EXPECT_EQ(a.chosen, a.choices.front()); // key 1
        EXPECT_EQ(a.right, a.chosen == a.kind);
        EXPECT_NE(std::find(a.choices.begin(), a.choices.end(), a.kind), a.choices.end());
        for (const std::string& c : a.choices)
            EXPECT_EQ(find_kind(c)->family, find_kind(a.kind)->family);
        // A strip missed comes back four strips later.
        if (!a.right && i + 4 < r.answers.size()) {
            EXPECT_EQ(r.answers[i + 4].kind, a.kind);
        }
    }
    // The schedule kept equals the one rebuilt from the rounds; lost or damaged, it is rebuilt.
    const std::string kept = read_file(dir.path / "schedule.json");
    EXPECT_EQ(schedule_to_json(rebuild_schedule(dir.str())), kept);
    for (const std::string& damage : {std::string(), std::string("{\"schema\":1,\"kinds\":[7]}")}) {
        if (damage.empty())
            fs::remove(dir.path / "schedule.json");
        else
            write_file(dir.path / "schedule.json", damage);
        EXPECT_EQ(schedule_to_json(load_schedule(dir.str())), kept);
    }
}

// Keys that answer nothing are passed over: the same round as with the answers alone.
TEST(DrillRound, KeysThatAnswerNothingChangeNothing) {
    TempFolder a, b;
    const std::string plain = repeated("2{RET}", 5) + "{ESC}{ESC}";
    const std::string noisy = repeated("9x{BS}0{DEL}2 {RET}", 5) + "{ESC}{ESC}";
    const DrillRun one = play_drill(plain, a.str()), two = play_drill(noisy, b.str());
    EXPECT_EQ(one.status, 0);
    EXPECT_EQ(two.status, 0);
    EXPECT_EQ(one.out, two.out);
    auto ra = rounds_in(a.path), rb = rounds_in(b.path);
    ASSERT_EQ(ra.size(), 1u);
    ASSERT_EQ(rb.size(), 1u);
    EXPECT_FALSE(ra.front().finished); // left after five strips
    ra.front().started = rb.front().started;
    EXPECT_EQ(round_to_json(ra.front()), round_to_json(rb.front()));
}

// A learner who answers at random: missed strips crowd the rounds, and still every kind and each
// of its variants comes up (the variants in turn as a kind comes back).
TEST(DrillRound, EveryKindAndVariantComesUpOverRounds) {
    TempFolder dir;
    const std::string round = repeated("3{RET}", kStripsPerRound) + "r";
    const DrillRun run = play_drill(repeated(round, 30) + "{ESC}{ESC}", dir.str(), 7);
    EXPECT_EQ(run.status, 0);
    std::set<std::pair<std::string, int>> seen;
    const auto rounds = rounds_in(dir.path);
    ASSERT_EQ(rounds.size(), 30u);
    for (const Round& r : rounds)
        for (const Answer& a : r.answers) seen.insert({a.kind, a.variant});
    for (const StripKind& kind : strip_kinds())
        for (std::size_t v = 0; v < kind.variants.size(); ++v)
            EXPECT_TRUE(seen.count({std::string(kind.id), static_cast<int>(v)}))
                << kind.id << " variant " << v;
}

TEST(DrillRound, ARoundRecordReadsBackAndAMalformedOneIsRefused) {
    Round r;
    r.started = "2026-12-25 17:50:04";
    r.day = day_number(2026, 12, 25);
    r.front_end = "terminal";
    r.finished = true;
    r.seconds = 61.5;
    r.answers.push_back({"vt", 0, 222, {"vt", "asystole", "vf-fine", "agonal"}, "vt", true, 2.5});
    const std::string text = round_to_json(r);
    const auto back = round_from_json(text);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(round_to_json(*back), text);
    auto replaced = [&](const std::string& from, const std::string& to) {
        std::string t = text;
        t.replace(t.find(from), from.size(), to);
        return t;
    };
    for (const std::string& bad :
         {text.substr(0, text.size() / 2), replaced("\"schema\":1", "\"schema\":2"),
          replaced("\"day\":\"2026-12-25\"", "\"day\":\"2026-12-32\""),
          replaced("\"right\":true", "\"right\":1"), replaced("\"rate\":222", "\"rate\":2.5"),
          replaced("\"choices\":[", "\"choices\":[7,"), std::string("[]")})
        EXPECT_FALSE(round_from_json(bad).has_value()) << bad;
}

TEST(DrillRound, TheProgramRunsItAndKeepsItWithTheRecords) {
    TempFolder dir;
    const ProgramRun run = run_program_with("--headless --drill --seed 3 --record " + dir.str() +
                                            " --keys '" + repeated("4{RET}", 20) + "{ESC}'");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("named right in"), std::string::npos);
    EXPECT_EQ(rounds_in(dir.path / "drill").size(), 1u);
    // The progress page, the folder's index, lists the round.
    const std::string page = read_file(dir.path / "index.html");
    EXPECT_NE(page.find("Rhythm drill"), std::string::npos) << page;
    EXPECT_NE(page.find(" of 20 ("), std::string::npos) << page;
    // Keys running out in a round: status 3, the strips answered kept.
    TempFolder cut;
    const ProgramRun short_run =
        run_program_with("--headless --drill --record " + cut.str() + " --keys '1{RET}1{RET}'");
    EXPECT_EQ(short_run.status, 3);
    const auto kept = rounds_in(cut.path / "drill");
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept.front().answers.size(), 2u);
    EXPECT_FALSE(kept.front().finished);
    // Headless without --record keeps nothing; --drill with --rewind is refused.
    EXPECT_EQ(run_program_with("--headless --drill --keys '{ESC}{ESC}'").status, 0);
    const ProgramRun both = run_program_with("--headless --drill --rewind x --minute 1");
    EXPECT_EQ(both.status, 2);
    EXPECT_NE(both.err.find("--drill"), std::string::npos) << both.err;
}
