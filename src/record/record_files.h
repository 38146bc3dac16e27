#pragma once
// Where the records go and how they are written: one JSON and one debrief per case, and the index
// of every case kept, each written whole to a temporary file and then renamed over its name, so
// that a crash, a signal or a full disk never leaves half a file.
#include "record/case_record.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vantrel::record {

// The largest record read back (a 45-minute record with its comparison is under 100 KB).
constexpr std::size_t kMaxRecordBytes = std::size_t{8} << 20;

// Writes `content` to `path` atomically; false (with the reason) when it could not.
bool write_file_atomically(const std::string& path, std::string_view content, std::string& error);

// The teaching texts of a case file of the data directory (empty when it cannot be read).
std::vector<std::string> teaching_texts(const std::string& case_file,
                                        const std::string& room = "classic");

struct KeptFiles {
    std::string json; // full paths of what was written
    std::string debrief;
};

// Writes the record, its debrief and the folder's index (creating the folder when missing).
// File names come from the case file name and the start time only.
bool keep_record(const std::string& folder, const CaseRecord& record, KeptFiles& kept,
                 std::string& error);

// $XDG_DATA_HOME/vantrel/records, else ~/.local/share/vantrel/records; empty when neither is set.
std::string default_record_folder();

} // namespace vantrel::record
