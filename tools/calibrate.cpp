// Plays every case file many times with four managements and reports the outcome shares with
// their 95 % (Wilson) intervals: its scripted good management (managements/CASE), no management
// at all, the standard resuscitation that does not look for the cause (managements/STANDARD)
// and the common error the case teaches against (managements/errors/CASE, where there is one).
// A case writer sees that the teaching points save the patient, that neglect and the trap do
// not, and how much of the case rests on finding its particular problem.
//
//   calibrate [--room R] [--runs N] [--seed S] [--jobs J] [--data DIR] [--managements DIR]
//             [CASE ...]
//   calibrate --write [...]      regenerates docs/calibration.md and the README's summary table
//   calibrate --trace [--with FILE] CASE ...
//
// --room current plays the room of today's practice with its own managements
// (managements/current/...); --write then rewrites only that room's part of the page, and the
// README's summary of it where the README has its markers. The classic room's --write keeps the
// current room's part as it was.
//
// Every (case, management) pair is played in a child process of its own, J at a time, from the
// seed S + 4 x (the case's place in the catalogue) + (0 good, 1 none, 2 standard, 3 error), so a
// table is the same whatever J is and a single case can be played again alone.
//
// --trace plays each named case once with its good management (or with FILE of the managements
// folder, such as STANDARD or errors/DIFF.G) and prints every order prompt: what the physician
// saw and the order typed.
#include "base/room.h"
#include "drivers/scripted_physician.h"
#include "flow/catalogue.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

using namespace vantrel;
using namespace vantrel::scripted;

namespace {

constexpr int kColumns = 4;
constexpr const char* kColumnNames[kColumns] = {"Good management", "No management",
                                                "Standard resuscitation", "Common error"};
constexpr const char* kSummaryBegin = "<!-- calibration summary: written by calibrate --write -->";
constexpr const char* kSummaryEnd = "<!-- end of calibration summary -->";
// The current room's part of the page and of the README.
constexpr const char* kCurrentBegin =
    "<!-- current room calibration: written by calibrate --room current --write -->";
constexpr const char* kCurrentEnd = "<!-- end of current room calibration -->";
constexpr const char* kCurrentSummaryBegin =
    "<!-- current room calibration summary: written by calibrate --room current --write -->";
constexpr const char* kCurrentSummaryEnd = "<!-- end of current room calibration summary -->";

struct Options {
    int runs = 1000;
    unsigned long long seed = 1;
    int jobs = 0; // 0: one per processor
    std::string data = VANTREL_SOURCE_DATA;
    std::string managements; // empty: the room's own folder of tools/managements
    Room room = Room::classic;
    std::string with; // --trace: the management file to play instead of the case's own
    std::vector<std::string> cases;
    bool trace = false;
    bool write = false;
};

bool parse_options(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool has_value = i + 1 < argc;
        if (a == "--runs" && has_value)
            o.runs = std::atoi(argv[++i]);
        else if (a == "--seed" && has_value)
            o.seed = std::strtoull(argv[++i], nullptr, 10);
        else if (a == "--jobs" && has_value)
            o.jobs = std::atoi(argv[++i]);
        else if (a == "--data" && has_value)
            o.data = argv[++i];
        else if (a == "--managements" && has_value)
            o.managements = argv[++i];
        else if (a == "--room" && has_value) {
            const std::optional<Room> r = room_from_name(argv[++i]);
            if (!r) return false;
            o.room = *r;
        } else if (a == "--with" && has_value)
            o.with = argv[++i];
        else if (a == "--trace")
            o.trace = true;
        else if (a == "--write")
            o.write = true;
        else if (!a.empty() && a[0] != '-')
            o.cases.push_back(a);
        else
            return false;
    }
    if (o.runs < 1 || o.jobs < 0) return false;
    if (o.managements.empty())
        o.managements = std::string(VANTREL_SOURCE_DATA "/../tools/managements") +
                        (o.room == Room::current ? "/current" : "");
    if (o.jobs == 0) o.jobs = std::max(1L, sysconf(_SC_NPROCESSORS_ONLN));
    if (o.cases.empty())
        for (std::string_view f : all_case_files()) o.cases.emplace_back(f);
    return true;
}

