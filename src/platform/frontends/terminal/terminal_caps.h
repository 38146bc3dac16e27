#pragma once
// Whether the terminal on standard output can show the page at all.
#include <string>

namespace vantrel {

// One line saying why this terminal cannot be used (unknown type, no cursor addressing, a
// printing terminal), or empty when it can. Looks the terminal up without drawing anything.
std::string terminal_capability_problem();

} // namespace vantrel
