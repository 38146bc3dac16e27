// The desktop program: its command line (drivers/options.h) and the choice of front end.
#include "base/room.h"
#include "drivers/options.h"
#include "drivers/practice_run.h"
#include "drivers/record_switches.h"
#include "drivers/watch.h"
#include "flow/data_folder.h"
#include "flow/headless_run.h"
#include "flow/run_loop.h"
#include "flow/start_run.h"
#include "platform/checked_output.h"
#include "platform/exit_status.h"
#include "platform/frontend.h"
#include "platform/frontends/headless/headless_frontend.h"
#include "record/debrief_text.h"
#include "record/progress_files.h"
#include "record/record_files.h"

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <unistd.h>

#include "platform/frontends/sdl/device_module.h"
#include "platform/frontends/terminal/terminal_frontend.h"
#include "platform/speaker.h"

namespace {

using namespace vantrel;

int value_error(const std::string& line) {
    std::cerr << "vantrel: " << line << "\n";
    return kStatusUsage;
}

// "a, b and c".
std::string spoken_list(const std::vector<std::string>& items) {
    std::string out;
    for (std::size_t i = 0; i < items.size(); ++i)
        out += (i == 0 ? "" : i + 1 == items.size() ? " and " : ", ") + items[i];
    return out;
}

// The data folder to use, checked; nothing (after the line on standard error) when there is
// none that will do.
std::optional<std::string> choose_data_folder(const std::string& given) {
    if (given.empty()) {
        const std::vector<std::string> candidates = data_folder_candidates();
        for (const std::string& c : candidates)
            if (data_folder_problem(c).empty()) return c;
        value_error("no data folder found; looked in " + spoken_list(candidates) +
                    " (name one with --data DIR)");
        return std::nullopt;
    }
    if (std::string problem = data_folder_problem(given); !problem.empty()) {
        value_error(problem);
        return std::nullopt;
    }
    return given;
}

// The window's and the terminal's title in the current room; the classic room keeps its own.
constexpr const char* kCurrentRoomTitle = "Vantrel! - current room";

bool display_available() {
    const char* x = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (w && *w);
}

// Writes what is held for standard output; a lost write turns the status into 5.
int delivered(CheckedOutput& out, int status) {
    if (const std::string& why = out.finish(); !why.empty()) {
        std::cerr << "vantrel: cannot write to standard output: " << why << "\n";
        return kStatusOutputFailed;
    }
    return status;
}

// What a run plays on its front end: the program, or a record being watched.
using Play = std::function<int(FrontEnd&)>;

int run_interactive(const Options& o, const Play& play) {
    std::unique_ptr<Speaker> speaker; // outlives the terminal front end that plays on it
    std::unique_ptr<FrontEnd> fe;
#ifdef VANTREL_HAVE_SDL
    const bool want_window = o.mode == Options::Mode::window ||
                             (o.mode == Options::Mode::automatic && display_available());
    if (want_window) {
        WindowOptions wo;
        wo.green = o.green;
        if (in_current_room()) wo.title = kCurrentRoomTitle;
        std::string why;
        fe = open_module_window(wo, why);
        if (!fe && o.mode == Options::Mode::window) {
            std::cerr << "vantrel: no window could be opened: " << why << "\n";
            return kStatusError;
        }
    }
    if (!fe) speaker = make_deferred_speaker();
#else
    (void)display_available;
    if (o.mode == Options::Mode::window) {
        std::cerr << "vantrel: built without the window front end (SDL2 not found)\n";
        return kStatusError;
    }
#endif
    const bool in_terminal = !fe;
    if (!fe) fe = make_terminal_front_end(speaker.get());
    if (!fe) {
        const std::string& why = terminal_unavailable_reason();
        std::cerr << "vantrel: " << (why.empty() ? "no front end available; try --headless" : why)
                  << "\n";
        return kStatusError;
    }
    // The terminal's title names the current room; the terminal's own title is pushed before
    // and popped after, so the terminal is left as it was.
    const bool titled = in_current_room() && in_terminal;
    if (titled) {
        std::fprintf(stdout, "\033[22;0t\033]0;%s\007", kCurrentRoomTitle);
        std::fflush(stdout);
    }
    start_run(fe.get(), o.run_options.data_dir, o.run_options.seed);
    const int status = play(*fe);
    set_front_end(nullptr);
    fe.reset();
    if (titled) {
        std::fputs("\033[23;0t", stdout);
        std::fflush(stdout);
    }
    return status;
}

// --watch: the record checked before any screen opens, so that its one line stays readable.
int watch(const Options& o, std::ostream& out, CheckedOutput& stdout_buffer) {
    record::CaseRecord r;
    std::vector<record::TakenKey> keys;
    if (const int status =
            record::read_playable_record(o.watch, o.run_options.data_dir, r, keys, std::cerr))
        return status;
    // A record is watched in the room it was made in, whatever --room says.
    set_room(room_from_name(r.room).value_or(Room::classic));
    record::WatchOptions wo;
    wo.speed = o.speed.value_or(1.0);
    if (o.mode == Options::Mode::headless) { // no pauses; the last page on standard output
        wo.paced = wo.hold_at_end = false;
        HeadlessFrontEnd screen("", &out);
        return delivered(stdout_buffer, record::watch_keys(r.case_file, r.seed, keys, screen, wo));
    }
    return run_interactive(
        o, [&](FrontEnd& fe) { return record::watch_keys(r.case_file, r.seed, keys, fe, wo); });
}

} // namespace