// The catalogue problems of a file, e.g. "A. V-tach, J. Narcotic O.D".
std::string problems_of(std::string_view file) {
    std::string out;
    for (const CatalogueEntry& e : catalogue())
        for (std::string_view f : e.files)
            if (f == file) {
                if (!out.empty()) out += ", ";
                out += e.problem.empty() ? std::string(1, e.letter) + " (no menu line)"
                                         : std::string(e.problem);
            }
    return out;
}

unsigned long long seed_of(const Options& o, const std::string& file, int column) {
    const auto& files = all_case_files();
    const auto at = std::find(files.begin(), files.end(), file);
    return o.seed + 4 * static_cast<unsigned long long>(at - files.begin()) +
           static_cast<unsigned long long>(column);
}

// ---- the shares and their intervals ----

struct Share {
    double p = 0, low = 0, high = 0;
};

// The Wilson score interval at 95 %: honest near 0 % and 100 %, where the normal one is not.
Share wilson(int k, int n) {
    if (n <= 0) return {};
    constexpr double z = 1.959964;
    const double p = static_cast<double>(k) / n, z2n = z * z / n;
    const double centre = (p + z2n / 2.0) / (1.0 + z2n);
    const double half = z * std::sqrt(p * (1.0 - p) / n + z2n / (4.0 * n)) / (1.0 + z2n);
    return {p, std::max(0.0, centre - half), std::min(1.0, centre + half)};
}

struct Column {
    bool played = false;
    int n = 0, recovers = 0, damaged = 0, dies = 0;
    int pulseless_start = 0; // runs whose first order prompt showed no pressure
    bool weight_from_history = true;
};

std::string percent(double x) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%.1f", 100.0 * x);
    return buf;
}

std::string share_text(int k, int n) {
    const Share s = wilson(k, n);
    return percent(s.p) + " (" + percent(s.low) + "–" + percent(s.high) + ")";
}

// "recovers 81.0 (77.1–84.4) · damaged ... · dies ..."
std::string cell(const Column& c) {
    if (!c.played) return "";
    return "recovers " + share_text(c.recovers, c.n) + " · damaged " + share_text(c.damaged, c.n) +
           " · dies " + share_text(c.dies, c.n);
}

// ---- playing, one child process per (case, management) ----

struct Task {
    std::size_t row;
    int column;
    std::vector<Rule> rules;
};

// Plays one task in this (child) process and writes "outcome weight-from-history
// pulseless-at-start" per run: the last is whether the run's first order prompt showed no
// pressure, what makes a case an arrest case.
int play_task(const Options& o, const std::string& file, const Task& t, std::FILE* out) {
    std::vector<int> pulseless;
    const ScriptedPhysician* seen = nullptr;
    const auto first_prompt = [&] {
        if (seen && pulseless.size() == seen->results().size())
            pulseless.push_back(seen->view().bp <= 0.0f ? 1 : 0);
        return true;
    };
    ScriptedPhysician doctor(file, t.rules, o.runs, first_prompt);
    seen = &doctor;
    set_room(o.room);
    const int status = play_program(doctor, o.data, seed_of(o, file, t.column));
    for (std::size_t i = 0; i < doctor.results().size(); ++i) {
        const CaseResult& r = doctor.results()[i];
        std::fprintf(out, "%d %d %d\n", r.outcome_index, r.history_weight ? 1 : 0,
                     i < pulseless.size() ? pulseless[i] : 0);
    }
    if (status != 0 || static_cast<int>(doctor.results().size()) != o.runs) {
        std::fprintf(stderr, "%s (%s): the run stopped (status %d) after %zu cases. %s\n",
                     file.c_str(), kColumnNames[t.column], status, doctor.results().size(),
                     doctor.failure().c_str());
        return 1;
    }
    return 0;
}

void count(Column& c, int outcome, bool weight_from_history, bool pulseless_start) {
    c.played = true;
    ++c.n;
    if (pulseless_start) ++c.pulseless_start;
    if (good_outcome(outcome))
        ++c.recovers;
    else if (died(outcome))
        ++c.dies;
    else
        ++c.damaged;
    c.weight_from_history = c.weight_from_history && weight_from_history;
}

struct Running {
    pid_t pid;
    std::FILE* out;
    const Task* task;
};

