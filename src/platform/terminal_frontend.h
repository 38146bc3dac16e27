#pragma once
// The terminal front end: the page in a text terminal through ncursesw. Text cells show as
// characters, pixel cells as braille dots (or one ASCII character when the terminal is not
// UTF-8); keys come from the keyboard; tunes play on the speaker, or silently in their time.
// The terminal is left as it was found on every way out, signals included.
#include "platform/frontend.h"
#include "platform/speaker.h"

#include <memory>

namespace vantrel {

// Null when standard input or output is not a terminal or the terminal cannot be set up.
// `speaker` may be null: tunes then keep their durations in silence. It must outlive the
// front end.
std::unique_ptr<FrontEnd> make_terminal_front_end(Speaker* speaker);

} // namespace vantrel
