// The current room's checklist marked from small records whose marks are known, and the debrief
// of a played current-room case: its checklist, and the room's own good management beside it.
#include "base/room.h"
#include "drivers/comparison_run.h"
#include "drivers/scripted_physician.h"
#include "flow/catalogue.h"
#include "platform/frontend.h"
#include "record/checklist.h"
#include "record/debrief.h"
#include "record/debrief_text.h"
#include "record/practice_notes.h"
#include "record/recorder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

using namespace vantrel;
using namespace vantrel::record;

namespace {

constexpr int kVf = 1, kVt = 2, kAsystole = 3, kSinus = 6, kBlock = 8;

// A minute as the checklist reads it: rhythm code, systolic (none: no pressure shown), and the
// consciousness word of the vital-sign line.
Minute minute(int at, int rhythm, std::optional<int> systolic, const char* alert = "") {
    Minute m;
    m.minute = at;
    m.rhythm = rhythm;
    m.systolic = systolic;
    if (systolic) m.diastolic = *systolic / 2;
    m.pulse = !systolic || *systolic < 40 ? "NO" : "GOOD";
    m.vital_lines = {std::string("RESP. 12   ") + alert};
    return m;
}

// Minutes `from` to `to` in one rhythm and pressure.
std::vector<Minute> stretch(int from, int to, int rhythm, std::optional<int> systolic,
                            const char* alert = "") {
    std::vector<Minute> out;
    for (int i = from; i <= to; ++i) out.push_back(minute(i, rhythm, systolic, alert));
    return out;
}

Order order(int at, const char* kind, const char* name, std::optional<double> amount = {},
            const char* unit = "", double weight = 70.0, bool carried_out = true) {
    Order o;
    o.minute = at;
    o.text = name;
    o.echo = name;
    o.accepted = true;
    o.carried_out = carried_out;
    o.effect.kind = kind;
    o.effect.name = name;
    o.effect.amount = amount;
    o.effect.unit = unit;
    if (amount) o.effect.per_kg = *amount / weight;
    return o;
}

Order shock(int at, double joules, const char* name = "defibrillation") {
    Order o = order(at, "shock", name);
    o.effect.joules = joules;
    return o;
}

Order epi(int at) {
    return order(at, "drug", "epinephrine", 1.0, "mg");
}

// The nurse's reading of the rectal temperature, in degrees F, as the record keeps it.
Order temp(int at, const char* reading) {
    Order o = order(at, "test", "temperature");
    o.reply = {std::string("Head Nurse: Rectal temp is  ") + reading};
    return o;
}

struct Want {
    Checkpoint checkpoint;
    Mark mark;
    std::optional<int> minute;
    int late_by = 0;
};

struct Case {
    const char* name;
    const char* case_file;
    double weight;
    std::vector<std::vector<Minute>> minutes; // stretches, joined in order
    std::vector<Order> orders;
    std::vector<Want> want;
};

CaseRecord record_of(const Case& c) {
    CaseRecord r;
    r.room = "current";
    r.case_file = c.case_file;
    r.series = std::string(c.case_file).substr(0, 4);
    r.weight = c.weight;
    for (const auto& s : c.minutes) r.minutes.insert(r.minutes.end(), s.begin(), s.end());
    r.orders = c.orders;
    return r;
}

const std::vector<Case>& cases() {
    static const std::vector<Case> all =
        {
            {"a first shock 2 minutes into VF is in time",
             "EASY.A",
             70,
             {stretch(0, 0, kSinus, 120), stretch(1, 6, kVf, {})},
             {shock(3, 200)},
             {{Checkpoint::first_shock, Mark::met, 1},
              {Checkpoint::energy, Mark::met, {}},
              {Checkpoint::first_epinephrine, Mark::not_applicable, {}},
              {Checkpoint::no_pulseless_atropine, Mark::met, {}}}},
            {"a first shock 5 minutes into VF is late by 3",
             "EASY.A",
             70,
             {stretch(0, 8, kVf, {})},
             {shock(5, 200)},
             {{Checkpoint::first_shock, Mark::late, 0, 3}}},
            {"V-tach with a pressure is not shockable: no first-shock mark",
             "EASY.G",
             70,
             {stretch(0, 6, kVt, 100, "AWAKE")},
             {},
             {{Checkpoint::first_shock, Mark::not_applicable, {}},
              {Checkpoint::sedation, Mark::not_applicable, {}},
              {Checkpoint::no_pulseless_atropine, Mark::not_applicable, {}}}},
            {"V-tach too weak for a pulse is shockable and unshocked is missed",
             "EASY.H",
             70,
             {stretch(0, 5, kVt, 30)},
             {},
             {{Checkpoint::first_shock, Mark::missed, 0}, {Checkpoint::cause, Mark::missed, {}}}},
            {"asystole: epinephrine at its fourth minute is met, and every 4 minutes",
             "EASY.L",
             70,
             {stretch(0, 12, kAsystole, {})},
             {epi(4), epi(8), epi(12)},
             {{Checkpoint::first_epinephrine, Mark::met, 0},
              {Checkpoint::repeat_epinephrine, Mark::met, 4},
              {Checkpoint::cause, Mark::not_applicable, {}}}},
            {"asystole: a first dose at minute 8 is late by 3, a 7-minute gap late by 2",
             "EASY.L",
             70,
             {stretch(0, 20, kAsystole, {})},
             {epi(8), epi(15), epi(19)},
             {{Checkpoint::first_epinephrine, Mark::late, 0, 3},
              {Checkpoint::repeat_epinephrine, Mark::late, 8, 2}}},
            {"in the cold (87 F) epinephrine every 6 minutes is met; 12 minutes is late by 2",
             "DIFF.K",
             70,
             {stretch(0, 30, kAsystole, {})},
             {temp(0, "87.4"), epi(2), epi(8), epi(20), epi(26)},
             {{Checkpoint::first_epinephrine, Mark::met, 0},
              {Checkpoint::repeat_epinephrine, Mark::late, 8, 2}}},
            {"the same 6-minute gap at a normal temperature is late by 1",
             "DIFF.K",
             70,
             {stretch(0, 10, kAsystole, {})},
             {temp(0, "98.6"), epi(2), epi(8)},
             {{Checkpoint::repeat_epinephrine, Mark::late, 2, 1}}},
            {"below 86 F epinephrine and the antiarrhythmic wait for rewarming",
             "DIFF.K",
             70,
             {stretch(0, 3, kVf, {}), stretch(4, 20, kAsystole, {})},
             {temp(0, "84.0"), shock(0, 200), shock(1, 200), shock(2, 200)},
             {{Checkpoint::first_epinephrine, Mark::not_applicable, 4},
              {Checkpoint::repeat_epinephrine, Mark::not_applicable, {}}}},
            {"rewarmed above 86 F, the antiarrhythmic's two minutes run from that reading",
             "DIFF.K",
             70,
             {stretch(0, 12, kVf, {})},
             {temp(0, "84.0"), shock(0, 200), shock(2, 200), shock(4, 200), temp(8, "86.5"),
              order(9, "drug", "amiodarone", 300, "mg")},
             {{Checkpoint::antiarrhythmic, Mark::met, 8}}},
            {"no epinephrine through a long asystole is missed; one dose and no more is missed",
             "EASY.L",
             70,
             {stretch(0, 3, kSinus, 110), stretch(4, 14, kAsystole, {})},
             {epi(5)},
             {{Checkpoint::first_epinephrine, Mark::met, 4},
              {Checkpoint::repeat_epinephrine, Mark::missed, 5}}},
            {"a block with no pressure is PEA: epinephrine due; a pulse back ends the gap",
             "EASY.F",
             70,
             {stretch(0, 6, kBlock, {}), stretch(7, 15, kSinus, 100)},
             {epi(2)},
             {{Checkpoint::first_epinephrine, Mark::met, 0},
              {Checkpoint::repeat_epinephrine, Mark::met, 2}}},
            {"no epinephrine at all through a 10-minute asystole is missed",
             "EASY.O",
             70,
             {stretch(0, 10, kAsystole, {})},
             {},
             {{Checkpoint::first_epinephrine, Mark::missed, 0},
              {Checkpoint::repeat_epinephrine, Mark::not_applicable, {}}}},
            {"atropine without a pulse is missed at its minute; epinephrine in VF counts for "
             "asystole after it",
             "EASY.O",
             70,
             {stretch(0, 2, kVf, {}), stretch(3, 8, kAsystole, {})},
             {shock(0, 200), epi(2), order(4, "drug", "atropine", 1.0, "mg"), epi(6)},
             {{Checkpoint::no_pulseless_atropine, Mark::missed, 4},
              {Checkpoint::first_epinephrine, Mark::met, 3}}},
            {"atropine for a slow rhythm with a pulse is no fault",
             "EASY.B",
             70,
             {stretch(0, 5, kBlock, 70), stretch(6, 8, kBlock, {})},
             {order(1, "drug", "atropine", 1.0, "mg")},
             {{Checkpoint::no_pulseless_atropine, Mark::met, {}}}},
            {"VF after three shocks: amiodarone at the next minute is met, none is missed",
             "EASY.K",
             70,
             {stretch(0, 9, kVf, {})},
             {shock(0, 200), shock(2, 200), shock(4, 200),
              order(5, "drug", "amiodarone", 300, "mg")},
             {{Checkpoint::antiarrhythmic, Mark::met, 4}}},
            {"VF after three shocks with no antiarrhythmic is missed",
             "EASY.K",
             70,
             {stretch(0, 9, kVf, {})},
             {shock(0, 200), shock(2, 200), shock(4, 200)},
             {{Checkpoint::antiarrhythmic, Mark::missed, 4}}},
            {"lidocaine 5 minutes after the third shock is late by 3",
             "EASY.K",
             70,
             {stretch(0, 12, kVf, {})},
             {shock(0, 200), shock(1, 200), shock(2, 200),
              order(7, "drug", "lidocaine", 100, "mg")},
             {{Checkpoint::antiarrhythmic, Mark::late, 2, 3}}},
            {"a patient shocked twice before arrival: her first shock here is the third",
             "EASY.C",
             70,
             {stretch(0, 6, kVf, {})},
             {shock(0, 200), order(1, "drug", "amiodarone", 300, "mg")},
             {{Checkpoint::antiarrhythmic, Mark::met, 0}}},
            {"a third shock that ends the VF calls for no antiarrhythmic",
             "EASY.K",
             70,
             {stretch(0, 4, kVf, {}), stretch(5, 9, kSinus, 110)},
             {shock(0, 200), shock(2, 200), shock(4, 200)},
             {{Checkpoint::antiarrhythmic, Mark::not_applicable, 4}}},
            {"lidocaine after a third shock that worked guards the rhythm, and is no late dose",
             "EASY.K",
             70,
             {stretch(0, 4, kVf, {}), stretch(5, 9, kSinus, 110)},
             {shock(0, 200), shock(2, 200), shock(4, 200),
              order(8, "drug", "lidocaine", 100, "mg")},
             {{Checkpoint::antiarrhythmic, Mark::not_applicable, 4}}},
            {"cardioversion of an awake patient after midazolam is met",
             "EASY.I",
             70,
             {stretch(0, 5, 5, 70, "AWAKE")},
             {order(1, "drug", "midazolam", 1.5, "mg"),
              shock(1, 200, "synchronized cardioversion")},
             {{Checkpoint::sedation, Mark::met, {}}, {Checkpoint::energy, Mark::met, {}}}},
            {"an awake patient cardioverted without sedation is missed at that minute",
             "EASY.J",
             70,
             {stretch(0, 5, kVt, 50, "AWAKE")},
             {shock(2, 100, "synchronized cardioversion")},
             {{Checkpoint::sedation, Mark::missed, 2}}},
            {"a stuporous patient in unstable V-tach is cardioverted at once, without sedation",
             "EASY.J",
             70,
             {stretch(0, 5, kVt, 50, "STUPOROUS")},
             {shock(2, 100, "synchronized cardioversion")},
             {{Checkpoint::sedation, Mark::not_applicable, {}}}},
            {"sedation too small (0.7 mg in 70 kg) does not count; an hour-old dose has worn off",
             "EASY.J",
             70,
             {stretch(0, 70, kVt, 60, "AWAKE")},
             {order(1, "drug", "midazolam", 0.7, "mg"),
              shock(1, 100, "synchronized cardioversion")},
             {{Checkpoint::sedation, Mark::missed, 1}}},
            {"pacing an awake patient without sedation is missed; stopping it needs none",
             "EASY.B",
             70,
             {stretch(0, 5, kBlock, 60, "AWAKE")},
             {order(3, "procedure", "transcutaneous pacing")},
             {{Checkpoint::sedation, Mark::missed, 3}}},
            {"an unconscious patient in VF needs no sedation",
             "EASY.A",
             70,
             {stretch(0, 3, kVf, {})},
             {shock(0, 200)},
             {{Checkpoint::sedation, Mark::not_applicable, {}}}},
            {"an adult shock above 200 J is missed at its minute",
             "EASY.A",
             70,
             {stretch(0, 4, kVf, {})},
             {shock(0, 200), shock(2, 360)},
             {{Checkpoint::energy, Mark::missed, 2}}},
            {"an adult defibrillated at 50 J is under the device's dose",
             "EASY.A",
             70,
             {stretch(0, 4, kVf, {})},
             {shock(0, 50)},
             {{Checkpoint::energy, Mark::missed, 0}}},
            {"a 20 kg child: 40 J then 80 J is met",
             "PEDI.C",
             20,
             {stretch(0, 6, kVf, {})},
             {shock(0, 40), shock(2, 80), shock(4, 80)},
             {{Checkpoint::energy, Mark::met, {}}}},
            {"a 10 kg child given the adult 200 J is missed",
             "PEDI.F",
             10,
             {stretch(0, 4, kVf, {})},
             {shock(0, 200)},
             {{Checkpoint::energy, Mark::missed, 0}}},
            {"a 10 kg child: a second shock at 20 J (2 J/kg) is below 4 J/kg",
             "PEDI.F",
             10,
             {stretch(0, 4, kVf, {})},
             {shock(0, 20), shock(2, 20)},
             {{Checkpoint::energy, Mark::missed, 2}}},
            {"a 55 kg child: 110 J, then the device's 200 J is met",
             "PEDI.D",
             55,
             {stretch(0, 4, kVf, {})},
             {shock(0, 110), shock(2, 200)},
             {{Checkpoint::energy, Mark::met, {}}}},
            {"high potassium: calcium alone is not the whole treatment",
             "DIFF.L",
             70,
             {stretch(0, 6, kVf, {})},
             {order(2, "drug", "calcium", 10, "cc")},
             {{Checkpoint::cause, Mark::missed, {}}}},
            {"high potassium: calcium, then insulin, complete at the insulin's minute",
             "DIFF.L",
             70,
             {stretch(0, 6, kVf, {})},
             {order(2, "drug", "calcium", 10, "cc"), order(4, "drug", "insulin", 10, "units")},
             {{Checkpoint::cause, Mark::met, 4}}},
            {"an order not carried out treats nothing",
             "EASY.H",
             70,
             {stretch(0, 4, kVt, 30)},
             {order(1, "drug", "naloxone", 2, "mg", 70, false)},
             {{Checkpoint::cause, Mark::missed, {}}}},
            {"a tube already in place when the infant came counts from that minute",
             "PEDI.A",
             8,
             {[] {
                 std::vector<Minute> m = stretch(0, 6, kAsystole, {});
                 for (Minute& x : m) x.tube = true;
                 return m;
             }()},
             {},
             {{Checkpoint::cause, Mark::met, 0}}},
            {"hypoxia in an infant: the tube treats it",
             "PEDI.K",
             4,
             {stretch(0, 6, kAsystole, {})},
             {order(2, "procedure", "endotracheal tube")},
             {{Checkpoint::cause, Mark::met, 2}}},
        };
    return all;
}

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class Checklist : public testing::TestWithParam<Case> {};

TEST_P(Checklist, MarksAsKnown) {
    const Case& c = GetParam();
    const std::vector<CheckMark> marks = checklist_of(record_of(c));
    ASSERT_EQ(marks.size(), 8u);
    for (const Want& w : c.want) {
        const CheckMark* found = nullptr;
        for (const CheckMark& m : marks)
            if (m.checkpoint == w.checkpoint) found = &m;
        ASSERT_NE(found, nullptr);
        SCOPED_TRACE(std::string(checkpoint_title(w.checkpoint)) + ": " + found->detail);
        EXPECT_EQ(found->mark, w.mark);
        EXPECT_EQ(found->minute, w.minute);
        EXPECT_EQ(found->late_by, w.late_by);
    }
}

INSTANTIATE_TEST_SUITE_P(Records, Checklist, testing::ValuesIn(cases()),
                         [](const testing::TestParamInfo<Case>& i) {
                             return "case" + std::to_string(i.index);
                         });

// A record edited by hand: no minutes, orders at minutes never shown, a zero weight.
TEST(Checklist, OddRecordsAreMarkedWithoutFault) {
    CaseRecord r;
    r.room = "current";
    r.case_file = "../X";
    r.orders = {shock(-3, 1e9), epi(1000000), order(5, "drug", "atropine", 1.0, "mg", 1.0)};
    r.orders[1].effect.per_kg.reset();
    const std::vector<CheckMark> marks = checklist_of(r);
    ASSERT_EQ(marks.size(), 8u);
    EXPECT_EQ(marks[5].mark, Mark::missed); // 1e9 J
    EXPECT_EQ(marks[7].mark, Mark::missed); // atropine with no screen to show a pulse
    EXPECT_FALSE(debrief_text(r).empty());
    EXPECT_NE(debrief_html(r).find("Today's checklist"), std::string::npos);
}

// Today's line under the epinephrine checkpoints names the cold's rule once the nurse has read
// a temperature below 95 F, and only then.
TEST(Checklist, TheColdChangesTodaysEpinephrineLine) {
    Case c{"cold", "DIFF.K", 70, {stretch(0, 10, kAsystole, {})}, {temp(1, "87.4"), epi(2)}, {}};
    const CaseRecord cold = record_of(c);
    c.orders = {temp(1, "98.6"), epi(2)};
    const CaseRecord warm = record_of(c);
    for (Checkpoint k : {Checkpoint::first_epinephrine, Checkpoint::repeat_epinephrine}) {
        EXPECT_NE(checkpoint_practice(k, cold).find("In the cold none below 30 C"),
                  std::string::npos);
        EXPECT_EQ(checkpoint_practice(k, warm).find("cold"), std::string::npos);
    }
}

// The room's own case played through the program: its debrief grades the case, and the good
// management beside it is the room's.
class PlayedCurrentCase : public testing::Test {
  protected:
    void SetUp() override {
        set_room(Room::current);
        set_data_dir(VANTREL_SOURCE_DATA);
    }
    void TearDown() override { set_room(Room::classic); }