// Reads what a finished child wrote.
bool collect(const Running& r, int status, std::vector<std::array<Column, kColumns>>& table) {
    std::rewind(r.out);
    Column& c = table[r.task->row][static_cast<std::size_t>(r.task->column)];
    c.played = true;
    int outcome = 0, from_history = 0, pulseless = 0;
    while (std::fscanf(r.out, "%d %d %d", &outcome, &from_history, &pulseless) == 3)
        count(c, outcome, from_history != 0, pulseless != 0);
    std::fclose(r.out);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool play_all(const Options& o, const std::vector<Task>& tasks,
              std::vector<std::array<Column, kColumns>>& table) {
    std::vector<Running> running;
    bool ok = true;
    const auto wait_one = [&] {
        int status = 0;
        const pid_t done = waitpid(-1, &status, 0);
        const auto it = std::find_if(running.begin(), running.end(),
                                     [&](const Running& r) { return r.pid == done; });
        if (it == running.end()) { // no child left to wait for: nothing more will come
            for (const Running& r : running) std::fclose(r.out);
            running.clear();
            ok = false;
            return;
        }
        ok = collect(*it, status, table) && ok;
        running.erase(it);
    };
    for (const Task& t : tasks) {
        while (static_cast<int>(running.size()) >= o.jobs) wait_one();
        std::FILE* out = std::tmpfile();
        if (!out) {
            std::perror("calibrate: tmpfile");
            return false;
        }
        std::fflush(nullptr);
        const pid_t pid = fork();
        if (pid < 0) {
            std::perror("calibrate: fork");
            std::fclose(out);
            return false;
        }
        if (pid == 0) {
            const int status = play_task(o, o.cases[t.row], t, out);
            std::fflush(out);
            std::fflush(stderr);
            _exit(status);
        }
        running.push_back({pid, out, &t});
    }
    while (!running.empty()) wait_one();
    return ok;
}

// ---- the document ----

struct Series {
    const char* prefix;
    const char* name;
};
constexpr Series kSeries[] = {
    {"EASY", "Easier (EASY)"}, {"PEDI", "Pediatric (PEDI)"}, {"DIFF", "Difficult (DIFF)"}};

std::string summary_table(const Options& o,
                          const std::vector<std::array<Column, kColumns>>& table) {
    std::ostringstream s;
    s << "| Series | Good management | No management | Standard resuscitation | Common error "
         "|\n|---|---|---|---|---|\n";
    for (const Series& series : kSeries) {
        s << "| " << series.name;
        for (int c = 0; c < kColumns; ++c) {
            double sum = 0;
            int cases = 0;
            for (std::size_t i = 0; i < o.cases.size(); ++i) {
                const Column& col = table[i][static_cast<std::size_t>(c)];
                if (o.cases[i].rfind(series.prefix, 0) != 0 || !col.played || col.n == 0) continue;
                sum += static_cast<double>(col.recovers) / col.n;
                ++cases;
            }
            char buf[48];
            if (cases == 0)
                std::snprintf(buf, sizeof buf, "–");
            else
                std::snprintf(buf, sizeof buf, "%.0f%% (%d cases)", 100.0 * sum / cases, cases);
            s << " | " << buf;
        }
        s << " |\n";
    }
    return s.str();
}

// An arrest case: with no management, most runs show no pressure at the first order prompt.
bool arrest_case(const std::array<Column, kColumns>& row) {
    const Column& none = row[1];
    return none.played && 2 * none.pulseless_start > none.n;
}

std::string case_table(const Options& o, const std::vector<std::array<Column, kColumns>>& table,
                       bool mark_arrests = false) {
    std::ostringstream s;
    s << "| Case | Problems | Good management | No management | Standard resuscitation | "
         "Common error |\n|---|---|---|---|---|---|\n";
    for (std::size_t i = 0; i < o.cases.size(); ++i) {
        s << "| " << o.cases[i] << " | " << problems_of(o.cases[i]);
        if (mark_arrests && arrest_case(table[i])) s << " (arrest)";
        for (const Column& c : table[i]) s << " | " << cell(c);
        s << " |\n";
    }
    return s.str();
}

// Whether good management clearly saves more patients than `other`: its interval lies wholly
// above the other's.
bool beats(const Column& good, const Column& other) {
    if (!other.played) return true;
    return wilson(good.recovers, good.n).low > wilson(other.recovers, other.n).high;
}

constexpr const char* kWhyPlaceholder = "*to be written after the final regeneration.*";

// The reasons already written after "Why:" in one room's part of the page, by case, so that
// regenerating the page keeps them.
std::map<std::string, std::string> written_reasons(const std::string& part) {
    std::map<std::string, std::string> reasons;
    std::istringstream in(part);
    std::string line, file;
    while (std::getline(in, line)) {
        if (line.rfind("- **", 0) == 0) {
            const auto end = line.find("**", 4);
            file = end == std::string::npos ? "" : line.substr(4, end - 4);
        } else if (!file.empty() && line.rfind("  Why: ", 0) == 0) {
            const std::string why = line.substr(7);
            if (why != kWhyPlaceholder) reasons[file] = why;
            file.clear();
        }
    }
    return reasons;
}

std::string not_beaten(const Options& o, const std::vector<std::array<Column, kColumns>>& table,
                       const std::map<std::string, std::string>& reasons) {
    std::ostringstream s;
    int listed = 0;
    for (std::size_t i = 0; i < o.cases.size(); ++i) {
        const Column& good = table[i][0];
        std::string against;
        for (int c = 1; c < kColumns; ++c) {
            const Column& other = table[i][static_cast<std::size_t>(c)];
            if (beats(good, other)) continue;
            if (!against.empty()) against += "; ";
            against += std::string(kColumnNames[c]) + " " +
                       percent(static_cast<double>(other.recovers) / other.n) + " %";
        }
        if (against.empty()) continue;
        ++listed;
        const auto why = reasons.find(o.cases[i]);
        s << "- **" << o.cases[i] << "** (" << problems_of(o.cases[i]) << "): good management "
          << percent(static_cast<double>(good.recovers) / good.n) << " % against " << against
          << ".\n  Why: " << (why == reasons.end() ? kWhyPlaceholder : why->second) << "\n";
    }
    if (listed == 0) s << "Good management beats the three others on every case.\n";
    return s.str();
}

std::string weightless_histories(const Options& o,
                                 const std::vector<std::array<Column, kColumns>>& table) {
    std::string out;
    for (std::size_t i = 0; i < o.cases.size(); ++i) {
        bool from_history = true;
        for (const Column& c : table[i]) from_history = from_history && c.weight_from_history;
        if (!from_history) out += (out.empty() ? "" : ", ") + o.cases[i];
    }
    return out;
}

std::string document(const Options& o, const std::vector<std::array<Column, kColumns>>& table,
                     const std::map<std::string, std::string>& reasons) {
    std::ostringstream d;
    d << R"(# Calibration of the case library

Every case file is played many times through the program's own menus, order prompt and case
end, by `tools/calibrate`: a scripted physician types orders at "ORDERS: " and answers the
staff's questions, and the final outcome of each run is counted. Four managements are played:

- **Good management**: the case's own script, `tools/managements/CASE` (for example
  `tools/managements/EASY.A`): the orders its teaching points name.
- **No management**: RETURN at every order prompt until the 45 minutes are up.
- **Standard resuscitation**: `tools/managements/STANDARD`, the same current arrest protocol
  for every patient as far as this room allows (shock first for VF and pulseless VT, adult
  200 J then 300 and 360 J, child 2 J/kg then 4 J/kg; epinephrine every four minutes, adult
  1 mg IV or 2.5 mg by tube, child 0.01 mg/kg IV or 0.1 mg/kg by tube; IV, tube and
  ventilation; lidocaine for VF that outlasts three shocks, since the room stocks no
  amiodarone; no atropine in asystole and no routine bicarbonate), with no search for the
  case's own problem. An easier case mostly survives it; a difficult case needs the treatment
  its teaching points name.
- **Common error**: `tools/managements/errors/CASE`, where a case has one: the mistake the
  case teaches against (calcium in high calcium, a shock for asystole, ...), so that the table
  shows the trap is real. Blank where a case has none.

## What the scripted physician may read

A rule of a management fires on what a trainee at the bedside can know, and the scripted
physician (`src/drivers/scripted_physician.h`, whose header comment is the reference) refuses any
other field when the file is parsed:

- the monitor and the panel as they stand at the order prompt: the rhythm on the strip, the
  elapsed minutes of the footer, the RATE, the systolic pressure shown (0 for "NO B.P." and
  the C.P.R. line), the pulse, breathing and alertness words;
- results once their screen has been shown, with the last values shown: potassium, calcium,
  bicarbonate, glucose (the chemistry, DEXTROSTIX), pH, pCO2 and pO2 (the gases), the
  temperature (TEMP); before that a condition on them is false;
- the weight and the age the history states;
- what it ordered itself: the IV and the tube, hyperventilation, MAST, the drip rates it set,
  whether lidocaine was given, the energy of its last shock, and the minutes since and the
  number of its boluses of epinephrine, atropine, bicarbonate, calcium and lidocaine and of its
  shocks.

A management never reads the model's hidden state (drug levels, damage, the narcotic or
digoxin level, the volume, the fibrillation threshold, ...). A scripted physician transfers
only after minute 19, with the rhythm organized, the pressure above 85 and no epinephrine drip
running.
)";
    const std::string weightless = weightless_histories(o, table);
    if (!weightless.empty())
        d << "\nThese histories state no weight yet, so for them the scripted physician fell back "
             "on the "
             "patient's weight: "
          << weightless << ".\n";
    d << R"(
