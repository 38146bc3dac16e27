#pragma once
// The case record as JSON text (the layout is documented in docs/record.md) and back.
#include "record/case_record.h"

#include <string>
#include <string_view>

namespace vantrel::record {

std::string record_to_json(const CaseRecord& record);

enum class ReadError { none, not_json, beyond_bounds, newer_schema, bad_field };

struct ParsedRecord {
    ReadError error = ReadError::none;
    std::string detail; // the field or the reason, for the one-line message
    CaseRecord record;
};

ParsedRecord record_from_json(std::string_view text);

} // namespace vantrel::record