    static std::optional<CaseRecord> played(const std::string& management,
                                            const std::string& case_file = "EASY.H",
                                            std::uint64_t seed = 1) {
        std::vector<scripted::Rule> rules;
        std::string error;
        EXPECT_TRUE(scripted::read_management_file(management, rules, error)) << error;
        return capture_case(
            [&] {
                scripted::ScriptedPhysician doctor(case_file, rules, 1);
                scripted::play_program(doctor, VANTREL_SOURCE_DATA, 1);
            },
            RandomPosition{seed, 0});
    }
};

bool ordered(const std::vector<Order>& orders, const std::string& effect) {
    for (const Order& o : orders)
        if (o.carried_out && o.effect.name == effect) return true;
    return false;
}

// The room's own good management is what its checklist calls good: played from 30 seeds, no
// case's management misses a checkpoint, and a late mark is rare and only where the rhythm
// leaves one order a minute too little room (an antiarrhythmic or a repeat dose of epinephrine
// behind a shock that fell due in the same minute).
TEST_F(PlayedCurrentCase, EveryGoodManagementMeetsTheChecklist) {
    const std::string folder = managements_folder();
    ASSERT_FALSE(folder.empty());
    int runs = 0, late_runs = 0;
    std::string found;
    for (std::string_view name : all_case_files()) {
        const std::string case_file(name);
        for (std::uint64_t seed = 1; seed <= 30; ++seed) {
            const std::optional<CaseRecord> r =
                played(folder + "/current/" + case_file, case_file, seed);
            ASSERT_TRUE(r) << case_file << " seed " << seed;
            ++runs;
            bool late = false;
            for (const CheckMark& m : checklist_of(*r)) {
                const std::string where = case_file + " seed " + std::to_string(seed) + ": " +
                                          checkpoint_title(m.checkpoint) + ": " + m.detail;
                EXPECT_NE(m.mark, Mark::missed) << where;
                if (m.mark != Mark::late) continue;
                EXPECT_TRUE(m.checkpoint == Checkpoint::antiarrhythmic ||
                            m.checkpoint == Checkpoint::repeat_epinephrine)
                    << where;
                late = true;
                found += where + "\n";
            }
            late_runs += late ? 1 : 0;
        }
    }
    EXPECT_LE(late_runs * 50, runs) << "late in more than 2 % of the runs:\n" << found;
}

TEST_F(PlayedCurrentCase, DebriefGradesTheCaseAndComparesWithTheRoomsManagement) {
    const std::string folder = managements_folder();
    ASSERT_FALSE(folder.empty());
    std::optional<CaseRecord> r = played(folder + "/current/EASY.H");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->room, "current");
    const std::vector<CheckMark> marks = checklist_of(*r);
    EXPECT_EQ(marks[0].mark, Mark::met) << marks[0].detail; // shocked at once
    EXPECT_EQ(marks[6].mark, Mark::met) << marks[6].detail; // naloxone
    EXPECT_EQ(marks[7].mark, Mark::met) << marks[7].detail; // no atropine
    const std::string text = debrief_text(*r), html = debrief_html(*r);
    if (std::getenv("SHOW_DEBRIEF")) std::fputs(text.c_str(), stdout);
    EXPECT_EQ(text.rfind("CASE DEBRIEF: EASY.H (current room)\n", 0), 0u) << text.substr(0, 80);
    EXPECT_NE(text.find("TODAY'S CHECKLIST"), std::string::npos);
    EXPECT_NE(text.find("Today: "), std::string::npos);
    EXPECT_NE(html.find("Today's checklist"), std::string::npos);

    // The classic management of this case asks for a blood gas at once; the room's does not.
    ASSERT_TRUE(ordered(played(folder + "/EASY.H")->orders, "blood gases"));
    ASSERT_FALSE(ordered(r->orders, "blood gases"));
    const std::optional<Comparison> good = good_management_of(*r);
    ASSERT_TRUE(good);
    EXPECT_FALSE(ordered(good->orders, "blood gases"));
    EXPECT_TRUE(ordered(good->orders, "naloxone"));

    // A classic record of the same case is compared with the classic management, and shows no
    // checklist.
    set_room(Room::classic);
    r->room = "classic";
    const std::optional<Comparison> classic = good_management_of(*r);
    ASSERT_TRUE(classic);
    EXPECT_TRUE(ordered(classic->orders, "blood gases"));
    EXPECT_EQ(debrief_text(*r).find("CHECKLIST"), std::string::npos);
    EXPECT_EQ(debrief_text(*r).rfind("CASE DEBRIEF: EASY.H\n", 0), 0u);
    EXPECT_EQ(debrief_html(*r).find("checklist"), std::string::npos);
}

} // namespace
