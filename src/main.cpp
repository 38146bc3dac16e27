// Command-line options and the choice of front end.
#include "base/room.h"
#include "base/run_state.h"
#include "drivers/practice_run.h"
#include "drivers/record_switches.h"
#include "drivers/watch.h"
#include "flow/data_folder.h"
#include "flow/headless_run.h"
#include "flow/run_loop.h"
#include "platform/bounded_file.h"
#include "platform/checked_output.h"
#include "platform/frontend.h"
#include "platform/frontends/headless/headless_frontend.h"
#include "record/debrief_text.h"
#include "record/progress_files.h"
#include "record/record_files.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unistd.h>

#include "platform/frontends/sdl/device_module.h"
#include "platform/frontends/terminal/terminal_frontend.h"
#include "platform/speaker.h"

namespace {

using namespace vantrel;

constexpr const char* kUsage =
    "usage: vantrel [--terminal | --window [--green] | --headless [--keys KEYS|@FILE]\n"
    "               [--seed N] [--screenshot FILE.png]] [--data DIR]\n"
    "               [--record DIR | --no-record] [--room classic|current] [--next]\n"
    "       vantrel --replay RECORD.json [--data DIR]\n"
    "       vantrel --debrief RECORD.json [--html]\n"
    "       vantrel --watch RECORD.json [--speed N] [--terminal|--window|--headless]\n"
    "       vantrel --rewind RECORD.json --minute N [front end and record options]\n"
    "       vantrel --drill [front end and record options]\n"
    "       vantrel --help | --version\n"
    "  --terminal     play in the terminal (the default without a display)\n"
    "  --window       play in a window with sound (the default with a display)\n"
    "  --green        green phosphor look in the window\n"
    "  --headless     no screen: keys from --keys, the text screen on standard output\n"
    "  --keys KEYS    keys to type; {RET} {ESC} {BS} {DEL} {NOW} {SHOW} {{; @FILE reads a file\n"
    "  --seed N       reproducible random events (0 to 18446744073709551615)\n"
    "  --screenshot F write the page as a PNG picture at the end of a headless run\n"
    "  --data DIR     the folder of the case files and texts\n"
    "  --room R       classic (the default: the program as it always was) or current\n"
    "                 (today's resuscitation practice: its stock, model and texts)\n"
    "  --record DIR   keep a record and a debrief of every case in DIR\n"
    "  --no-record    keep no records (desktop runs keep them by default)\n"
    "  --replay FILE  play a case record again and check that it comes out the same\n"
    "  --next         start the first case of the records folder's 'practise next' list\n"
    "  --debrief FILE the debrief of a case record as text on standard output\n"
    "  --html         with --debrief: write its HTML debrief again, beside the record\n"
    "  --watch FILE   play a case record on the screen as it happened: space pauses,\n"
    "                 RETURN plays to the next minute, ESC stops\n"
    "  --speed N      with --watch: N times as fast (0.1 to 50, default 1)\n"
    "  --rewind FILE  try a recorded case again from --minute N, with the same patient\n"
    "  --drill        the rhythm drill: name the monitor's strips, 20 a round\n"
    "  -h, --help     this text\n"
    "  --version      the program's version\n"
    "exit status: 0 ended by the user, 1 error trap or no front end, 2 bad options or data\n"
    "folder or a record --replay, --debrief, --watch or --rewind cannot trust, 3 headless\n"
    "keys ran out, 4 a replayed or rewound record came out different, 5 a file or\n"
    "standard output could not be written, 128+N the terminal was ended by signal N\n";

struct Options {
    enum class Mode { automatic, terminal, window, headless } mode = Mode::automatic;
    enum class Action { run, help, version } action = Action::run;
    bool green = false;
    Room room = Room::classic;
    bool next = false; // --next: straight into the first case to practise
    HeadlessOptions headless;
    std::string debrief, watch; // --debrief FILE, --watch FILE
    bool html = false;
    std::optional<double> speed;
    record::PracticeAsked practice; // --rewind with --minute, --drill
};

// Keys from a file: line ends in the file only split the script and are not keys.
std::string read_key_file(const std::string& path, std::string& keys) {
    std::string reason;
    if (read_bounded_file(path, keys, reason) != FileRead::ok)
        return "cannot read key file " + path + ": " + reason;
    std::erase_if(keys, [](char c) { return c == '\n' || c == '\r'; });
    return {};
}

// Digits only: strtoull alone would take "-1" as the largest seed and " 7" as 7.
std::string parse_seed(const std::string& text, Options& o) {
    if (!text.empty() && text.find_first_not_of("0123456789") == std::string::npos) {
        errno = 0;
        const unsigned long long n = std::strtoull(text.c_str(), nullptr, 10);
        if (errno != ERANGE) {
            o.headless.seed = n;
            return {};
        }
    }
    return "--seed wants a whole number from 0 to 18446744073709551615, not '" + text + "'";
}

// A plain decimal number within the watch's speeds: "2", "0.5".
std::string parse_speed(const std::string& text, Options& o) {
    char* end = nullptr;
    errno = 0;
    const double n = text.find_first_not_of("0123456789.") == std::string::npos && !text.empty()
                         ? std::strtod(text.c_str(), &end)
                         : -1.0;
    if (end && *end == '\0' && errno == 0 && n >= record::kSlowestWatch &&
        n <= record::kFastestWatch) {
        o.speed = n;
        return {};
    }
    return "--speed wants a number from 0.1 to 50, not '" + text + "'";
}

// One option of the command line. `apply` takes the value (empty for an option without one)
// and returns the line that says what is wrong with it, or nothing.
struct OptionRule {
    std::string_view name;
    bool takes_value;
    std::string (*apply)(Options& o, const std::string& value);
};

constexpr OptionRule kOptions[] = {
    {"--terminal", false,
     [](Options& o, const std::string&) {
         o.mode = Options::Mode::terminal;
         return std::string();
     }},
    {"--window", false,
     [](Options& o, const std::string&) {
         o.mode = Options::Mode::window;
         return std::string();
     }},
    {"--headless", false,
     [](Options& o, const std::string&) {
         o.mode = Options::Mode::headless;
         return std::string();
     }},
    {"--green", false,
     [](Options& o, const std::string&) {
         o.green = true;
         return std::string();
     }},
    {"--keys", true,
     [](Options& o, const std::string& v) {
         if (!v.empty() && v[0] == '@') return read_key_file(v.substr(1), o.headless.keys);
         o.headless.keys = v;
         return std::string();
     }},
    {"--seed", true, [](Options& o, const std::string& v) { return parse_seed(v, o); }},
    {"--screenshot", true,
     [](Options& o, const std::string& v) {
         if (v.empty()) return std::string("--screenshot needs a file name");
         o.headless.screenshot = v;
         return std::string();
     }},
    {"--data", true,
     [](Options& o, const std::string& v) {
         if (v.empty()) return std::string("--data needs a folder");
         o.headless.data_dir = v;
         return std::string();
     }},
    {"--next", false,
     [](Options& o, const std::string&) {
         o.next = true;
         return std::string();
     }},
    {"--debrief", true,
     [](Options& o, const std::string& v) {
         if (v.empty()) return std::string("--debrief needs a record file");
         o.debrief = v;
         return std::string();
     }},
    {"--html", false,
     [](Options& o, const std::string&) {
         o.html = true;
         return std::string();
     }},
    {"--watch", true,
     [](Options& o, const std::string& v) {
         if (v.empty()) return std::string("--watch needs a record file");
         o.watch = v;
         return std::string();
     }},
    {"--speed", true, [](Options& o, const std::string& v) { return parse_speed(v, o); }},
    {"--rewind", true,
     [](Options& o, const std::string& v) {
         o.practice.rewind = v;
         return v.empty() ? std::string("--rewind needs a record file") : std::string();
     }},
    {"--minute", true,
     [](Options& o, const std::string& v) {
         const bool digits =
             !v.empty() && v.size() <= 3 && v.find_first_not_of("0123456789") == std::string::npos;
         o.practice.minute = digits ? std::stoi(v) : -1;
         return o.practice.minute >= 0 ? std::string()
                                       : "--minute wants a minute from 0 on, not '" + v + "'";
     }},
    {"--drill", false,
     [](Options& o, const std::string&) {
         o.practice.drill = true;
         return std::string();
     }},
    {"--room", true,
     [](Options& o, const std::string& v) {
         const std::optional<Room> r = room_from_name(v);
         if (!r) return "--room is classic or current, not '" + v + "'";
         o.room = *r;
         return std::string();
     }},
    {"--help", false,
     [](Options& o, const std::string&) {
         o.action = Options::Action::help;
         return std::string();
     }},
    {"-h", false,
     [](Options& o, const std::string&) {
         o.action = Options::Action::help;
         return std::string();
     }},
    {"--version", false,
     [](Options& o, const std::string&) {
         o.action = Options::Action::version;
         return std::string();
     }},
};

const OptionRule* find_option(std::string_view name) {
    for (const OptionRule& option : kOptions)
        if (option.name == name) return &option;
    return nullptr;
}

int usage_error(const std::string& line) {
    std::cerr << "vantrel: " << line << "\n" << kUsage;
    return kStatusUsage;
}

int value_error(const std::string& line) {
    std::cerr << "vantrel: " << line << "\n";
    return kStatusUsage;
}

// Fills `o`; an exit status when the program is to stop here with a message.
std::optional<int> parse_options(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string word = argv[i];
        const OptionRule* option = find_option(word);
        if (!option) return usage_error("unknown option '" + word + "'");
        std::string value;
        if (option->takes_value) {
            if (i + 1 >= argc) return usage_error("option '" + word + "' needs a value");
            value = argv[++i];
        }
        if (std::string problem = option->apply(o, value); !problem.empty())
            return value_error(problem);
        if (o.action != Options::Action::run) return std::nullopt; // the rest is not looked at
    }
    if (o.action != Options::Action::run) return std::nullopt;
    std::vector<std::pair<int, bool>> parsed;
    if (!parse_key_script(o.headless.keys, parsed))
        return value_error("bad key script (unknown {NAME} or unclosed {)");
    if (o.mode != Options::Mode::headless &&
        (!o.headless.keys.empty() || !o.headless.screenshot.empty()))
        return value_error("--keys and --screenshot need --headless");
    if (o.html && o.debrief.empty()) return value_error("--html needs --debrief");
    if (o.speed && o.watch.empty()) return value_error("--speed needs --watch");
    if (!o.debrief.empty() && !o.watch.empty())
        return value_error("--debrief and --watch cannot be given together");
    if (!o.watch.empty() &&
        (!o.headless.keys.empty() || !o.headless.screenshot.empty() || o.headless.seed))
        return value_error("--watch plays the record's own seed and keys: --keys, --seed and "
                           "--screenshot do not go with it");
    if (o.practice.rewind.empty() != (o.practice.minute < 0))
        return value_error("--rewind and --minute go together");
    return std::nullopt;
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
    reset_shared_state();
    set_data_dir(o.headless.data_dir);
    set_run_seed(o.headless.seed.has_value(), o.headless.seed.value_or(0));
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
            return 1;
        }
    }
    if (!fe) speaker = make_deferred_speaker();
