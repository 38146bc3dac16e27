#pragma once
// The browser front end: the page drawn into a canvas, keys from the page's keyboard queue,
// tunes on a Web Audio square wave. Built only with the WebAssembly toolchain. The program stays
// blocking: a wait for a key and a tune suspend the program (ASYNCIFY) until the browser has the
// key or the tune's length has passed, so the page stays responsive meanwhile.
#include "platform/frontend.h"

#include <memory>
#include <string>
#include <vector>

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
    bool drill = false;        // "?drill": the rhythm drill
    std::string rewind; // "?rewind=NAME&minute=N": a record the page keeps, tried again from N
    int minute = -1;
    std::string first_case; // "?case=EASY.A": straight into that case (the page's "Practise next")
};

WebOptions web_page_options();

// The page says why the record chosen cannot be watched (one line), and the run starts instead.
void web_refuse_watch(const std::string& why);

std::unique_ptr<FrontEnd> make_web_front_end(const WebOptions& options);

// What the page keeps in the browser's storage for the practice: the text of the case record
// kept under `name`, the drill's schedule, and the drill's rounds (each a JSON text); empty
// when there is none. And a drill round kept there with the schedule after it.
std::string web_kept_record(const std::string& name);
std::string web_drill_schedule();
std::vector<std::string> web_drill_rounds();
// The names the case records are kept under, oldest first.
std::vector<std::string> web_kept_record_names();
void web_keep_drill(const std::string& round_json, const std::string& schedule_json);
// One line under the canvas (a rewind the page cannot do).
void web_notice(const std::string& line);
// Hands the progress of the cases kept (a whole HTML document) and the cases to practise next
// (their file names, first the one the page's button starts) to the page, in one call that never
// suspends and never calls back.
void web_show_progress(const std::string& html, const std::vector<std::string>& next);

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
