#pragma once
#include "record/case_record.h"
#include "record/checklist.h"

#include <string>
#include <vector>

namespace vantrel::record {

// Today's practice beside each older-era order the trainee gave in this case.
std::vector<std::string> practice_notes(const CaseRecord& record);

// The current room's explanation of a checkpoint: what today's practice is, in one short line,
// its doses and energies worked out for the record's patient.
std::string checkpoint_practice(Checkpoint checkpoint, const CaseRecord& record);

} // namespace vantrel::record
