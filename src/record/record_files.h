#pragma once
// Where the records go and how they are written: one JSON and one debrief per case, and the index
// of every case kept, each written whole to a temporary file and then renamed over its name, so
// that a crash, a signal or a full disk never leaves half a file. The folder may be shared (a
// class keeping its cases in one place): a record's name is taken exclusively, the index is
// written under a lock, and nothing is ever written through a link someone put in the folder.
#include "record/case_record.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vantrel::record {

// The largest record read back: a 45-minute record with its comparison is under 100 KB.
constexpr std::size_t kMaxRecordBytes = std::size_t{2} << 20;

// Writes `content` to `path` atomically, replacing (never following) a link at the name; false
// (with the reason) when it could not.
bool write_file_atomically(const std::string& path, std::string_view content, std::string& error);

// The teaching texts of a case file of the data directory (empty when it cannot be read).
std::vector<std::string> teaching_texts(const std::string& case_file,
                                        const std::string& room = "classic");

struct KeptFiles {
    std::string json; // full paths of what was written
    std::string debrief;
    std::string index_error;        // the record is kept, but the index could not be written
    std::vector<std::string> notes; // files left out of the index, one line each
};

// Writes the record, its debrief and the folder's index (creating the folder when missing); false
// when the record was not kept. File names come from the case file name and the start time only.
bool keep_record(const std::string& folder, const CaseRecord& record, KeptFiles& kept,
                 std::string& error);

// Writes the folder's index (the progress page) again, as after a case, when the folder exists;
// the reason when it could not be written, else nothing.
std::string refresh_progress_page(const std::string& folder);

// $XDG_DATA_HOME/vantrel/records, else ~/.local/share/vantrel/records; empty when neither is set.
std::string default_record_folder();

} // namespace vantrel::record
