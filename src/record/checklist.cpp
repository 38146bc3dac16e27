// The current room's checklist, worked out from the record alone: the minutes as the screens
// showed them (rhythm, pressure, pulse, the vital-sign lines) and the orders the staff carried
// out, in the order they were typed. A pulse is an organised rhythm with a systolic the room's
// orders feel as one (kPalpableSystolic); shockable is V-fib or a pulseless V-tach. Sedation
// counts and fades as the room's model has it.
#include "record/checklist.h"

#include "base/patient_state.h"
#include "base/sedation.h"
#include "orders/current_codes.h"
#include "record/debrief.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string_view>

namespace vantrel::record {

namespace {

constexpr double kToleranceJoules = 0.1; // a device's steps round a dose by this much

// What treats each case's cause: every group needs one of its orders carried out.
struct CauseGroup {
    const char* names[3];
};

struct CaseCause {
    const char* case_file;
    const char* cause; // "high potassium"
    const char* treatment;
    int shocks_before; // shocks of this arrest before the patient arrived
    CauseGroup groups[2];
};

constexpr CauseGroup kNone{{nullptr, nullptr, nullptr}};
constexpr CauseGroup kPotassiumShift{{"insulin", "glucose-insulin", "sodium bicarbonate"}};
constexpr CauseGroup kCalcium{{"calcium", nullptr, nullptr}};
constexpr CauseGroup kTube{{"endotracheal tube", nullptr, nullptr}};

constexpr CaseCause kCauses[] = {
    {"EASY.C", nullptr, nullptr, 2, {kNone, kNone}},
    {"EASY.N", nullptr, nullptr, 3, {kNone, kNone}},
    {"EASY.D", "low glucose", "dextrose", 0, {{{"dextrose", nullptr, nullptr}}, kNone}},
    {"EASY.E", "blood loss", "blood", 0, {{{"blood", nullptr, nullptr}}, kNone}},
    {"EASY.H", "an opioid overdose", "naloxone", 0, {{{"naloxone", nullptr, nullptr}}, kNone}},
    {"PEDI.A", "hypoxia", "the tube and good ventilation", 0, {kTube, kNone}},
    {"PEDI.B",
     "high potassium",
     "calcium, then insulin with glucose or bicarbonate",
     0,
     {kCalcium, kPotassiumShift}},
    {"PEDI.E",
     "an opioid overdose and the cold",
     "naloxone and warming",
     0,
     {{{"naloxone", nullptr, nullptr}}, {{"warming", nullptr, nullptr}}}},
    {"PEDI.F", "low calcium", "calcium", 0, {kCalcium, kNone}},
    {"PEDI.G", "hypoxia", "the tube and good ventilation", 0, {kTube, kNone}},
    {"PEDI.H", "the closed airway", "the tube", 0, {kTube, kNone}},
    {"PEDI.J", "fluid loss", "saline", 0, {{{"IV fluid", "blood", nullptr}}, kNone}},
    {"PEDI.K", "hypoxia", "the tube and good ventilation", 0, {kTube, kNone}},
    {"PEDI.N", "low glucose", "dextrose", 0, {{{"dextrose", nullptr, nullptr}}, kNone}},
    {"PEDI.O",
     "high potassium",
     "calcium, then insulin with glucose or bicarbonate",
     0,
     {kCalcium, kPotassiumShift}},
    {"DIFF.B",
     "an opioid overdose and the cold",
     "naloxone and warming",
     0,
     {{{"naloxone", nullptr, nullptr}}, {{"warming", nullptr, nullptr}}}},
    {"DIFF.C",
     "low potassium",
     "potassium chloride",
     0,
     {{{"potassium chloride", nullptr, nullptr}}, kNone}},
    {"DIFF.D", "low calcium", "calcium", 0, {kCalcium, kNone}},
    {"DIFF.E",
     "high calcium with dehydration",
     "saline",
     0,
     {{{"IV fluid", nullptr, nullptr}}, kNone}},
    {"DIFF.G",
     "low potassium",
     "potassium chloride",
     0,
     {{{"potassium chloride", nullptr, nullptr}}, kNone}},
    {"DIFF.H",
     "high potassium",
     "calcium, then insulin with glucose or bicarbonate",
     0,
     {kCalcium, kPotassiumShift}},
    {"DIFF.I", "heat stroke", "cooling", 0, {{{"cooling", nullptr, nullptr}}, kNone}},
    {"DIFF.J", "blood loss", "blood", 0, {{{"blood", nullptr, nullptr}}, kNone}},
    {"DIFF.K", "hypothermia", "warming", 0, {{{"warming", nullptr, nullptr}}, kNone}},
    {"DIFF.L",
     "high potassium",
     "calcium, then insulin with glucose or bicarbonate",
     0,
     {kCalcium, kPotassiumShift}},
    {"DIFF.N", "low glucose", "dextrose", 0, {{{"dextrose", nullptr, nullptr}}, kNone}},
    {"DIFF.O", "heat stroke", "cooling", 0, {{{"cooling", nullptr, nullptr}}, kNone}},
};

const CaseCause* cause_of(const std::string& case_file) {
    for (const CaseCause& c : kCauses)
        if (case_file == c.case_file) return &c;
    return nullptr;
}

bool pulseless(const Minute& m) {
    const bool organised = m.rhythm != rhythm::shocked && m.rhythm != rhythm::v_fib &&
                           m.rhythm != rhythm::asystole && m.rhythm != rhythm::agonal;
    return !organised || !m.systolic || *m.systolic < kPalpableSystolic || m.pulse == "NO";
}

bool shockable(const Minute& m) {
    return m.rhythm == rhythm::v_fib || (m.rhythm == rhythm::v_tach && pulseless(m));
}

bool nonshockable_arrest(const Minute& m) {
    return pulseless(m) && m.rhythm != rhythm::shocked && !shockable(m);
}

// Only an awake patient needs a sedative first: a stuporous one in an unstable rhythm is shocked
// at once, as the room's orders and today's practice have it.
bool awake(const Minute& m) {
    if (pulseless(m)) return false;
    for (const std::string& line : m.vital_lines)
        if (line.find("AWAKE") != std::string::npos) return true;
    return false;
}

// The screen an order typed at `minute` was typed under: the last one shown with that number.
const Minute* screen_at(const CaseRecord& r, int minute) {
    const Minute* found = nullptr;
    for (const Minute& m : r.minutes)
        if (m.minute == minute) found = &m;
    return found;
}

bool is_shock(const Order& o) {
    return o.carried_out && o.effect.kind == "shock" && o.effect.name != "precordial thump";
}

bool is_pacing(const Order& o) {
    if (!o.carried_out || o.effect.name != "transcutaneous pacing") return false;
    std::string upper = o.echo + " " + o.text;
    for (char& c : upper)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return upper.find("STOP") == std::string::npos;
}

bool given(const Order& o, std::string_view name) {
    return o.carried_out && o.effect.name == name;
}

int last_minute(const CaseRecord& r) {
    int last = 0;
    for (const Minute& m : r.minutes) last = std::max(last, m.minute);
    return last;
}

// The last minute of the pulseless stretch that holds `from`, the screens read in minute order;
// `from` itself when its screen is missing or shows a pulse.
int arrest_end(const CaseRecord& r, int from) {
    std::vector<const Minute*> after;
    for (const Minute& m : r.minutes)
        if (m.minute >= from) after.push_back(&m);
    std::stable_sort(after.begin(), after.end(),
                     [](const Minute* a, const Minute* b) { return a->minute < b->minute; });
    int end = from;
    for (const Minute* m : after) {
        if (!pulseless(*m)) break;
        end = m->minute;
    }
    return end;
}

std::optional<int> first_minute(const CaseRecord& r, bool (*test)(const Minute&)) {
    std::optional<int> at;
    for (const Minute& m : r.minutes)
        if (test(m) && (!at || m.minute < *at)) at = m.minute;
    return at;
}

std::string at(int minute) {
    return "minute " + std::to_string(minute);
}

// In the cold today's practice changes the epinephrine: none below 30 °C (86 °F), and twice the
// interval, 6 to 10 minutes, between 30 and 35 °C (95 °F). The record knows the temperature only
// as the nurse read it out ("Rectal temp is  87.4", degrees F): the last reading at or before
// the minute counts, and without one the usual intervals hold.
constexpr double kNoEpinephrineBelowF = 86.0, kSpacedEpinephrineBelowF = 95.0;

// The temperature the nurse read out in answer to this order, if it was a reading.
std::optional<double> temperature_read(const Order& o) {
    if (!given(o, "temperature")) return std::nullopt;
    std::optional<double> found;
    for (const std::string& line : o.reply) {
        const std::size_t k = line.find("temp is");
        double f = 0.0;
        if (k != std::string::npos && std::sscanf(line.c_str() + k + 7, "%lf", &f) == 1) found = f;
    }
    return found;
}

std::optional<double> temperature_at(const CaseRecord& r, int minute) {
    std::optional<double> found;
    for (const Order& o : r.orders)
        if (const std::optional<double> f = temperature_read(o); f && o.minute <= minute) found = f;
    return found;
}

// Below 30 C drugs wait for rewarming: no epinephrine and no antiarrhythmic is due.
bool too_cold_for_drugs(const CaseRecord& r, int minute) {
    const std::optional<double> f = temperature_at(r, minute);
    return f && *f < kNoEpinephrineBelowF;
}

// Minutes to the next dose of epinephrine after one given at `minute`; none while too cold.
std::optional<int> epinephrine_interval(const CaseRecord& r, int minute) {
    if (too_cold_for_drugs(r, minute)) return std::nullopt;
    const std::optional<double> f = temperature_at(r, minute);
    return f && *f < kSpacedEpinephrineBelowF ? 10 : 5;
}

CheckMark timed(Checkpoint c, int from, int done, int limit, std::string detail) {
    CheckMark m{c, Mark::met, from, 0, std::move(detail)};
    if (done - from > limit) {
        m.mark = Mark::late;
        m.late_by = done - from - limit;
    }
    return m;
}

CheckMark first_shock(const CaseRecord& r) {
    const std::optional<int> onset = first_minute(r, shockable);
    if (!onset)
        return {Checkpoint::first_shock,
                Mark::not_applicable,
                {},
                0,
                "no V-fib or pulseless V-tach on the monitor"};
    const Minute* first = screen_at(r, *onset);
    const std::string from =
        std::string(first != nullptr && first->rhythm == rhythm::v_tach ? "pulseless VT" : "VF") +
        " from " + at(*onset);
    for (const Order& o : r.orders)
        if (is_shock(o) && o.minute >= *onset)
            return timed(Checkpoint::first_shock, *onset, o.minute, 2,
                         from + ", first shock at " + at(o.minute));
    if (last_minute(r) <= *onset + 2)
        return {Checkpoint::first_shock, Mark::not_applicable, onset, 0,
                from + "; the case ended within 2 minutes"};
    return {Checkpoint::first_shock, Mark::missed, onset, 0, from + ", no shock given"};
}

CheckMark first_epinephrine(const CaseRecord& r) {
    constexpr Checkpoint c = Checkpoint::first_epinephrine;
    const std::optional<int> onset = first_minute(r, nonshockable_arrest);
    if (!onset) return {c, Mark::not_applicable, {}, 0, "no asystole, agonal rhythm or PEA"};
    const std::string from = "non-shockable arrest from " + at(*onset);
    if (too_cold_for_drugs(r, *onset + 5))
        return {c, Mark::not_applicable, onset, 0,
                from + "; below 30 C (86 F) epinephrine waits for rewarming"};
    std::optional<int> before;
    for (const Order& o : r.orders) {
        if (!given(o, "epinephrine")) continue;
        if (o.minute >= *onset)
            return timed(c, *onset, o.minute, 5, from + ", epinephrine at " + at(o.minute));
        const Minute* s = screen_at(r, o.minute);
        if (s != nullptr && pulseless(*s)) before = o.minute;
    }
    if (before && *onset - *before <= 5)
        return {c, Mark::met, onset, 0, from + ", epinephrine already given at " + at(*before)};
    const int end = arrest_end(r, *onset);
    if (end > *onset + 5) return {c, Mark::missed, onset, 0, from + ", no epinephrine"};
    if (end < last_minute(r))
        return {c, Mark::met, onset, 0, from + ", a pulse returned before epinephrine was due"};
    return {c, Mark::not_applicable, onset, 0,
            from + "; the case ended before epinephrine was due"};
}

CheckMark repeat_epinephrine(const CaseRecord& r) {
    constexpr Checkpoint c = Checkpoint::repeat_epinephrine;
    std::vector<int> doses; // epinephrine given without a pulse
    for (const Order& o : r.orders) {
        const Minute* s = screen_at(r, o.minute);
        if (given(o, "epinephrine") && s != nullptr && pulseless(*s)) doses.push_back(o.minute);
    }
    std::stable_sort(doses.begin(), doses.end());
    if (doses.empty()) return {c, Mark::not_applicable, {}, 0, "no epinephrine in arrest"};
    CheckMark worst{c, Mark::met, doses.front(), 0,
                    std::to_string(doses.size()) +
                        (doses.size() == 1 ? " dose in arrest" : " doses in arrest")};
    for (std::size_t i = 0; i < doses.size(); ++i) {
        const int d = doses[i];
        const std::optional<int> limit = epinephrine_interval(r, d);
        if (!limit) continue; // too cold for another dose
        // The arrest outlasted the dose's interval: the next one was due by then.
        const int end = arrest_end(r, d);
        if (end <= d + *limit) continue;
        std::optional<int> next;
        for (std::size_t k = i + 1; k < doses.size() && !next; ++k)
            if (doses[k] > d) next = doses[k];
        if (next && *next <= d + *limit) continue;
        if (next && *next <= end) {
            if (worst.mark == Mark::met ||
                (worst.mark == Mark::late && *next - d - *limit > worst.late_by))
                worst = {c, Mark::late, d, *next - d - *limit,
                         "after the dose at " + at(d) + " the next came at " + at(*next) +
                             (*limit > 5 ? " (in the cold, every 6-10 min)" : "")};
        } else if (worst.mark != Mark::missed) {
            worst = {c, Mark::missed, d, 0,
                     "no dose after " + at(d) + " though the arrest lasted to " + at(end)};
        }
    }
    return worst;
}

CheckMark antiarrhythmic(const CaseRecord& r) {
    constexpr Checkpoint c = Checkpoint::antiarrhythmic;
    const CaseCause* known = cause_of(r.case_file);
    int shocks = known != nullptr ? known->shocks_before : 0;
    std::optional<int> third;
    if (shocks >= 3) third = first_minute(r, shockable);
    for (const Order& o : r.orders) {
        const Minute* s = screen_at(r, o.minute);
        if (third || !is_shock(o) || s == nullptr || !shockable(*s)) continue;
        if (++shocks == 3) third = o.minute;
    }
    // The first dose, and the first given in the arrest (before the third shock, or under a
    // pulseless screen): lidocaine after the pulse is back guards against a recurrence, and is no
    // late dose for a third shock that worked.
    std::optional<int> drug, drug_in_arrest;
    for (const Order& o : r.orders) {
        if (!o.carried_out || o.effect.kind == "none" ||
            (o.effect.name != "amiodarone" && o.effect.name != "lidocaine" &&
             o.effect.name != "lidocaine infusion"))
            continue;
        if (!drug) drug = o.minute;
        const Minute* s = screen_at(r, o.minute);
        if (!drug_in_arrest && ((third && o.minute <= *third) || (s != nullptr && pulseless(*s))))
            drug_in_arrest = o.minute;
    }
    if (!third) return {c, Mark::not_applicable, {}, 0, "fewer than three shocks in arrest"};
    const std::string from = "third shock at " + at(*third);
    bool needed = false;
    for (const Minute& m : r.minutes) needed = needed || (m.minute >= *third + 2 && shockable(m));
    if (!needed) drug = drug_in_arrest;
    // Below 30 C (86 F) drugs wait for rewarming: the two minutes run from the reading above it.
    int due_from = *third;
    while (due_from <= last_minute(r) && too_cold_for_drugs(r, due_from)) ++due_from;
    const std::string warmed = due_from > *third ? ", above 30 C at " + at(due_from) : "";
    if (drug)
        return timed(c, due_from, std::max(*drug, due_from), 2,
                     from + warmed + ", antiarrhythmic at " + at(*drug));
    if (due_from > last_minute(r))
        return {c, Mark::not_applicable, third, 0,
                from + "; below 30 C (86 F) drugs wait for rewarming"};
    if (!needed)
        return {c, Mark::not_applicable, third, 0, from + "; no longer shockable 2 minutes later"};
    return {c, Mark::missed, third, 0, from + ", still shockable, no amiodarone or lidocaine"};
}

CheckMark sedation(const CaseRecord& r) {
    constexpr Checkpoint c = Checkpoint::sedation;
    double sed = 0.0;
    int sed_minute = 0, awake_count = 0;
    for (const Order& o : r.orders) {
        sed *= std::pow(static_cast<double>(kSedDecay), std::max(0, o.minute - sed_minute));
        sed_minute = std::max(sed_minute, o.minute);
        if (o.carried_out && o.effect.kind == "drug" && o.effect.per_kg && o.effect.unit == "mg") {
            if (o.effect.name == "midazolam") sed += *o.effect.per_kg;
            if (o.effect.name == "etomidate") sed += *o.effect.per_kg / 3.0;
        }
        if (!is_shock(o) && !is_pacing(o)) continue;
        const Minute* s = screen_at(r, o.minute);
        if (s == nullptr || !awake(*s)) continue;
        ++awake_count;
        if (sed + 1e-9 < static_cast<double>(kSedatedLevel))
            return {c, Mark::missed, o.minute, 0,
                    std::string(is_pacing(o) ? "pacing" : "a shock") + " at " + at(o.minute) +
                        " of an awake patient without sedation"};
    }
    if (awake_count == 0)
        return {c, Mark::not_applicable, {}, 0, "no shock or pacing of an awake patient"};
    return {c, Mark::met, {}, 0, "sedated before each shock or pacing of an awake patient"};
}

// The energies today's practice allows a shock: [low, high] joules.
struct Range {
    double low, high;
    const char* rule;
};

Range allowed(const CaseRecord& r, bool defibrillation, int child_shocks) {
    const double w = r.weight;
    const bool child = w > 0.0 && (r.series == "PEDI" || w < 40.0);
    const double cap = w > 0.0 ? std::min(200.0, 10.0 * w) : 200.0;
    if (!child && defibrillation) return {120.0, cap, "the device's adult dose, 120 to 200 J"};
    if (!child) return {0.0, cap, "at most 200 J"};
    const double slack = 1.0 + kToleranceJoules;
    if (!defibrillation) return {0.0, std::min(cap, 2.0 * w * slack), "0.5 to 1 J/kg, then 2 J/kg"};
    if (child_shocks == 0)
        return {std::min(2.0 * w, 200.0) / slack, std::min(cap, 4.0 * w * slack),
                "a child's first shock is 2 to 4 J/kg"};
    return {std::min(4.0 * w, 200.0) / slack, cap,
            "a child's later shocks are 4 J/kg, up to 10 J/kg or 200 J"};
}

CheckMark energy(const CaseRecord& r) {
    constexpr Checkpoint c = Checkpoint::energy;
    int shocks = 0, defibrillations = 0;
    for (const Order& o : r.orders) {
        if (!is_shock(o) || !o.effect.joules) continue;
        const Minute* s = screen_at(r, o.minute);
        const bool defibrillation = s == nullptr || pulseless(*s);
        const Range ok = allowed(r, defibrillation, defibrillations);
        ++shocks;
        if (defibrillation) ++defibrillations;
        const double j = *o.effect.joules;
        if (j + 1e-9 >= ok.low && j <= ok.high + 1e-9) continue;
        std::string detail = figure_text(j) + " J at " + at(o.minute);
        if (r.weight > 0.0) {
            char per_kg[32];
            std::snprintf(per_kg, sizeof per_kg, " (%.1f J/kg)", j / r.weight);
            detail += per_kg;
        }
        return {c, Mark::missed, o.minute, 0, detail + ": " + ok.rule};
    }
    if (shocks == 0) return {c, Mark::not_applicable, {}, 0, "no shock given"};
    return {c,
            Mark::met,
            {},
            0,
            std::to_string(shocks) + (shocks == 1 ? " shock" : " shocks") + " at the right energy"};
}

CheckMark cause(const CaseRecord& r) {
    constexpr Checkpoint c = Checkpoint::cause;
    const CaseCause* known = cause_of(r.case_file);
    if (known == nullptr || known->cause == nullptr)
        return {c, Mark::not_applicable, {}, 0, "no single cause to treat in this case"};
    std::optional<int> done;
    for (const CauseGroup& g : known->groups) {
        if (g.names[0] == nullptr) continue;
        std::optional<int> first;
        for (const Order& o : r.orders)
            for (const char* name : g.names)
                if (name != nullptr && !first && given(o, name)) first = o.minute;
        // A tube already in place (placed before the patient came) secures the airway too.
        for (const char* name : g.names)
            if (name != nullptr && std::string_view(name) == "endotracheal tube")
                for (const Minute& m : r.minutes)
                    if (m.tube && (!first || m.minute < *first)) first = m.minute;
        if (!first)
            return {c,
                    Mark::missed,
                    {},
                    0,
                    std::string(known->cause) + ": " + known->treatment + " not given in full"};
        done = std::max(done.value_or(0), *first);
    }
    return {c, Mark::met, done, 0,
            std::string(known->cause) + ": " + known->treatment + " given by " + at(*done)};
}

CheckMark no_pulseless_atropine(const CaseRecord& r) {
    constexpr Checkpoint c = Checkpoint::no_pulseless_atropine;
    for (const Order& o : r.orders) {
        const Minute* s = screen_at(r, o.minute);
        if (given(o, "atropine") && (s == nullptr || pulseless(*s)))
            return {c, Mark::missed, o.minute, 0,
                    "atropine at " + at(o.minute) + " without a pulse"};
    }
    if (!first_minute(r, pulseless)) return {c, Mark::not_applicable, {}, 0, "never pulseless"};
    return {c, Mark::met, {}, 0, "no atropine while pulseless"};
}

} // namespace

bool cold_record(const CaseRecord& r) {
    for (const Order& o : r.orders)
        if (const std::optional<double> f = temperature_read(o); f && *f < kSpacedEpinephrineBelowF)
            return true;
    return false;
}

std::vector<CheckMark> checklist_of(const CaseRecord& r) {
    return {first_shock(r),
            first_epinephrine(r),
            repeat_epinephrine(r),
            antiarrhythmic(r),
            sedation(r),
            energy(r),
            cause(r),
            no_pulseless_atropine(r)};
}

const char* checkpoint_title(Checkpoint c) {
    switch (c) {
    case Checkpoint::first_shock:
        return "first shock within 2 min of VF/pulseless VT";
    case Checkpoint::first_epinephrine:
        return "epinephrine within 5 min of a non-shockable arrest";
    case Checkpoint::repeat_epinephrine:
        return "epinephrine every 3-5 min in arrest";
    case Checkpoint::antiarrhythmic:
        return "amiodarone or lidocaine after the third shock";
    case Checkpoint::sedation:
        return "sedation before a shock or pacing of an awake patient";
    case Checkpoint::energy:
        return "shock energy for the weight";
    case Checkpoint::cause:
        return "the cause treated";
    case Checkpoint::no_pulseless_atropine:
        return "no atropine without a pulse";
    }
    return "";
}

const char* mark_text(Mark m) {
    switch (m) {
    case Mark::met:
        return "met";
    case Mark::late:
        return "late";
    case Mark::missed:
        return "missed";
    case Mark::not_applicable:
        return "not applicable";
    }
    return "";
}

std::string mark_line(const CheckMark& m) {
    if (m.mark == Mark::late) return "late by " + std::to_string(m.late_by) + " min";
    return mark_text(m.mark);
}

} // namespace vantrel::record