## How the table is made

Outcomes are grouped by the texts of `data/OUTCOME`: *recovers* is outcome 0 to 2 or 14 (no
or slight brain damage, or stable when the case ended early), *damaged* is 3 to 9 (survives with brain
damage), *dies* is 10 to 13. Each share is a percentage of )"
      << o.runs << R"( runs with its 95 % Wilson interval in
brackets. The model keeps its random variation: each run of a case starts a new random
sequence, and each (case, management) pair is played from its own seed, )"
      << o.seed << R"( + 4 x (the
case's place in the catalogue) + (0 good, 1 none, 2 standard, 3 error), in a child process of
its own, so the table does not depend on how many run at once. To regenerate this page and the
README's summary table:

```
cmake -S . -B build -G Ninja && ninja -C build calibrate
build/calibrate --write            # )"
      << o.runs << R"( runs per case and management, seed )" << o.seed << R"(
```

`build/calibrate --trace CASE` plays one run of a case with its management and prints every
order prompt: what the physician saw and the order typed (`--with STANDARD` or
`--with errors/CASE` plays another management).

Mean share of runs that recover, by series:

)" << summary_table(o, table)
      << "\n## Every case\n\n"
      << case_table(o, table) << R"(
## Where good management does not clearly beat another

Good management should save clearly more patients than no management, the common error and
the standard resuscitation on every case where the case's problem is the point: its
recovery interval should lie wholly above theirs. These cases do not (a reason written after
"Why:" survives the next regeneration):

)" << not_beaten(o, table, reasons);
    return d.str();
}

