#pragma once
#include "platform/page.h"

#include <string>

namespace vantrel {
// Writes the page as a PNG picture, white on black, each page row shown twice (mode 2) or each
// pixel as 2 x 2 (mode 1), so that the picture has the monitor's proportions. The file is
// written whole or not at all (see whole_file_write.h). Empty on success, else the reason.
std::string save_png(const Page& page, const std::string& path);

// The same, true on success.
bool write_png(const Page& page, const std::string& path);
} // namespace vantrel