int main(int argc, char** argv) {
    const int closed = plug_closed_standard_descriptors();
    CheckedOutput stdout_buffer(STDOUT_FILENO, (closed & 2) != 0);
    std::ostream out(&stdout_buffer);
    Options o;
    if (const std::optional<int> status = parse_options(argc, argv, o, std::cerr)) return *status;
    const record::Switches& rec = o.records;
    switch (o.action) {
    case Options::Action::help:
        out << kUsage;
        return delivered(stdout_buffer, kStatusOk);
    case Options::Action::version:
        out << "vantrel " << VANTREL_VERSION << "\n";
        return delivered(stdout_buffer, kStatusOk);
    case Options::Action::run:
        break;
    }
    if (!o.debrief.empty()) // the record alone, without the data folder
        return delivered(stdout_buffer,
                         record::debrief_record_file(o.debrief, o.html, out, std::cerr));
    set_room(o.room);
    const std::optional<std::string> data = choose_data_folder(o.run_options.data_dir);
    if (!data) return kStatusUsage;
    o.run_options.data_dir = *data;
    if (!o.watch.empty()) return watch(o, out, stdout_buffer);
    if (o.next) {
        if (rec.replay) return value_error("--next and --replay contradict each other");
        const std::string folder =
            rec.off ? "" : rec.folder.value_or(record::default_record_folder());
        const std::vector<record::NextCase> next =
            record::folder_next(folder, local_day_today(), room_name(o.room));
        if (!next.empty()) {
            o.run_options.first_case = next.front().case_file;
            std::cerr << "vantrel: practising " << next.front().case_file << ": "
                      << next.front().why << "\n";
        }
    }
    const bool window = o.mode == Options::Mode::window ||
                        (o.mode == Options::Mode::automatic && display_available());
    const std::string front = o.mode == Options::Mode::headless ? "headless"
                              : window                          ? "window"
                                                                : "terminal";
    if (o.next && (o.practice.drill || !o.practice.rewind.empty()))
        return value_error("--next goes with neither --rewind nor --drill");
    record::PracticeRun practice;
    if (const auto status =
            record::plan_practice(o.practice, rec, *data, front, practice, std::cerr))
        return *status;
    o.run_options.program = practice.program;
    if (rec.replay)
        return delivered(stdout_buffer, record::replay(*rec.replay, *data, out, std::cerr));
    if (o.mode == Options::Mode::headless)
        return delivered(stdout_buffer, record::with_records(rec, "headless", [&] {
                             return run_headless(o.run_options, out);
                         }));
    return record::with_records(rec, front, [&] {
        const std::string& first = o.run_options.first_case; // --next
        return run_interactive(o, [&](FrontEnd&) {
            if (o.run_options.program) return o.run_options.program();
            return first.empty() ? run_program() : run_case(first);
        });
    });
}
