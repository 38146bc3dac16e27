#pragma once
// Text from outside the program (a path, a variable of the environment, a library's message) as
// it goes into a line on the terminal: control characters shown as "?", so that an escape
// sequence in XDG_DATA_HOME or a folder's name can neither set the terminal's title nor break
// the message's one line. UTF-8 letters stay as they are.
#include <string>
#include <string_view>

namespace vantrel {

std::string shown_text(std::string_view text);

} // namespace vantrel
