#pragma once
// The record of one case as plain values: what the screens showed minute by minute, every order
// line and its answer, and how the case ended. Written as JSON (docs/record.md), read back for
// --replay, and turned into the debrief page.
#include <optional>
#include <string>
#include <vector>

namespace vantrel::record {

inline constexpr int kSchemaVersion = 1;
// The recorder's revision, written in every record. Records without it (revision 1) were kept
// by a recorder that lost the replies under a debug screen and marked a hyperventilation or a
// delayed IV as refused: --replay does not hold those fields against them.
inline constexpr int kRecorderRevision = 2;

struct Minute {
    int minute = 0;
    std::string clock; // "14:05", as the vital-sign line shows it
    int rhythm = 0;    // the model's rhythm code
    std::string rhythm_name;
    int rate = 0;                         // as displayed
    std::optional<int> systolic;          // as displayed; none when the screen shows no pressure
    std::optional<int> diastolic;         // 0 when the screen shows "/0"
    std::string pulse;                    // NO, FAINT, WEAK, GOOD
    std::vector<std::string> vital_lines; // the three lines under the monitor
    bool iv = false;
    bool tube = false;
    std::vector<std::string> drips; // "dopamine 10 mcg/kg/min", "IV fluid 200 cc/hr", ...
    std::vector<std::string> shown; // results and staff lines shown within the minute
    std::string keys;               // the keys the program took within the minute (key script)
};

struct Effect {
    std::string kind; // shock, drug, infusion, procedure, test, command, none
    std::string name; // defibrillation, epinephrine, IV line, ...
    std::optional<double> joules;
    std::optional<double> amount; // as ordered
    std::string unit;             // mg, cc, amp, mEq, g, units, min
    std::optional<double> per_kg; // amount / weight
};

struct Order {
    int minute = 0;
    std::string text;                      // as typed
    std::string echo;                      // what the staff understood
    bool accepted = false;                 // passed the staff's check
    bool carried_out = false;              // accepted and done by the staff, at once or delayed
    std::vector<std::string> reply;        // the staff's lines after the order
    std::vector<std::string> answers;      // numbers or letters typed at the order's questions
    std::vector<std::string> answer_units; // each answer's unit ("mg/min", "J"; "" for Y/N)
    bool delayed = false;                  // carried out, but it took effect at a later minute
    std::optional<int> started_at;         // that minute, once it came; none while it had not
    Effect effect;
};

// The same patient, played by the case's scripted good management from the same seed.
struct Comparison {
    std::vector<Minute> minutes;
    std::vector<Order> orders;
    std::string ended;
    int outcome_index = 0;
    std::string outcome;
};

// The attempt a rewound case started from: its record, the minute the learner took over, and
// that attempt as it went, so that the debrief can set the two side by side from that minute.
struct Branch {
    std::string record; // the record file, as named on the command line
    int minute = 0;     // the first minute the learner played again
    std::string started;
    std::vector<Minute> minutes;
    std::vector<Order> orders;
    std::string ended;
    std::optional<int> outcome_index;
    std::string outcome;
    std::vector<std::string> evaluation;
};

struct CaseRecord {
    int schema = kSchemaVersion;
    int recorder = kRecorderRevision;
    std::string case_file;             // "EASY.A"
    std::string case_hash;             // of the case file's bytes, hex
    std::string series;                // "EASY", "PEDI", "DIFF"
    std::vector<std::string> problems; // the catalogue's problems listing the case
    double weight = 0.0;               // kg, as used by the model
    std::string seed;                  // the random position at the case's start, hex
    std::string started;               // local date and time, "2026-12-22 07:15:04"
    std::string front_end;             // terminal, window, browser, headless
    std::string room = "classic";      // classic or current; the JSON holds it only for current
    std::vector<std::string> history;  // the history page
    std::string start_keys;            // keys taken before the first minute (the history page)
    std::vector<Minute> minutes;
    std::vector<Order> orders;
    std::string ended; // transfer, quit, time's up, left
    std::optional<int> outcome_index;
    std::string outcome;
    std::vector<std::string> evaluation; // the problem texts of the evaluation
    std::vector<std::string> teaching;   // the case's teaching texts
    std::optional<Comparison> good_management;
    std::optional<Branch> branched_from; // a rewound attempt only; absent from other records
};

} // namespace vantrel::record
