#pragma once
#include "platform/page.h"

#include <string>

namespace vantrel {
// Writes the page as a PNG picture, white on black, each page row shown twice (mode 2) or each
// pixel as 2 x 2 (mode 1), so that the picture has the monitor's proportions. False on failure.
bool write_png(const Page& page, const std::string& path);
} // namespace vantrel