// The measure of the current room, case by case: good management recovers at least as often as
// every other column within the intervals (no other column's interval lies wholly above its),
// the standard algorithm clearly more often than no management where the case is an arrest, and
// the common error clearly less often than good management. Empty when the case meets it.
std::string measure_failures(const std::array<Column, kColumns>& row) {
    const Column& good = row[0];
    std::string out;
    const auto add = [&](const std::string& what) { out += (out.empty() ? "" : "; ") + what; };
    const Share g = wilson(good.recovers, good.n);
    for (int c = 1; c < kColumns; ++c) {
        const Column& other = row[static_cast<std::size_t>(c)];
        if (!other.played || other.n == 0) continue;
        const Share x = wilson(other.recovers, other.n);
        if (x.low > g.high)
            add(std::string(kColumnNames[c]) + " recovers clearly more, " + percent(x.p) + " %");
    }
    const Column &none = row[1], &standard = row[2], &error = row[3];
    if (arrest_case(row) && standard.played &&
        wilson(standard.recovers, standard.n).low <= wilson(none.recovers, none.n).high)
        add("the standard algorithm does not clearly beat no management (" +
            percent(static_cast<double>(standard.recovers) / standard.n) + " %)");
    if (!error.played)
        add("no common error is played");
    else if (wilson(error.recovers, error.n).high >= g.low)
        add("the common error is not clearly worse (" +
            percent(static_cast<double>(error.recovers) / error.n) + " %)");
    return out;
}

std::string measure_list(const Options& o, const std::vector<std::array<Column, kColumns>>& table,
                         const std::map<std::string, std::string>& reasons) {
    std::ostringstream s;
    int listed = 0;
    for (std::size_t i = 0; i < o.cases.size(); ++i) {
        const std::string failures = measure_failures(table[i]);
        if (failures.empty()) continue;
        ++listed;
        const Column& good = table[i][0];
        const auto why = reasons.find(o.cases[i]);
        s << "- **" << o.cases[i] << "** (" << problems_of(o.cases[i]) << "): good management "
          << percent(static_cast<double>(good.recovers) / good.n) << " %; " << failures
          << ".\n  Why: " << (why == reasons.end() ? kWhyPlaceholder : why->second) << "\n";
    }
    if (listed == 0) s << "Every case meets the measure.\n";
    return s.str();
}