#else
    (void)display_available;
    if (o.mode == Options::Mode::window) {
        std::cerr << "vantrel: built without the window front end (SDL2 not found)\n";
        return 1;
    }
#endif
    const bool in_terminal = !fe;
    if (!fe) fe = make_terminal_front_end(speaker.get());
    if (!fe) {
        const std::string& why = terminal_unavailable_reason();
        std::cerr << "vantrel: " << (why.empty() ? "no front end available; try --headless" : why)
                  << "\n";
        return 1;
    }
    // The terminal's title names the current room; the terminal's own title is pushed before
    // and popped after, so the terminal is left as it was.
    const bool titled = in_current_room() && in_terminal;
    if (titled) {
        std::fprintf(stdout, "\033[22;0t\033]0;%s\007", kCurrentRoomTitle);
        std::fflush(stdout);
    }
    set_front_end(fe.get());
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
            record::read_playable_record(o.watch, o.headless.data_dir, r, keys, std::cerr))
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
    record::Switches rec;
    if (!record::take_switches(argc, argv, rec, std::cerr)) {
        std::cerr << kUsage;
        return kStatusUsage;
    }
    if (const std::optional<int> status = parse_options(argc, argv, o)) return *status;
    switch (o.action) {
    case Options::Action::help:
        out << kUsage;
        return delivered(stdout_buffer, 0);
    case Options::Action::version:
        out << "vantrel " << VANTREL_VERSION << "\n";
        return delivered(stdout_buffer, 0);
    case Options::Action::run:
        break;
    }
    if (rec.replay && (!o.debrief.empty() || !o.watch.empty()))
        return value_error("--replay does not go with --debrief or --watch");
    if (rec.folder && (!o.debrief.empty() || !o.watch.empty()))
        return value_error("--debrief and --watch keep no records: --record does not go with them");
    if (!o.debrief.empty()) // the record alone, without the data folder
        return delivered(stdout_buffer,
                         record::debrief_record_file(o.debrief, o.html, out, std::cerr));
    set_room(o.room);
    const std::optional<std::string> data = choose_data_folder(o.headless.data_dir);
    if (!data) return kStatusUsage;
    o.headless.data_dir = *data;
    if (!o.watch.empty()) return watch(o, out, stdout_buffer);
    if (o.next) {
        if (rec.replay) return value_error("--next and --replay contradict each other");
        const std::string folder =
            rec.off ? "" : rec.folder.value_or(record::default_record_folder());
        const std::vector<record::NextCase> next = record::folder_next(folder, local_day_today());
        if (!next.empty()) {
            o.headless.first_case = next.front().case_file;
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
    o.headless.program = practice.program;
    if (rec.replay)
        return delivered(stdout_buffer, record::replay(*rec.replay, *data, out, std::cerr));
    if (o.mode == Options::Mode::headless)
        return delivered(stdout_buffer, record::with_records(rec, "headless", [&] {
                             return run_headless(o.headless, out);
                         }));
    return record::with_records(rec, front, [&] {
        const std::string& first = o.headless.first_case; // --next
        return run_interactive(o, [&](FrontEnd&) {
            if (o.headless.program) return o.headless.program();
            return first.empty() ? run_program() : run_case(first);
        });
    });
}
