// Monkey runs: the whole program, headless and in this process, on every shipped case with long
// random key sequences. Whatever is typed, the run ends by itself or when the keys run out, never
// through the error trap, and every screen keeps to the page. VANTREL_MONKEY_LONG=1 plays many
// more seeds and keys.
#include "support/page_checks.h"
#include "support/scenario.h"

#include "base/patient_state.h"
#include "base/room.h"
#include "flow/catalogue.h"
#include "orders/current_vocabulary.h"
#include "orders/vocabulary.h"
#include "platform/page.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <random>
#include <string>

using namespace vantrel;
using vantrel::testing::keys_to_case;
using vantrel::testing::kToMainMenu;
using vantrel::testing::play;
using vantrel::testing::Scenario;
using vantrel::testing::tail;

namespace {

bool long_mode() {
    const char* v = std::getenv("VANTREL_MONKEY_LONG");
    return v != nullptr && *v != '\0' && *v != '0';
}

struct Budget {
    int seeds;
    int keys; // random keys (words and numbers count as one) per run
};

Budget budget() {
    return long_mode() ? Budget{40, 20000} : Budget{3, 1000};
}

// Keys a careless user might type: order words and numbers most often, so that the handlers and
// their questions are reached, mixed with stray characters, RETURN, ESC, editing keys and
// typed-ahead keys.
class Monkey {
  public:
    // In the current room the monkey also types that room's words and orders; in the classic
    // room its keys are exactly those it always typed.
    explicit Monkey(unsigned seed, bool current_room = false)
        : rng_(seed), current_room_(current_room) {}

    std::string keys(int n) {
        std::string script;
        for (int i = 0; i < n; ++i) {
            script += key();
            if (i % 5 == 4) script += "{SHOW}";
        }
        return script;
    }

  private:
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