std::string current_document(const Options& o,
                             const std::vector<std::array<Column, kColumns>>& table,
                             const std::map<std::string, std::string>& reasons) {
    std::ostringstream d;
    d << kCurrentBegin << R"(
# The current room

The room of today's practice (`--room current`, whose model `docs/current-room.md` states) is
calibrated the same way, with its own managements in `tools/managements/current/`:

- **Good management**: `tools/managements/current/CASE`, the orders of the case's current
  teaching points (`data/current/CASE`): today's algorithm with the case's cause treated, and
  what this room needs beside it (a lidocaine bolus and drip after a return from V-fib, which
  today's practice leaves optional, and pacing tried for a block that stays pulseless after
  epinephrine), which the teaching names.
- **No management**: RETURN at every order prompt until the 45 minutes are up.
- **Standard resuscitation**: `tools/managements/current/STANDARD`, today's adult and paediatric
  algorithm with no knowledge of the case: a shock at once for V-fib and pulseless V-tach
  (adult 200 J biphasic; child 2 J/kg, then 4 J/kg), a rhythm check every two minutes, an IV and
  the intraosseous needle when it fails, epinephrine as soon as possible in a non-shockable
  rhythm and after the second shock (adult 1 mg, child 0.01 mg/kg) every four minutes,
  amiodarone after the third shock (300 mg, then 150 mg; child 5 mg/kg), the tube; for a
  rhythm with a pulse a synchronized shock when it is fast and the pressure low (sedation
  first only if the patient is awake), atropine and then pacing when it is slow;
  norepinephrine for a low pressure after return; the bedside glucose of a patient in arrest
  or unresponsive, and dextrose when it is low; no atropine without a pulse, no bicarbonate
  or calcium without a result that asks for them, no antiarrhythmic infusion after return.
- **Common error**: `tools/managements/current/errors/CASE`: a common error of today's practice
  for that case (a late first shock, atropine in asystole, a shock without sedation, a missed
  cause, an adult energy in a small child, ...).

An *arrest case* (marked in the table) is one whose first order prompt shows no pressure in
most runs with no management. The measure of the room: in every case good management
recovers at least as often as every other column within the intervals (no other column's
95 % interval lies wholly above its own); in every arrest case the standard algorithm recovers
clearly more often than no management (its interval lies wholly above); and the common error
recovers clearly less often than good management.

Each share is a percentage of )"
      << o.runs << R"( runs with its 95 % Wilson interval, grouped and seeded as in
the classic table. To regenerate this part of the page:

```
build/calibrate --room current --write   # )"
      << o.runs << R"( runs per case and management, seed )" << o.seed << R"(
```

`build/calibrate --room current --trace CASE` plays one run and prints every order prompt.

Mean share of runs that recover, by series:

)" << summary_table(o, table)
      << "\n## Every case of the current room\n\n"
      << case_table(o, table, true) << R"(
## Where a case of the current room does not meet the measure

A reason written after "Why:" survives the next regeneration.

)" << measure_list(o, table, reasons)
      << kCurrentEnd << "\n";
    return d.str();
}

// The page up to the current room's part, and that part with its markers ("" when absent).
std::string classic_part(const std::string& page) {
    const auto at = page.find(kCurrentBegin);
    return at == std::string::npos ? page : page.substr(0, at);
}
std::string current_part(const std::string& page) {
    const auto begin = page.find(kCurrentBegin), end = page.find(kCurrentEnd);
    if (begin == std::string::npos || end == std::string::npos || end < begin) return "";
    return page.substr(begin, end + std::string_view(kCurrentEnd).size() - begin) + "\n";
}

std::string read_text(const std::string& path) {
    std::ifstream in(path);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
}

bool write_file(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::trunc);
    out << text;
    return static_cast<bool>(out);
}

// Replaces the README's summary table between its two markers.
bool write_readme_summary(const std::string& path, const std::string& table,
                          const char* begin_marker = kSummaryBegin,
                          const char* end_marker = kSummaryEnd) {
    std::ifstream in(path);
    if (!in) return false;
    std::stringstream all;
    all << in.rdbuf();
    std::string text = all.str();
    const auto begin = text.find(begin_marker), end = text.find(end_marker);
    if (begin == std::string::npos || end == std::string::npos || end < begin) {
        std::cerr << path << ": no calibration summary markers\n";
        return false;
    }
    const std::size_t from = begin + std::string_view(begin_marker).size();
    text.replace(from, end - from, "\n" + table);
    return write_file(path, text);
}

