// The current room's orders typed at the prompt of the fixture patient (an adult in sinus rhythm
// with an IV running), through the whole minute loop: each order answers, takes its minute or
// none, and the prompt comes back.
#include "base/room.h"
#include "support/scenario.h"

#include <gtest/gtest.h>

#include <string>

using namespace vantrel;
using namespace vantrel::testing;

namespace {

const std::string kBasic = VANTREL_TEST_FIXTURES "/basic";

// The room is chosen for the run; the tests leave it classic behind them.
struct InCurrentRoom {
    InCurrentRoom() { set_room(Room::current); }
    ~InCurrentRoom() { set_room(Room::classic); }
};

Scenario order(const std::string& keys) {
    return play(kToFirstMinute + keys, kBasic);
}

std::string message(const Scenario& s, int row) {
    const std::string r = s.row(row);
    return r.size() > 21 ? r.substr(21) : "";
}

bool in_minute(const Scenario& s, int minute) {
    return s.row(22).find("Elapsed time: " + std::to_string(minute) + " min.") != std::string::npos;
}

bool at_prompt(const Scenario& s) {
    return message(s, 18).rfind("ORDERS:", 0) == 0;
}

} // namespace

TEST(CurrentOrders, AnswerAndTakeTheirMinute) {
    InCurrentRoom room;
    const struct {
        const char* typed;
        const char* answers = "";  // keys after the order line
        const char* row = nullptr; // a message row once the order has answered
        int row_number = 0;
        int minutes;    // minutes passed once the order is done
        bool continues; // the order ends with the continue prompt
    } cases[] = {
        {.typed = "io",
         .row = "Head Nurse: IO needle in and flushed.",
         .row_number = 16,
         .minutes = 1,
         .continues = true},
        {.typed = "amiodarone 150 mg", .minutes = 1, .continues = false},
        {.typed = "pace 70",
         .row = "Med Nurse: Pads on.  Pacing at 70 a minute,",
         .row_number = 15,
         .minutes = 1,
         .continues = true},
        {.typed = "pace",
         .answers = "80{RET}",
         .row = "Med Nurse: Pads on.  Pacing at 80 a minute,",
         .row_number = 15,
         .minutes = 1,
         .continues = true},
        {.typed = "stop pacing",
         .row = "Med Nurse: We aren't pacing.",
         .row_number = 16,
         .minutes = 0,
         .continues = true},
        {.typed = "bretylium 500 mg",
         .row = "Head Nurse: Bretylium is no longer used.",
         .row_number = 15,
         .minutes = 0,
         .continues = true},
        {.typed = "calcium 10 cc",
         .row = "Med Nurse: Calcium chloride or gluconate?",
         .row_number = 15,
         .minutes = 0,
         .continues = true},
        {.typed = "blood 500 cc",
         .row = "Med Nurse: Giving 500 cc of O negative blood.",
         .row_number = 16,
         .minutes = 1,
         .continues = true},
        {.typed = "naloxone 0.4 mg po",
         .row = "Head Nurse: Use a different route.",
         .row_number = 16,
         .minutes = 0,
         .continues = true},
        {.typed = "sync", .answers = "100{RET}", .minutes = 1, .continues = false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        auto s = order(std::string(c.typed) + "{RET}" + c.answers);
        if (c.row != nullptr) {
            EXPECT_EQ(message(s, c.row_number), c.row);
        }
        if (c.continues) s = order(std::string(c.typed) + "{RET}" + c.answers + "{RET}");
        EXPECT_TRUE(at_prompt(s)) << s.last();
        EXPECT_TRUE(in_minute(s, c.minutes)) << s.last();
    }
}

TEST(CurrentOrders, ASequenceRunsMinuteAfterMinute) {
    InCurrentRoom room;
    const auto s =
        order("io{RET}{RET}midazolam 2 mg{RET}sync 100{RET}defib 200{RET}"
              "pace 70{RET}{RET}pace 60 ma{RET}{RET}stop pacing{RET}{RET}"
              "epi 1 mg{RET}Y{RET}dextrose 25 g{RET}magnesium 2 g{RET}norepinephrine{RET}"
              "8{RET}saline 500 cc{RET}{RET}");
    EXPECT_TRUE(at_prompt(s)) << s.last();
}

TEST(CurrentOrders, TheClassicRoomAnswersTheNewWordsAsAlways) {
    set_room(Room::classic);
    for (const char* typed : {"pace 70", "io", "sync 100", "blood 500 cc"}) {
        SCOPED_TRACE(typed);
        const auto s = order(std::string(typed) + "{RET}");
        EXPECT_EQ(message(s, 16), "Head Nurse: What?");
    }
    const auto s = order("bretylium 500 mg{RET}");
    EXPECT_NE(message(s, 16), "Head Nurse: Bretylium is no longer used.");
}
