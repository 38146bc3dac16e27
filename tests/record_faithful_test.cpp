// The record says what the user typed and saw: replies after a debug screen, orders carried out
// without taking a minute, a delayed IV, the unit of an infusion's answer, a line the staff did
// not understand; and keeping a record changes nothing of the play, comparison run included.
#include "record/debrief.h"
#include "record/metrics.h"
#include "record_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace vantrel;
using namespace vantrel::testing;

namespace {

// Enough RETURNs to answer every continue prompt of the orders before, then leave.
const std::string kLeave = "{RET}{RET}{RET}{RET}{ESC}{ESC}";

record::CaseRecord recorded(const std::string& keys, unsigned long long seed) {
    TempFolder folder;
    play_recorded(keys, folder.str(), VANTREL_SOURCE_DATA, seed);
    return only_record(folder.path);
}

std::vector<const record::Order*> orders_typed(const record::CaseRecord& r,
                                               const std::string& text) {
    std::vector<const record::Order*> found;
    for (const auto& o : r.orders)
        if (o.text == text) found.push_back(&o);
    return found;
}

const record::Order& the_order(const record::CaseRecord& r, const std::string& text) {
    static const record::Order none;
    const auto found = orders_typed(r, text);
    EXPECT_EQ(found.size(), 1u) << text;
    return found.empty() ? none : *found.front();
}

struct DebugCase {
    const char* file;
    unsigned long long seed;
    const char* order; // typed twice in the minute
};

} // namespace

// The debug screen keeps the order area of the monitor: the orders after it are answered there,
// and their replies are the same as without it.
TEST(RecordFaithful, RepliesAfterADebugScreenAreKept) {
    const DebugCase cases[] = {
        {"EASY.A", 5, "atropine 1 mg"}, // refused: no IV yet
        {"PEDI.C", 2, "defib 17"},      // a child's shock: charging, clear, charged
    };
    for (const DebugCase& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string orders =
            std::string(c.order) + "{RET}{RET}" + c.order + "{RET}{RET}" + kLeave;
        const auto plain = recorded(keys_to_case(c.file) + orders, c.seed);
        const auto after_debug =
            recorded(keys_to_case(c.file) + "debug{RET}{RET}" + orders, c.seed);
        const auto without = orders_typed(plain, c.order);
        const auto with = orders_typed(after_debug, c.order);
        ASSERT_EQ(without.size(), 2u);
        ASSERT_EQ(with.size(), 2u);
        for (std::size_t i = 0; i < 2; ++i) {
            EXPECT_FALSE(without[i]->reply.empty());
            EXPECT_EQ(with[i]->reply, without[i]->reply) << "order " << i;
            EXPECT_EQ(with[i]->carried_out, without[i]->carried_out) << "order " << i;
        }
    }
}

// Carried out means the staff did it, whether or not it took the minute; refused or withdrawn
// orders stay not carried out.
TEST(RecordFaithful, AnOrderThatTakesNoTimeIsCarriedOutWhenDone) {
    struct Case {
        const char* keys;
        const char* order;
        bool carried_out;
        const char* name;
    } cases[] = {
        {"hyperventilate{RET}{RET}", "hyperventilate", true, "hyperventilation"},
        {"iv{RET}{RET}iv{RET}{RET}", "", false, ""}, // the second: already running
        {"pacemaker{RET}{RET}", "pacemaker", false, ""},
        {"iv{RET}{RET}epi 10 mg{RET}n{RET}{RET}", "epi 10 mg", false, ""}, // the dose withdrawn
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        const auto r = recorded(keys_to_case("EASY.A") + c.keys + kLeave, 1);
        ASSERT_FALSE(r.orders.empty());
        const record::Order& o = *c.order == '\0' ? r.orders.back() : the_order(r, c.order);
        EXPECT_TRUE(o.accepted);
        EXPECT_EQ(o.carried_out, c.carried_out);
        if (c.carried_out) {
            EXPECT_EQ(o.effect.kind, "procedure");
            EXPECT_EQ(o.effect.name, c.name);
        } else {
            EXPECT_EQ(o.effect.kind, "none");
        }
    }
}

