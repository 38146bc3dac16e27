#pragma once
// The current room's guideline checklist: each checkpoint of today's resuscitation practice
// marked from the record alone (what the screens showed, the orders carried out, the weight).
#include "record/case_record.h"

#include <optional>
#include <string>
#include <vector>

namespace vantrel::record {

enum class Checkpoint {
    first_shock,          // a shock within 2 minutes of V-fib or pulseless V-tach
    first_epinephrine,    // epinephrine within 5 minutes of a non-shockable arrest
    repeat_epinephrine,   // epinephrine every 3 to 5 minutes while the arrest lasts
    antiarrhythmic,       // amiodarone or lidocaine once the third shock has failed
    sedation,             // sedation before a shock or pacing of an awake patient
    energy,               // the shock's energy for the patient's weight
    cause,                // the case's cause treated
    no_pulseless_atropine // no atropine without a pulse
};

enum class Mark { met, late, missed, not_applicable };

struct CheckMark {
    Checkpoint checkpoint = Checkpoint::first_shock;
    Mark mark = Mark::not_applicable;
    std::optional<int> minute; // the minute the mark refers to
    int late_by = 0;           // minutes beyond the checkpoint's limit, when late
    std::string detail;        // what the record shows, in one line
};

// The checkpoints in their fixed order, every one marked.
std::vector<CheckMark> checklist_of(const CaseRecord& record);

// True when the nurse read out a rectal temperature below 95 F (35 C): the epinephrine of
// today's practice changes in the cold.
bool cold_record(const CaseRecord& record);

const char* checkpoint_title(Checkpoint c); // "first shock within 2 minutes of VF/pulseless VT"
const char* mark_text(Mark m);              // "met", "late", "missed", "not applicable"
// "late by 3 min", or the mark's word.
std::string mark_line(const CheckMark& m);

} // namespace vantrel::record