    std::string word() {
        const auto& v = current_room_ && pick(3) == 0 ? current_vocabulary() : vocabulary();
        std::string w(v[static_cast<std::size_t>(pick(static_cast<int>(v.size()) - 1))].word);
        for (char& c : w)
            if (pick(2) == 0 && c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        return w + " ";
    }

    std::string number() {
        std::string n;
        const int digits = 1 + pick(pick(4) == 0 ? 9 : 4);
        for (int i = 0; i < digits; ++i) n += static_cast<char>('0' + pick(10));
        if (pick(4) == 0) n.insert(static_cast<std::size_t>(pick(digits + 1)), ".");
        return n + (pick(2) == 0 ? " " : "");
    }

    std::string printable() {
        const char c = static_cast<char>(32 + pick(95));
        return c == '{' ? "{{" : std::string(1, c);
    }

    // Orders a user would type, so that runs reach the handlers, their questions, long
    // observations and the case end.
    std::string order() {
        if (current_room_ && pick(2) == 0) return current_order();
        static constexpr const char* kOrders[] = {"start iv",
                                                  "intubate",
                                                  "defibrillate 200 joules",
                                                  "shock",
                                                  "cardiovert 50",
                                                  "lidocaine 100 mg iv",
                                                  "lidocaine drip",
                                                  "epinephrine 1 mg",
                                                  "epi 1 mg et",
                                                  "atropine 1 mg",
                                                  "bicarbonate 1 amp",
                                                  "calcium 10 cc",
                                                  "dextrose 50 cc",
                                                  "narcan 2 mg",
                                                  "dopamine drip",
                                                  "dobutamine infusion",
                                                  "isuprel drip",
                                                  "kcl 40 meq",
                                                  "saline open",
                                                  "saline 500 cc",
                                                  "glucose/insulin",
                                                  "insulin 10 units",
                                                  "bretylium 5 mg per kg",
                                                  "verapamil 5 mg",
                                                  "digoxin 0.5 mg",
                                                  "propranolol 1 mg",
                                                  "diazoxide 300 mg",
                                                  "morphine 4 mg",
                                                  "warming",
                                                  "cooling",
                                                  "mast",
                                                  "ng tube",
                                                  "hyperventilate",
                                                  "pacemaker",
                                                  "subclavian",
                                                  "thump",
                                                  "cpr",
                                                  "oxygen",
                                                  "blood gases",
                                                  "chemistry",
                                                  "dextrostix",
                                                  "temperature",
                                                  "history",
                                                  "help",
                                                  "observe 5 min",
                                                  "observe 45 minutes",
                                                  "transfer",
                                                  "quit",
                                                  "debug",
                                                  "dc dopamine",
                                                  "stop lidocaine",
                                                  "increase dopamine",
                                                  "second iv",
                                                  "lasix 40 mg",
                                                  "pediatric shock"};
        return std::string(kOrders[pick(static_cast<int>(std::size(kOrders)))]) + "{RET}";
    }

    // Orders of today's stock, with their refusals and questions.
    std::string current_order() {
        static constexpr const char* kOrders[] = {"io",
                                                  "stop io",
                                                  "amiodarone 300 mg",
                                                  "amiodarone 150 mg io",
                                                  "lidocaine 100 mg",
                                                  "magnesium 2 g",
                                                  "midazolam 2 mg",
                                                  "etomidate 10 mg",
                                                  "norepinephrine",
                                                  "levophed drip",
                                                  "stop norepinephrine",
                                                  "blood 500 cc",
                                                  "prbc 2 units",
                                                  "saline 1000 cc",
                                                  "calcium chloride 10 cc",
                                                  "calcium gluconate 30 cc",
                                                  "pediatric dextrose 50 cc",
                                                  "adult dextrose 1 amp",
                                                  "naloxone 2 mg intranasal",
                                                  "narcan 0.4 mg im",
                                                  "epi 1 mg io",
                                                  "epi 10 mcg",
                                                  "atropine 1 mg",
                                                  "insulin 10 units",
                                                  "bicarb 50 meq",
                                                  "sync 100",
                                                  "sync",
                                                  "cardiovert 100",
                                                  "synchronized cardioversion 200",
                                                  "defib 360",
                                                  "shock 120",
                                                  "pace 70",
                                                  "pace",
                                                  "pace 80 ma",
                                                  "stop pacing",
                                                  "pacer 250",
                                                  "bretylium",
                                                  "isoproterenol",
                                                  "mast",
                                                  "thump",
                                                  "diazoxide 300 mg",
                                                  "blood gas"};
        return std::string(kOrders[pick(static_cast<int>(std::size(kOrders)))]) + "{RET}";
    }

    std::string noise() {
        const int r = pick(100);
        if (r < 45) return word();
        if (r < 65) return number();
        if (r < 80) return printable();
        if (r < 90) return pick(2) == 0 ? "{BS}" : "{DEL}";
        return std::string(1, static_cast<char>(1 + pick(26))); // control keys
    }

    std::string key() {
        const int r = pick(1000);
        if (r < 250) return "{RET}";
        if (r < 500) return order();
        if (r < 800) {
            std::string line;
            for (int n = 1 + pick(4); n > 0; --n) line += noise();
            return line + "{RET}";
        }
        if (r < 930) return std::string(1, "YNynSCRscABP0123456789."[pick(23)]);
        if (r < 985) return "{NOW}" + (pick(3) == 0 ? std::string("{RET}") : printable());
        if (r < 993) return "{ESC}";
        return noise();
    }

    std::mt19937 rng_;
    bool current_room_;
};

// A whole run with the time it took.
struct Outcome {
    Scenario run;
    double seconds = 0;
};

Outcome timed_play(const std::string& keys, unsigned long long seed) {
    const auto start = std::chrono::steady_clock::now();
    Outcome o;
    o.run = play(keys, VANTREL_SOURCE_DATA, seed);
    o.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return o;
}

// What must hold after any run: a normal way out, a sound page, sound screens, a bounded time.
void expect_sound_run(const Outcome& o) {
    const Scenario& s = o.run;
    EXPECT_TRUE(s.status == 0 || s.status == 3) << "exit status " << s.status << "\n"
                                                << tail(s.out, 2100);
    EXPECT_EQ(vantrel::testing::page_fault(page()), "");
    for (const std::string& fault : vantrel::testing::screen_faults(s.out)) ADD_FAILURE() << fault;
    for (const std::string& fault : vantrel::testing::message_area_faults(s.out))
        ADD_FAILURE() << fault;
    EXPECT_LE(ps.cy, 46);
    // A run of a few thousand keys that takes this long is caught in a loop.
    EXPECT_LT(o.seconds, 120.0);
}

class MonkeyOnCase : public ::testing::TestWithParam<std::string_view> {};

TEST_P(MonkeyOnCase, RandomKeysNeverBreakTheRun) {
    const std::string to_case = keys_to_case(GetParam());
    ASSERT_FALSE(to_case.empty());
    const Budget b = budget();
    for (int s = 0; s < b.seeds; ++s) {
        const unsigned seed = static_cast<unsigned>(s * 7919 + GetParam()[5] * 31 + GetParam()[0]);
        SCOPED_TRACE("seed " + std::to_string(seed));
        const Outcome o = timed_play(to_case + "{SHOW}" + Monkey(seed).keys(b.keys), seed);
        // The first screen is the first minute of the chosen case, so the monkey plays that case.
        ASSERT_NE(o.run.out.find("Elapsed time: 0 min."), std::string::npos)
            << o.run.out.substr(0, 2100);
        expect_sound_run(o);
    }
}

std::string case_name(const ::testing::TestParamInfo<std::string_view>& info) {
    std::string name(info.param);
    name[4] = '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(ShippedCases, MonkeyOnCase, ::testing::ValuesIn(all_case_files()),
                         case_name);

// The same in the current room, with its words and orders among the keys.
class CurrentRoomMonkeyOnCase : public ::testing::TestWithParam<std::string_view> {};

TEST_P(CurrentRoomMonkeyOnCase, RandomKeysNeverBreakTheRun) {
    const std::string to_case = keys_to_case(GetParam());
    ASSERT_FALSE(to_case.empty());
    const Budget b = budget();
    struct InCurrentRoom {
        InCurrentRoom() { set_room(Room::current); }
        ~InCurrentRoom() { set_room(Room::classic); }
    } room;
    for (int s = 0; s < b.seeds; ++s) {
        const unsigned seed = static_cast<unsigned>(s * 7919 + GetParam()[5] * 37 + GetParam()[0]);
        SCOPED_TRACE("seed " + std::to_string(seed));
        const Outcome o = timed_play(to_case + "{SHOW}" + Monkey(seed, true).keys(b.keys), seed);
        EXPECT_TRUE(in_current_room()) << "the run must play in the current room";
        ASSERT_NE(o.run.out.find("Elapsed time: 0 min."), std::string::npos)
            << o.run.out.substr(0, 2100);
        expect_sound_run(o);
    }
}

INSTANTIATE_TEST_SUITE_P(ShippedCases, CurrentRoomMonkeyOnCase,
                         ::testing::ValuesIn(all_case_files()), case_name);

// From the title page on, with no help at all: the main menu's every choice, the viewer, the
// escape menu and cases picked at random or in turn.
TEST(Monkey, RandomKeysFromTheTitlePage) {
    const Budget b = budget();
    for (int s = 0; s < 4 * b.seeds; ++s) {
        const unsigned seed = static_cast<unsigned>(1000 + s);
        SCOPED_TRACE("seed " + std::to_string(seed));
        // Mostly main-menu letters at first, so that the run leaves the menus early.
        std::string keys = kToMainMenu;
        keys += "REPDSNIA"[s % 8];
        expect_sound_run(timed_play(keys + Monkey(seed).keys(b.keys), seed));
    }
}

// The same keys and seed give the same run, byte for byte, however many runs came before in
// this process: nothing of an earlier run leaks into the next.
TEST(Monkey, ARunRepeatsExactlyInTheSameProcess) {
    const std::string keys = keys_to_case("DIFF.M") + "{SHOW}" + Monkey(77).keys(400);
    const Scenario first = play(keys, VANTREL_SOURCE_DATA, 5);
    play(keys_to_case("PEDI.B") + "{SHOW}" + Monkey(78).keys(400), VANTREL_SOURCE_DATA, 6);
    const Scenario again = play(keys, VANTREL_SOURCE_DATA, 5);
    EXPECT_EQ(first.status, again.status);
    EXPECT_TRUE(first.out == again.out) << "the repeated run differs";
}

} // namespace
