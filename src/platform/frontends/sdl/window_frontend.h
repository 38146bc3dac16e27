#pragma once
// The window front end: the page in an SDL2 window, scaled to the monitor's proportions (each
// pixel 2 x 4 in 80-column mode, 4 x 4 in 40-column mode, whole multiples of that when the window
// is resized, letterboxed), keys from SDL key and text events, tunes on the square-wave speaker.
#include "platform/frontend.h"

#include <memory>
#include <string>

namespace vantrel {

struct WindowOptions {
    bool green = false; // green phosphor instead of white on black
    bool sound = true;  // false: tunes keep their durations in silence
    const char* title = "Vantrel!";
};

// Null when no window can be opened (no display, no video driver); `why` then says why, in the
// window system's own words where it gave any.
std::unique_ptr<FrontEnd> make_window_front_end(const WindowOptions& options, std::string& why);
std::unique_ptr<FrontEnd> make_window_front_end(const WindowOptions& options);

} // namespace vantrel
