#pragma once
// The browser front end: the page drawn into a canvas, keys from the page's keyboard queue,
// tunes on a Web Audio square wave. Built only with the WebAssembly toolchain. The program stays
// blocking: a wait for a key and a tune suspend the program (ASYNCIFY) until the browser has the
// key or the tune's length has passed, so the page stays responsive meanwhile.
#include "platform/frontend.h"

#include <memory>
#include <string>

namespace vantrel {

// Where the shipped text files are mounted inside the page's file system.
inline constexpr const char* kWebDataDir = "/vantrel/data";

// What the page's address asks for: "?seed=N" for a reproducible run, "?green" for green
// phosphor; "?watch&speed=N" with a record chosen in the page's file picker, to watch it.
struct WebOptions {
    bool fixed_seed = false;
    unsigned long long seed = 0;
    bool green = false;
    std::string watch; // the record's text; empty: a run
    double speed = 1.0;
    bool current_room = false; // the page's room switch (or ?room=current)
};

WebOptions web_page_options();

// The page says why the record chosen cannot be watched (one line), and the run starts instead.
void web_refuse_watch(const std::string& why);

std::unique_ptr<FrontEnd> make_web_front_end(const WebOptions& options);

} // namespace vantrel

// Hands a finished case's record (JSON) and its debrief (a whole HTML document) to the page,
// which shows the debrief under the canvas, offers both as files and keeps the record in the
// browser's storage. One call of the page's window.vantrelShowDebrief; it never suspends and
// never calls back. Declared in the global namespace and in vantrel's, so that either spelling
// of the call finds it.
void web_show_debrief(const std::string& json, const std::string& html);
namespace vantrel {
using ::web_show_debrief;
} // namespace vantrel