// DIFF.A's nurse has trouble with the IV until minute 14: the order is carried out, delayed,
// and started at the minute the nurse says so, the minute the figures give as IV in place.
TEST(RecordFaithful, ADelayedIvIsCarriedOutAndStartsAtItsMinute) {
    std::string keys = keys_to_case("DIFF.A") + "iv{RET}{RET}";
    for (int i = 0; i < 16; ++i) keys += "{RET}{RET}";
    const auto r = recorded(keys + "{ESC}{ESC}", 1);
    const record::Order& iv = the_order(r, "iv");
    EXPECT_EQ(iv.minute, 0);
    EXPECT_TRUE(iv.carried_out);
    EXPECT_TRUE(iv.delayed);
    EXPECT_EQ(iv.effect.name, "IV line");
    ASSERT_TRUE(iv.started_at.has_value());
    int told = -1;
    for (const auto& m : r.minutes)
        if (std::find(m.shown.begin(), m.shown.end(), "Head Nurse: IV is started!") !=
            m.shown.end())
            told = m.minute;
    EXPECT_EQ(*iv.started_at, told);
    EXPECT_EQ(record::metrics_of(r.minutes, r.orders).iv, told);
    const std::string html = record::debrief_html(r);
    EXPECT_NE(html.find("started at minute " + std::to_string(told)), std::string::npos);

    // Read back from its JSON the same, and a record written before these fields reads as not
    // delayed.
    const std::string json = record::record_to_json(r);
    const auto back = record::record_from_json(json).record;
    EXPECT_TRUE(the_order(back, "iv").delayed);
    EXPECT_EQ(the_order(back, "iv").started_at, iv.started_at);
    std::string older = json;
    for (const std::string field : {"\"answer_units\":", "\"delayed\":", "\"started_at\":"})
        for (auto at = older.find(field); at != std::string::npos; at = older.find(field, at)) {
            const bool list = older[at + field.size()] == '[';
            const auto end = list ? older.find(']', at) + 2 : older.find(',', at) + 1;
            older.erase(at, end - at);
        }
    ASSERT_EQ(older.find("delayed"), std::string::npos);
    const auto old = record::record_from_json(older);
    ASSERT_EQ(old.error, record::ReadError::none) << old.detail;
    EXPECT_FALSE(the_order(old.record, "iv").delayed);
    EXPECT_FALSE(the_order(old.record, "iv").started_at.has_value());
    EXPECT_TRUE(the_order(old.record, "iv").answer_units.empty());
}

