// The current room: chosen on the command line, kept in the case record and replayed in it; its
// model's changed effects on the patient's fields; a whole case of each series played there.
#include "base/patient_state.h"
#include "base/room.h"
#include "base/run_state.h"
#include "casefile/current_starting_values.h"
#include "drivers/scripted_physician.h"
#include "flow/catalogue.h"
#include "physiology/case_end.h"
#include "physiology/current_model.h"
#include "physiology/rhythm.h"
#include "physiology/time_step.h"
#include "platform/console.h"
#include "platform/frontend.h"
#include "platform/jumps.h"
#include "record/debrief.h"
#include "record/record_files.h"
#include "record_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace vantrel;
using namespace vantrel::testing;

namespace {

// Every test leaves the run in the classic room, as it found it.
struct InRoom {
    explicit InRoom(Room r) { set_room(r); }
    ~InRoom() { set_room(Room::classic); }
};

// A fresh patient of the given case, with a pulse and a normal heart, in the current room.
void fresh_patient(const char* case_file = "EASY.A", float weight = 70.0f) {
    ps = PatientState{};
    ps.wt = weight;
    ps.cy = 5;
    ps.ry = rhythm::sinus;
    ps.bp = 120.0f;
    ps.heart_rate = 80.0f;
    run.patient = case_file;
}

// EASY.A: a shock, an IV, lidocaine and epinephrine, chemistry, then a transfer.
const std::string kCaseKeys =
    kToFirstMinute + "defib 200{RET}iv{RET}{RET}lidocaine 100 mg{RET}"
                     "epi 1 mg{RET}chemistry{RET}{RET}"
                     "{RET}{RET}{RET}{RET}{RET}{RET}{RET}{RET}{RET}{RET}{RET}{RET}{RET}"
                     "{RET}{RET}{RET}{RET}{RET}{RET}{RET}transfer{RET}{RET}{RET}n{ESC}{ESC}";

fs::path record_in_room(const TempFolder& folder, const std::string& room) {
    write_file(folder.path / "keys", kCaseKeys);
    const ProgramRun run = run_program_with(
        "--headless --room " + room + " --data " VANTREL_SOURCE_DATA " --record " +
        (folder.path / "records").string() + " --keys @" + (folder.path / "keys").string());
    EXPECT_EQ(run.status, 0) << run.err;
    const auto found = records_in(folder.path / "records");
    EXPECT_EQ(found.size(), 1u);
    return found.empty() ? fs::path() : found.front();
}

std::string replaced(std::string text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

} // namespace

TEST(RoomChoice, AMistypedRoomIsRefusedWithTheTwoNames) {
    for (const char* bad : {"attic", "Current", "", "classic2"}) {
        const ProgramRun run =
            run_program_with(std::string("--headless --room '") + bad + "' --keys x");
        EXPECT_EQ(run.status, 2) << bad;
        EXPECT_NE(run.err.find("classic"), std::string::npos) << run.err;
        EXPECT_NE(run.err.find("current"), std::string::npos) << run.err;
    }
    const ProgramRun help = run_program_with("--help");
    EXPECT_NE(help.out.find("--room"), std::string::npos);
}

TEST(RoomChoice, TheInstructionsAndTheRemindersAreTheRoomsOwn) {
    // The main menu's I, then the first page of the instructions.
    const std::string keys = std::string(kToMainMenu) + "i{SHOW}{ESC}{ESC}";
    const ProgramRun current = run_program_with("--headless --room current --keys '" + keys + "'");
    const ProgramRun classic = run_program_with("--headless --keys '" + keys + "'");
    EXPECT_NE(current.out.find("TODAY'S ROOM"), std::string::npos) << current.out;
    EXPECT_EQ(classic.out.find("TODAY'S ROOM"), std::string::npos);
    // N: the next case, after the reminder of the room's stock.
    const std::string start = std::string(kToMainMenu) + "n{SHOW}{ESC}{ESC}";
    const ProgramRun stock = run_program_with("--headless --room current --keys '" + start + "'");
    EXPECT_NE(stock.out.find("amiodarone"), std::string::npos) << stock.out;
    EXPECT_EQ(stock.out.find("bretylium"), std::string::npos);
}

TEST(RoomChoice, HelpAndTheEvaluationReadTheRoomsTexts) {
    // EASY.A left in V-fib for six minutes: help, then quit and the evaluation.
    const std::string keys = kToFirstMinute +
                             "{RET}{RET}{RET}{RET}{RET}{RET}help{RET}{SHOW}{RET}quit{RET}"
                             "{RET}{SHOW}{RET}{ESC}{ESC}";
    const ProgramRun current =
        run_program_with("--headless --seed 1 --room current --keys '" + keys + "'");
    const ProgramRun classic = run_program_with("--headless --seed 1 --keys '" + keys + "'");
    set_data_dir(VANTREL_SOURCE_DATA);
    const auto today = record::teaching_texts("EASY.A", "current");
    const auto older = record::teaching_texts("EASY.A");
    ASSERT_FALSE(today.empty());
    EXPECT_NE(current.out.find(today.front()), std::string::npos) << current.out;
    EXPECT_NE(classic.out.find(older.front()), std::string::npos) << classic.out;
    const std::string late = "First shock over 2 minutes after VF or pulseless VT.";
    EXPECT_NE(current.out.find(late), std::string::npos) << current.out;
    EXPECT_EQ(classic.out.find(late), std::string::npos);
}

TEST(RoomChoice, OnlyOneFolderOfTheDataFolderCanBeNamed) {
    reset_platform();
    set_data_dir(VANTREL_SOURCE_DATA);
    EXPECT_NO_THROW(open_input("current/EASY.A"));
    close_file();
    for (const char* bad : {"current/../OUTCOME", "../data/OUTCOME", "current/x/EASY.A", "/OUTCOME",
                            "current/", "/", "current//EASY.A", ".current/EASY.A"}) {
        EXPECT_THROW(open_input(bad), RunError) << bad;
    }
    reset_platform();
}

TEST(RoomChoice, ATeachingFileMaySetStartingValuesAfterItsTexts) {
    InRoom in(Room::current);
    TempFolder folder;
    fs::create_directories(folder.path / "current");
    const std::string texts = read_file(fs::path(VANTREL_SOURCE_DATA) / "current" / "EASY.A");
    struct Row {
        const char* what;
        std::string after; // what follows the ten texts
        bool trap;
        float tk;
        i16 poisoning;
    };
    const Row rows[] = {
        {"nothing", "", false, 4.0f, 0},
        {"two values", "tk, 7.5\nsodium_channel_poisoning, 1\n", false, 7.5f, 1},
        {"an unknown name", "kalium, 7.5\n", true, 4.0f, 0},
        {"a name without its number", "tk\n", true, 4.0f, 0},
        {"a name with a word", "tk, high\n", true, 4.0f, 0},
    };
    for (const Row& row : rows) {
        write_file(folder.path / "current" / "EASY.A", texts + row.after);
        reset_platform();
        set_data_dir(folder.str());
        fresh_patient();
        ps.tk = 4.0f;
        if (row.trap) {
            EXPECT_THROW(read_current_starting_values(), RunError) << row.what;
        } else {
            EXPECT_NO_THROW(read_current_starting_values()) << row.what;
        }
        EXPECT_EQ(ps.tk, row.tk) << row.what;
        EXPECT_EQ(ps.sodium_channel_poisoning, row.poisoning) << row.what;
    }
    fs::remove(folder.path / "current" / "EASY.A"); // no teaching file: no change
    reset_platform();
    fresh_patient();
    EXPECT_NO_THROW(read_current_starting_values());
    reset_platform();
}

TEST(RoomRecord, ACurrentRecordNamesItsRoomAndReplaysInIt) {
    TempFolder folder;
    const fs::path json = record_in_room(folder, "current");
    const std::string text = read_file(json);
    EXPECT_NE(text.find("\"room\":\"current\""), std::string::npos);
    const auto read = record::record_from_json(text);
    ASSERT_EQ(read.error, record::ReadError::none);
    // The teaching texts the record keeps are the current room's.
    set_data_dir(VANTREL_SOURCE_DATA);
    ASSERT_FALSE(read.record.teaching.empty());
    EXPECT_EQ(read.record.teaching, record::teaching_texts("EASY.A", "current"));
    EXPECT_NE(read.record.teaching, record::teaching_texts("EASY.A"));
    // The comparison run played too (in this room, by the classic management while the room has
    // none of its own).
    EXPECT_TRUE(read.record.good_management.has_value());

    const ProgramRun same = run_program_with("--replay " + json.string());
    EXPECT_EQ(same.status, 0) << same.err;
    EXPECT_NE(same.out.find("came out the same"), std::string::npos);

    // The same record told it was classic replays in the classic room and comes out otherwise.
    const fs::path classic = folder.path / "classic.json";
    write_file(classic, replaced(text, "\"room\":\"current\",", ""));
    EXPECT_EQ(run_program_with("--replay " + classic.string()).status, 4);

    const fs::path unknown = folder.path / "unknown.json";
    write_file(unknown, replaced(text, "\"room\":\"current\"", "\"room\":\"attic\""));
    const ProgramRun bad = run_program_with("--replay " + unknown.string());
    EXPECT_EQ(bad.status, 2);
    EXPECT_NE(bad.err.find("room"), std::string::npos) << bad.err;

    const fs::path kind = folder.path / "kind.json";
    write_file(kind, replaced(text, "\"room\":\"current\"", "\"room\":7"));
    EXPECT_EQ(run_program_with("--replay " + kind.string()).status, 2);
}

TEST(RoomRecord, TheDebriefAndTheIndexNameTheCurrentRoom) {
    record::CaseRecord r;
    r.case_file = "EASY.A";
    r.started = "2026-12-25 10:00:00";
    const std::string classic_page = record::debrief_html(r);
    const std::string classic_entry = record::index_entry_of(r, "a.html").case_file;
    r.room = "current";
    EXPECT_NE(record::debrief_html(r).find("current room"), std::string::npos);
    EXPECT_EQ(record::index_entry_of(r, "a.html").case_file, "EASY.A (current room)");
    EXPECT_EQ(classic_page.find("current room"), std::string::npos);
    EXPECT_EQ(classic_entry, "EASY.A");
}

TEST(RoomRecord, AClassicRecordHasNoRoomField) {
    TempFolder folder;
    const std::string text = read_file(record_in_room(folder, "classic"));
    EXPECT_EQ(text.find("\"room\""), std::string::npos);
    EXPECT_EQ(record::record_from_json(text).record.room, "classic");
}

// ---- the model's changed effects ----

TEST(CurrentModel, AtropineDoesNotBringAsystoleBack) {
    // Asystole with full automaticity and atropine's whole dose, no catecholamine: only atropine
    // could end it. The classic room lets it, about one minute in three; the current never.
    for (const Room r : {Room::classic, Room::current}) {
        InRoom in(r);
        reset_platform();
        randomize(3.0);
        int left = 0;
        for (int i = 0; i < 200; ++i) {
            fresh_patient();
            ps.ry = rhythm::asystole;
            ps.tatr = 0.03f;
            ps.au = 1.0f;
            select_rhythm();
            left += ps.ry != rhythm::asystole;
        }
        if (r == Room::classic)
            EXPECT_GT(left, 40);
        else
            EXPECT_EQ(left, 0);
    }
}

TEST(CurrentModel, PacingCapturesASlowRhythmWithAPulseOnly) {
    InRoom in(Room::current);
    struct Row {
        const char* what;
        i16 rhythm;
        float own_rate;
        i16 pace_rate;
        float milliamps;
        float damage;
        bool captures;
    };
    const Row rows[] = {
        {"complete block, default current", rhythm::complete_block, 35.0f, 70, 0.0f, 0.0f, true},
        {"2:1 block", rhythm::block_2_to_1, 40.0f, 80, 80.0f, 0.0f, true},
        {"slow sinus", rhythm::sinus, 38.0f, 70, 0.0f, 0.0f, true},
        {"slow atrial fibrillation", rhythm::atrial_fib, 40.0f, 70, 0.0f, 0.0f, true},
        {"V-tach", rhythm::v_tach, 150.0f, 70, 120.0f, 0.0f, false},
        {"agonal", rhythm::agonal, 0.0f, 70, 120.0f, 0.0f, false},
        {"a faster own rate", rhythm::sinus, 90.0f, 70, 0.0f, 0.0f, false},
        {"under the threshold", rhythm::complete_block, 35.0f, 70, 40.0f, 0.0f, false},
        {"damaged heart", rhythm::complete_block, 35.0f, 70, 70.0f, 0.3f, false},
        {"asystole", rhythm::asystole, 0.0f, 70, 120.0f, 0.0f, false},
        {"fibrillation", rhythm::v_fib, 0.0f, 70, 120.0f, 0.0f, false},
        {"not pacing", rhythm::complete_block, 35.0f, 0, 0.0f, 0.0f, false},
    };
    for (const Row& row : rows) {
        fresh_patient();
        ps.ry = row.rhythm;
        ps.heart_rate = row.own_rate;
        ps.pace_rate = row.pace_rate;
        ps.pace_ma = row.milliamps;
        ps.ad = row.damage;
        current_room_after_trace();
        EXPECT_EQ(ps.pace_captured, row.captures ? 1 : 0) << row.what;
        EXPECT_EQ(ps.heart_rate, row.captures ? row.pace_rate : row.own_rate) << row.what;
    }
}

TEST(CurrentModel, LowFlowWithAPulseHarmsTheBrainAfterThreeMinutes) {
    InRoom in(Room::current);
    struct Row {
        const char* case_file;
        float weight, systolic;
        bool harms;
    };
    const Row rows[] = {
        {"EASY.J", 80.0f, 30.0f, true},  // an adult's V-tach with a systolic of 30
        {"EASY.J", 80.0f, 75.0f, false}, // above an adult's floor of 70
        {"PEDI.K", 3.7f, 45.0f, false},  // a newborn's floor is 40
        {"PEDI.K", 3.7f, 35.0f, true},
        {"PEDI.H", 16.0f, 55.0f, true}, // a 4-year-old's floor is 58
    };
    for (const Row& row : rows) {
        fresh_patient(row.case_file, row.weight);
        ps.heart_rate = 100.0f; // normal at every age: the pressure stands as given
        ps.S = 0.3f;
        for (int minute = 0; minute < 6; ++minute) {
            ps.cy = static_cast<i16>(minute);
            ps.bp = row.systolic;
            current_room_after_pressure();
            if (minute < 3) {
                EXPECT_EQ(ps.cns, 0.0f) << row.case_file << " " << row.systolic;
            }
        }
        EXPECT_EQ(ps.cns > 0.0f, row.harms) << row.case_file << " " << row.systolic;
    }
}

TEST(CurrentModel, ChildrenAreJudgedByTheirAge) {
    InRoom in(Room::current);
    EXPECT_EQ(hypotension_limit(3.0f / 52.0f), 60.0f);
    EXPECT_EQ(hypotension_limit(0.5f), 70.0f);
    EXPECT_EQ(hypotension_limit(4.0f), 78.0f);
    EXPECT_EQ(hypotension_limit(12.0f), 90.0f);
    // A systolic of 80 with a pulse at the end: low for an adult (dies of low pressure), normal
    // for a 4-year-old.
    for (const auto& [file, weight, low] :
         {std::tuple{"EASY.A", 75.0f, true}, std::tuple{"PEDI.H", 16.0f, false}}) {
        fresh_patient(file, weight);
        ps.cy = 30;
        ps.bp = 80.0f;
        current_room_outcome_index();
        EXPECT_EQ(ps.outcome_index == 11, low) << file;
        current_room_end_flags(); // "the pressure was still low for the age"
        EXPECT_EQ(ps.problem_flags[17], low ? 1 : 0) << file;
    }
}

// The ICU of today shocks a recurrence: a damaged heart's tendency to fibrillate kills only when
// it is a storm, not for want of an antiarrhythmic after the return.
TEST(CurrentModel, FibrillationRecursInTheIcuOnlyInAStorm) {
    struct Row {
        Room room;
        float tendency;
        bool recurs;
    };
    const Row rows[] = {
        {Room::classic, 0.06f, true},
        {Room::current, 0.06f, false},
        {Room::current, 0.19f, false},
        {Room::current, 0.25f, true},
    };
    for (const Row& row : rows) {
        InRoom in(row.room);
        fresh_patient("EASY.A", 75.0f);
        ps.cy = 30;
        ps.fp = row.tendency;
        if (row.room == Room::current)
            current_room_outcome_index();
        else
            choose_outcome_index();
        EXPECT_EQ(ps.outcome_index == 10, row.recurs) << row.tendency;
    }
}

TEST(CurrentModel, ARateSlowedByDrugsIsJudgedByTheChildsAge) {
    InRoom in(Room::current);
    struct Row {
        const char* case_file;
        float weight, rate;
        bool slow;
    };
    const Row rows[] = {
        {"PEDI.A", 9.4f, 85.0f, true}, // an infant: slow under 100
        {"PEDI.A", 9.4f, 110.0f, false},
        {"PEDI.B", 14.0f, 70.0f, true},  // a 3-year-old: under 80
        {"EASY.A", 75.0f, 70.0f, false}, // an adult: the classic 50
    };
    for (const Row& row : rows) {
        fresh_patient(row.case_file, row.weight);
        ps.dea = -0.3f; // a beta-blocker's or verapamil's slowing
        ps.heart_rate = row.rate;
        current_room_after_pressure();
        EXPECT_EQ(ps.problem_flags[2], row.slow ? 1 : 0) << row.case_file << " " << row.rate;
    }
}

TEST(CurrentModel, AmiodaroneCalmsTheHeartAndAFastDoseLowersThePressure) {
    InRoom in(Room::current);
    struct Row {
        float amio; // mg/kg given
        float irritability_left_at_most, irritability_left_at_least;
    };
    // 300 mg in 70 kg, 150 mg more, 5 mg/kg in a child.
    const Row rows[] = {{0.0f, 1.0f, 1.0f}, {4.3f, 0.55f, 0.50f}, {6.4f, 0.50f, 0.45f}};
    for (const Row& row : rows) {
        fresh_patient();
        ps.dr = 0.5f;
        ps.fp = 0.2f;
        ps.fv = 1.0f;
        ps.amio = row.amio;
        current_room_kinetics();
        EXPECT_LE(ps.dr, 0.5f * row.irritability_left_at_most + 1e-6f) << row.amio;
        EXPECT_GE(ps.dr, 0.5f * row.irritability_left_at_least - 1e-6f) << row.amio;
        EXPECT_LE(ps.fp, 0.2f * row.irritability_left_at_most + 1e-6f) << row.amio;
        if (row.amio > 0.0f) {
            EXPECT_LT(ps.fv, 1.0f);       // the dose given at once
            EXPECT_LT(ps.amio, row.amio); // and the level falls
            const float first_fall = 1.0f - ps.fv;
            ps.fv = 1.0f;
            current_room_kinetics(); // a minute later the hypotension fades
            EXPECT_LT(1.0f - ps.fv, first_fall);
        }
    }
}

// Amiodarone holds a returned rhythm as lidocaine does: a fibrillation tendency the outcome would
// read as "fibrillation recurs" falls below it while the level lasts.
TEST(CurrentModel, AmiodaroneHoldsAReturnedRhythm) {
    InRoom in(Room::current);
    struct Row {
        float amio; // mg/kg in the body
        float fp_at_most;
    };
    // none; 300 mg in 75 kg (4 mg/kg); half that level, fading.
    const Row rows[] = {{0.0f, 0.08f}, {4.0f, 0.0f}, {2.0f, 0.03f}};
    for (const Row& row : rows) {
        fresh_patient("EASY.A", 75.0f);
        ps.dr = 0.3f;
        ps.fp = 0.08f;
        ps.amio = ps.amio_seen = row.amio; // given earlier: no fresh hypotension
        current_room_kinetics();
        EXPECT_LE(ps.fp, row.fp_at_most + 1e-6f) << row.amio;
        EXPECT_GE(ps.fp, 0.0f);
    }
}

// Every minute a shockable arrest waits for its first shock harms the heart and the brain.
TEST(CurrentModel, EveryMinuteBeforeTheFirstShockHarms) {
    InRoom in(Room::current);
    struct Row {
        const char* what;
        int shock_minute; // the minute whose orders gave the first shock (-1 none)
        float damage;     // heart and brain damage added after 6 minutes of V-fib
    };
    const Row rows[] = {
        {"shocked in the minute V-fib was seen", 0, 0.0f},
        {"shocked 3 minutes late", 3, 0.06f},
        {"never shocked", -1, 0.10f},
    };
    for (const Row& row : rows) {
        fresh_patient();
        ps.S = 0.0f;
        for (int minute = 0; minute <= 5; ++minute) {
            ps.cy = static_cast<i16>(minute);
            ps.ry = rhythm::v_fib;
            ps.bp = 0.0f;
            if (row.shock_minute >= 0 && minute == row.shock_minute + 1) ps.shocks_in_arrest = 1;
            current_room_after_pressure();
        }
        EXPECT_NEAR(ps.ad, row.damage, 1e-5f) << row.what;
        EXPECT_NEAR(ps.cns, row.damage, 1e-5f) << row.what;
    }
}

// Saline dilutes: under a haematocrit of 21 the heart pumps less; blood keeps it up.
TEST(CurrentModel, AnaemiaWeakensTheHeart) {
    InRoom in(Room::current);
    struct Row {
        float hct, contractility_after;
    };
    const Row rows[] = {{30.0f, 1.0f}, {21.0f, 1.0f}, {14.0f, 2.0f / 3.0f}, {-3.0f, 0.0f}};
    for (const Row& row : rows) {
        fresh_patient();
        ps.hct = row.hct;
        ps.ct = 1.0f;
        current_room_kinetics();
        EXPECT_NEAR(ps.ct, row.contractility_after, 1e-5f) << row.hct;
    }
}

// A bleeding patient pushed above a systolic of 100 bleeds faster; at 100 or in a case that is
// not bleeding, nothing more is lost.
TEST(CurrentModel, APressureAboveThePermissiveRangeBleedsFaster) {
    InRoom in(Room::current);
    struct Row {
        i16 problem;
        float bp, hct_lost;
    };
    const Row rows[] = {
        {problem::blood_loss, 120.0f, 0.4f},
        {problem::blood_loss, 100.0f, 0.0f},
        {0, 120.0f, 0.0f},
    };
    for (const Row& row : rows) {
        fresh_patient();
        ps.xl = row.problem;
        ps.bp = row.bp;
        ps.hct = 30.0f;
        ps.vol = 1.0f;
        current_room_after_pressure();
        EXPECT_NEAR(30.0f - ps.hct, row.hct_lost, 1e-4f) << row.problem << " " << row.bp;
        EXPECT_NEAR(1.0f - ps.vol, row.hct_lost / 40.0f, 1e-5f) << row.problem << " " << row.bp;
    }
}

// A glucose left under 40 harms the brain after ten minutes; a glucose given in time does not.
TEST(CurrentModel, HypoglycaemiaLeftTenMinutesHarmsTheBrain) {
    InRoom in(Room::current);
    struct Row {
        float sugar;
        int minutes;
        float brain;
    };
    const Row rows[] = {
        {10.0f, 10, 0.0f}, {10.0f, 12, 0.03f}, {0.0f, 11, 0.02f}, {40.0f, 30, 0.0f}};
    for (const Row& row : rows) {
        fresh_patient();
        ps.S = 0.0f;
        ps.sgl = row.sugar;
        for (int minute = 0; minute < row.minutes; ++minute) current_room_after_pressure();
        EXPECT_NEAR(ps.cns, row.brain, 1e-5f) << row.sugar << " for " << row.minutes;
    }
    fresh_patient();
    ps.sgl = 10.0f;
    for (int minute = 0; minute < 8; ++minute) current_room_after_pressure();
    ps.sgl = 150.0f; // the dextrose
    current_room_after_pressure();
    ps.sgl = 10.0f; // low again: the count starts over
    for (int minute = 0; minute < 8; ++minute) current_room_after_pressure();
    EXPECT_EQ(ps.cns, 0.0f);
}

TEST(CurrentModel, ALevelGoneWrongIsClearedBeforeItReachesThePressure) {
    InRoom in(Room::current);
    for (const float bad : {std::nanf(""), -5.0f, std::numeric_limits<float>::infinity()}) {
        fresh_patient();
        ps.amio = ps.sed = ps.mag = ps.norepinephrine_rate = bad;
        ps.fv = 1.0f;
        current_room_kinetics();
        EXPECT_TRUE(std::isfinite(ps.fv)) << bad;
        EXPECT_EQ(ps.amio, 0.0f);
        EXPECT_EQ(ps.sed, 0.0f);
    }
}

TEST(CurrentModel, AnObstructedAirwayDoesNotOxygenateUntilIntubated) {
    InRoom in(Room::current);
    for (const i16 tube : {0, 1}) {
        fresh_patient("PEDI.H", 16.0f);
        ps.et = tube;
        ps.au = 1.0f;
        ps.ct = 1.0f;
        current_room_kinetics();
        EXPECT_EQ(ps.au < 0.6f, tube == 0);
    }
    fresh_patient("EASY.A"); // no airway problem
    ps.au = 1.0f;
    current_room_kinetics();
    EXPECT_EQ(ps.au, 1.0f);
}

// The current room has no hyperventilation order: its tube, ventilated by the therapist, is what
// the model reads as ventilation; the classic room reads the order alone.
TEST(CurrentModel, TheTubeIsTheVentilationWhereTheClassicRoomReadsHyperventilation) {
    struct Row {
        Room room;
        i16 tube, hyperventilation;
        bool ventilated;
    };
    const Row rows[] = {
        {Room::classic, 1, 0, false}, {Room::classic, 0, 1, true},  {Room::classic, 1, 1, true},
        {Room::current, 1, 0, true},  {Room::current, 0, 0, false},
    };
    for (const Row& row : rows) {
        InRoom in(row.room);
        fresh_patient("EASY.L");
        ps.et = row.tube;
        ps.hyp = row.hyperventilation;
        ps.bic = 15.0f;
        ps.ad = 0.2f;
        ps.tk = 4.0f;
        ps.temp = 98.6f;
        ps.ca = 9.0f;
        ps.sgl = 100.0f;
        ps.vol = 1.0f;
        EXPECT_EQ(ventilated(), row.ventilated) << row.tube << row.hyperventilation;
        derive_heart_parameters();
        const float irritability = ps.dr;
        ps.hyp = static_cast<i16>(row.ventilated ? 1 : 0);
        set_room(Room::classic);
        derive_heart_parameters(); // the classic room with the order as the ventilation
        EXPECT_FLOAT_EQ(irritability, ps.dr) << row.tube << row.hyperventilation;
        // An acidotic arrest without the ventilation is problem 12.
        set_room(row.room);
        ps.et = row.tube;
        ps.hyp = row.hyperventilation;
        ps.problem_flags = {};
        ps.cy = 6;
        ps.bp = 0.0f;
        check_problems_each_minute();
        EXPECT_EQ(ps.problem_flags[12] == 1, !row.ventilated) << row.tube << row.hyperventilation;
    }
}

// A hypoxic arrest recovers once the tube is in; the order once needed beside it is gone.
TEST(CurrentModel, AHypoxicArrestNeedsTheTubeOnly) {
    InRoom in(Room::current);
    for (const i16 tube : {0, 1}) {
        fresh_patient("PEDI.K", 3.5f);
        ps.et = tube;
        ps.hyp = 0;
        ps.au = 1.0f;
        current_room_kinetics();
        EXPECT_EQ(ps.au < 1.0f, tube == 0) << tube;
    }
}

TEST(CurrentModel, AShockAboveTenJoulesPerKiloHarmsTheHeartOnce) {
    InRoom in(Room::current);
    fresh_patient("PEDI.H", 10.0f);
    ps.energy_too_high = 1;
    ps.last_shock_joules = 200.0f; // 20 J/kg
    current_room_after_pressure();
    EXPECT_FLOAT_EQ(ps.ad, 0.12f);
    EXPECT_EQ(ps.energy_too_high, 2);
    current_room_after_pressure();
    EXPECT_FLOAT_EQ(ps.ad, 0.12f);
    EXPECT_TRUE(current_checkpoint(8));
}

TEST(CurrentModel, TheChecklistSeesALateShockALateEpinephrineAndNoAntiarrhythmic) {
    InRoom in(Room::current);
    struct Row {
        const char* what;
        const char* rhythms; // one rhythm code a minute from minute 0
        int shock_minute;    // the minute whose orders gave the shocks (-1 none)
        i16 shocks;
        int epi_minute; // -1 none
        int checkpoint;
        bool holds;
    };
    const Row rows[] = {
        {"VF unshocked for 3 minutes", "1111111", -1, 0, -1, 0, true},
        {"VF shocked in minute 1", "1111111", 1, 1, -1, 0, false},
        {"VF shocked, a pulse, VF again unshocked", "16661111", 0, 1, -1, 0, true},
        {"asystole without epinephrine", "3333333", -1, 0, -1, 1, true},
        {"asystole, epinephrine in minute 2", "3333333", -1, 0, 2, 1, false},
        {"epinephrine 6 minutes ago in arrest", "33333333", -1, 0, 0, 2, true},
        {"epinephrine 4 minutes ago", "3333333", -1, 0, 2, 2, false},
        {"epinephrine before a pulse came back, a new arrest", "33666333333", -1, 0, 0, 2, false},
        {"three shocks, still VF, no antiarrhythmic", "1111111", 1, 3, -1, 3, true},
        {"two shocks", "1111111", 1, 2, -1, 3, false},
        {"a pulse after VF, then a low pressure", "11666666", 0, 1, -1, 10, true},
        {"a pulse after VF, the low pressure only 2 minutes", "11666", 0, 1, -1, 10, false},
    };
    for (const Row& row : rows) {
        fresh_patient();
        const std::string rhythms = row.rhythms;
        for (int minute = 0; minute < static_cast<int>(rhythms.size()); ++minute) {
            ps.cy = static_cast<i16>(minute);
            ps.ry = static_cast<i16>(rhythms[static_cast<std::size_t>(minute)] - '0');
            ps.bp = ps.ry == rhythm::sinus ? (row.checkpoint == 10 ? 45.0f : 120.0f) : 0.0f;
            ps.last_epi_minute = static_cast<i16>(
                row.epi_minute >= 0 && minute > row.epi_minute ? row.epi_minute : -1);
            if (minute == row.shock_minute + 1) ps.shocks_in_arrest = row.shocks;
            current_room_after_pressure();
        }
        EXPECT_EQ(current_checkpoint(row.checkpoint), row.holds) << row.what;
    }
}

// ---- whole cases ----

// One case of each series, played to its end in the current room by its classic management
// (whose orders this room answers too): the room runs the whole flow, evaluation included.
TEST(CurrentRoomCases, ACaseOfEachSeriesPlaysToItsEnd) {
    InRoom in(Room::current);
    for (const char* file : {"EASY.A", "PEDI.H", "DIFF.H"}) {
        SCOPED_TRACE(file);
        std::vector<scripted::Rule> rules;
        std::string error;
        ASSERT_TRUE(scripted::read_management_file(
            std::string(VANTREL_SOURCE_DATA) + "/../tools/managements/" + file, rules, error))
            << error;
        scripted::ScriptedPhysician doctor(file, rules, 3);
        EXPECT_EQ(scripted::play_program(doctor, VANTREL_SOURCE_DATA, 11), 0) << doctor.failure();
        ASSERT_EQ(doctor.results().size(), 3u);
        for (const scripted::CaseResult& r : doctor.results()) {
            EXPECT_GE(r.outcome_index, 0);
            EXPECT_LE(r.outcome_index, 14);
        }
    }
}

// Every case of the library plays to its end in the current room, left alone and managed.
TEST(CurrentRoomCases, EveryCasePlaysToItsEndLeftAloneAndManaged) {
    InRoom in(Room::current);
    ASSERT_EQ(all_case_files().size(), 44u);
    for (std::string_view name : all_case_files()) {
        const std::string file(name);
        SCOPED_TRACE(file);
        std::vector<scripted::Rule> rules;
        std::string error;
        ASSERT_TRUE(scripted::read_management_file(
            std::string(VANTREL_SOURCE_DATA) + "/../tools/managements/" + file, rules, error));
        for (const auto& management : {std::vector<scripted::Rule>{}, rules}) {
            scripted::ScriptedPhysician doctor(file, management, 1);
            EXPECT_EQ(scripted::play_program(doctor, VANTREL_SOURCE_DATA, 3), 0)
                << doctor.failure();
            ASSERT_EQ(doctor.results().size(), 1u);
            EXPECT_GE(doctor.results().front().outcome_index, 0);
        }
    }
}
