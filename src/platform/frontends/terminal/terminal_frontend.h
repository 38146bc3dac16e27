#pragma once
// The terminal front end: the page in a text terminal through ncursesw. Text cells show as
// characters, pixel cells as braille dots (or one ASCII character when the terminal is not
// UTF-8); keys come from the keyboard; tunes play on the speaker, or silently in their time.
// The terminal is left as it was found on every way out, signals included.
//
// The page is shown twice as large (braille dots for 2 x 1 pixels, characters in their
// fullwidth forms) in terminals of at least twice its cells, and in a terminal one row short
// when a row of it is blank; otherwise a request for a larger window stands in its place.
#include "platform/frontend.h"
#include "platform/speaker.h"

#include <memory>
#include <string>

namespace vantrel {

// Null when standard input or output is not a terminal or the terminal cannot be set up.
// `speaker` may be null: tunes then keep their durations in silence. It must outlive the
// front end.
std::unique_ptr<FrontEnd> make_terminal_front_end(Speaker* speaker);

// Why the last make_terminal_front_end gave null, as one line for the user (not a terminal,
// an unknown terminal type, one that cannot place the cursor); empty when it did not.
const std::string& terminal_unavailable_reason();

} // namespace vantrel