TEST(RecordFaithful, AnInfusionsAnswerKeepsItsUnit) {
    struct Case {
        const char* keys;
        const char* order;
        std::vector<std::string> answers, units;
        const char* shown;
    } cases[] = {
        {"lidocaine drip{RET}2{RET}", "lidocaine drip", {"2"}, {"mg/min"}, "[2 mg/min]"},
        {"dopamine{RET}5{RET}", "dopamine", {"5"}, {"mcg/kg/min"}, "[5 mcg/kg/min]"},
        {"saline{RET}250{RET}", "saline", {"250"}, {"cc/hr"}, "[250 cc/hr]"},
        {"potassium{RET}20{RET}100{RET}",
         "potassium",
         {"20", "100"},
         {"mEq/L", "cc/hr"},
         "[20 mEq/L, 100 cc/hr]"},
        {"defib{RET}200{RET}{RET}", "defib", {"200"}, {"J"}, "[200 J]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        // EASY.B comes with an IV running; seed 10 asks the energy of a shock without one.
        const auto r = recorded(keys_to_case("EASY.B") + c.keys + kLeave, 10);
        const record::Order& o = the_order(r, c.order);
        EXPECT_EQ(o.answers, c.answers);
        EXPECT_EQ(o.answer_units, c.units);
        EXPECT_NE(record::debrief_html(r).find(c.shown), std::string::npos);
    }
}

TEST(RecordFaithful, ALineWithNoWordTheStaffKnowShowsWhatTheySaid) {
    const auto r = recorded(keys_to_case("EASY.A") + "xyzzy{RET}{RET}" + kLeave, 1);
    const record::Order& o = the_order(r, "xyzzy");
    EXPECT_FALSE(o.accepted);
    EXPECT_EQ(o.echo, "");
    EXPECT_EQ(o.reply, (std::vector<std::string>{"Head Nurse: What?"}));
}

// What happened in a minute before its orders (the IV started, a result back) is the minute's
// own line, ahead of the orders typed after it.
TEST(RecordFaithful, TheTimelineShowsAMinutesEventsBeforeItsOrders) {
    record::CaseRecord r;
    r.case_file = "EASY.A";
    record::Minute m;
    m.minute = 14;
    m.rhythm_name = "sinus rhythm";
    m.shown = {"Head Nurse: IV is started!"};
    r.minutes = {m};
    record::Order o;
    o.minute = 14;
    o.text = "lidocaine drip";
    o.accepted = o.carried_out = true;
    o.reply = {"Med Nurse: How many milligrams per"};
    o.effect = {"infusion", "lidocaine infusion", {}, {}, "", {}};
    r.orders = {o};
    const std::string html = record::debrief_html(r);
    const auto timeline = html.find("<h2>Timeline</h2>");
    ASSERT_NE(timeline, std::string::npos);
    const auto event = html.find("IV is started!", timeline);
    const auto order = html.find("lidocaine drip", timeline);
    ASSERT_NE(event, std::string::npos);
    ASSERT_NE(order, std::string::npos);
    EXPECT_LT(event, order);
}

// Keeping records changes no screen, key or draw: several cases and seeds, a debug screen, the
// outcome (where the comparison run plays the same patient) and the same patient tried again.
TEST(RecordFaithful, RecordingChangesNothingOfThePlayIntoASecondCase) {
    const char* files[] = {"EASY.A", "PEDI.C", "DIFF.A", "EASY.B"};
    const unsigned long long seeds[] = {1, 2, 5, 9};
    const std::string first = "defib 200{RET}iv{RET}{RET}debug{RET}epi 1 mg{RET}{RET}"
                              "hyperventilate{RET}{RET}{RET}{RET}{RET}defib{RET}200{RET}"
                              "{RET}{RET}quit{RET}{RET}{RET}";
    const std::string again = "y{RET}defib 300{RET}{RET}{RET}{RET}{ESC}{ESC}";
    for (const char* file : files)
        for (unsigned long long seed : seeds) {
            SCOPED_TRACE(std::string(file) + " seed " + std::to_string(seed));
            std::string keys = keys_to_case(file) + first + again;
            // Every screen the program waits at goes to the output.
            for (std::size_t at = keys.find("{RET}"); at != std::string::npos;
                 at = keys.find("{RET}", at + 11))
                keys.insert(at, "{SHOW}");
            TempFolder folder;
            const Scenario plain = play(keys, VANTREL_SOURCE_DATA, seed);
            const Scenario kept = play_recorded(keys, folder.str(), VANTREL_SOURCE_DATA, seed);
            EXPECT_EQ(plain.status, kept.status);
            EXPECT_EQ(plain.out, kept.out);
            // The first case ended (and was compared), the second was left.
            const auto records = records_in(folder.path);
            ASSERT_EQ(records.size(), 2u);
            int ended = 0;
            for (const fs::path& p : records) {
                const auto r = record::record_from_json(read_file(p)).record;
                if (!r.outcome_index) continue;
                ++ended;
                EXPECT_TRUE(r.good_management.has_value());
            }
            EXPECT_EQ(ended, 1);
        }
}
