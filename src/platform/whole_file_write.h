#pragma once
// Writing a file the user asked for so that it is either there whole or not changed at all: the
// bytes go to a temporary name in the same folder, which is renamed over the target only once
// everything is written and synced. A target that exists but is not a regular file (a device
// such as /dev/null or /dev/full, a FIFO) cannot be replaced and is written directly.
#include <string>
#include <string_view>

namespace vantrel {

// Empty on success, else the reason (the system's own words, e.g. "No space left on device").
std::string write_whole_file(const std::string& path, std::string_view bytes);

// The same for a file the program owns in a folder others may write into: the temporary file is
// created exclusively (never through a link planted at its name) and renamed over `path`, so
// whatever stands at the name (a planted link, a FIFO) is replaced, never followed or written.
std::string replace_whole_file(const std::string& path, std::string_view bytes);

} // namespace vantrel
