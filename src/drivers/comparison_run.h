#pragma once
// The same patient managed by the case's scripted good management, from the same seed.
#include "record/case_record.h"

#include <optional>
#include <string>

namespace vantrel::record {

// The folder of the managements: beside the data folder (installed), or tools/managements of the
// source tree the data folder belongs to; empty when there is none.
std::string managements_folder();

// Plays the case of `user` with its management from the same random position, in this process,
// and puts every record of the program back as it was. None when the case has no management
// (or it cannot be played).
std::optional<Comparison> good_management_of(const CaseRecord& user);

} // namespace vantrel::record