// One run of each case, every order prompt printed.
int trace_cases(const Options& o) {
    for (const std::string& file : o.cases) {
        std::vector<Rule> rules;
        std::string error;
        const std::string name = o.with.empty() ? file : o.with;
        if (!read_management_file(o.managements + "/" + name, rules, error)) {
            std::cerr << file << ": bad management: " << error << "\n";
            return 1;
        }
        std::cout << file << " (" << problems_of(file) << ") with " << name << "\n";
        ScriptedPhysician doctor(file, rules, 1);
        doctor.set_order_log(&std::cout);
        set_room(o.room);
        if (play_program(doctor, o.data, seed_of(o, file, 0)) != 0) {
            std::cerr << file << ": " << doctor.failure() << "\n";
            return 1;
        }
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    Options o;
    if (!parse_options(argc, argv, o)) {
        std::cerr << "usage: calibrate [--room classic|current] [--runs N] [--seed S] [--jobs J] "
                     "[--data DIR] [--managements DIR] [--write] [CASE ...]\n"
                     "       calibrate --trace [--with FILE] CASE ...\n";
        return 2;
    }
    if (o.trace) return trace_cases(o);

    std::vector<Rule> standard;
    std::string error;
    if (!read_management_file(o.managements + "/STANDARD", standard, error)) {
        std::cerr << "bad management: " << error << "\n";
        return 1;
    }
    std::vector<Task> tasks;
    bool ok = true;
    for (std::size_t i = 0; i < o.cases.size(); ++i) {
        const std::string& file = o.cases[i];
        if (problem_menu_keys(file).empty()) {
            std::cerr << file << " is not in the catalogue\n";
            return 2;
        }
        std::vector<Rule> good, trap;
        if (!read_management_file(o.managements + "/" + file, good, error)) {
            std::cerr << "bad management: " << error << "\n";
            ok = false;
            continue;
        }
        tasks.push_back({i, 0, good});
        tasks.push_back({i, 1, {}});
        tasks.push_back({i, 2, standard});
        const std::string trap_file = o.managements + "/errors/" + file;
        if (std::ifstream(trap_file)) {
            if (!read_management_file(trap_file, trap, error)) {
                std::cerr << "bad management: " << error << "\n";
                ok = false;
                continue;
            }
            tasks.push_back({i, 3, trap});
        }
    }
    if (!ok) return 1;
    std::vector<std::array<Column, kColumns>> table(o.cases.size());
    ok = play_all(o, tasks, table);

    if (o.write && !ok) {
        std::cerr << "calibrate: a run failed; the documents are left as they were\n";
    } else if (o.write) {
        const std::string root = o.data + "/..", page = root + "/docs/calibration.md";
        const std::string old = read_text(page), readme = root + "/README.md";
        bool written = false;
        if (o.room == Room::current) {
            std::string classic = classic_part(old);
            if (!classic.empty() && classic.back() != '\n') classic += "\n";
            if (current_part(old).empty()) classic += "\n";
            written = write_file(
                page, classic + current_document(o, table, written_reasons(current_part(old))));
            // The README's summary of this room only where the README has its markers.
            if (written && read_text(readme).find(kCurrentSummaryBegin) != std::string::npos)
                written = write_readme_summary(readme, summary_table(o, table),
                                               kCurrentSummaryBegin, kCurrentSummaryEnd);
        } else {
            const std::string kept = current_part(old);
            written = write_file(page, document(o, table, written_reasons(classic_part(old))) +
                                           (kept.empty() ? "" : "\n" + kept)) &&
                      write_readme_summary(readme, summary_table(o, table));
        }
        if (!written) std::cerr << "calibrate: could not write the documents\n";
        ok = ok && written;
    } else {
        std::cout << case_table(o, table, o.room == Room::current) << "\n"
                  << summary_table(o, table);
        if (o.room == Room::current)
            for (std::size_t i = 0; i < o.cases.size(); ++i) {
                const std::string f = measure_failures(table[i]);
                if (!f.empty()) std::cout << o.cases[i] << ": " << f << "\n";
            }
    }
    return ok ? 0 : 1;
}
