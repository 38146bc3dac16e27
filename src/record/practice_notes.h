#pragma once
#include "record/case_record.h"

#include <string>
#include <vector>

namespace vantrel::record {

// Today's practice beside each older-era order the trainee gave in this case.
std::vector<std::string> practice_notes(const CaseRecord& record);

} // namespace vantrel::record
