#pragma once
// Reading a small file whole, safely: only a regular file is read (a FIFO, a device or a
// directory is refused before a single byte is read, and opening never blocks), and only up to
// a bound, so an endless or huge file can neither hang the program nor exhaust its memory.
#include <cstddef>
#include <string>

namespace vantrel {

// The largest text, case or key file read: the shipped files are a few kilobytes.
constexpr std::size_t kMaxReadBytes = std::size_t{1} << 20; // 1 MiB

enum class FileRead { ok, cannot_open, not_regular, too_large, read_failed };

// Reads the file into `out` (one copy, no more than `limit` bytes). On failure `out` is empty
// and errno-like detail is in `reason`. Without `follow_links` a link at the name is refused as
// not a regular file (a file of a folder others can write, which may hold planted links).
FileRead read_bounded_file(const std::string& path, std::string& out, std::string& reason,
                           std::size_t limit = kMaxReadBytes, bool follow_links = true);

} // namespace vantrel
