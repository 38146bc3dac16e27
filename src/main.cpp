// Command-line options and the choice of front end.
#include "flow/headless_run.h"
#include "flow/run_loop.h"
#include "flow/run_state.h"
#include "platform/frontend.h"
#include "platform/headless_frontend.h"

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>

#include "platform/speaker.h"
#include "platform/terminal_frontend.h"
#ifdef VANTREL_HAVE_SDL
#include "platform/sdl_speaker.h"
#include "platform/window_frontend.h"
#endif

namespace {

using namespace vantrel;

constexpr const char* kUsage =
    "usage: vantrel [--terminal | --window [--green] | --headless [--keys KEYS|@FILE]\n"
    "               [--seed N] [--screenshot FILE.png]] [--data DIR]\n"
    "  --terminal     play in the terminal (the default without a display)\n"
    "  --window       play in a window with sound (the default with a display)\n"
    "  --green        green phosphor look in the window\n"
    "  --headless     no screen: keys from --keys, the text screen on standard output\n"
    "  --keys KEYS    keys to type; {RET} {ESC} {BS} {DEL} {NOW} {SHOW} {{; @FILE reads a file\n"
    "  --seed N       reproducible random events\n"
    "  --screenshot F write the page as a PNG picture at the end of a headless run\n"
    "  --data DIR     the folder of the case files and texts\n";

struct Options {
    enum class Mode { automatic, terminal, window, headless } mode = Mode::automatic;
    bool green = false;
    HeadlessOptions headless;
};

// Keys from a file: line ends in the file only split the script and are not keys.
bool read_key_file(const std::string& path, std::string& keys) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream buf;
    buf << in.rdbuf();
    keys.clear();
    for (char c : buf.str())
        if (c != '\n' && c != '\r') keys += c;
    return true;
}

bool parse_options(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) return false;
            out = argv[++i];
            return true;
        };
        std::string v;
        if (a == "--headless")
            o.mode = Options::Mode::headless;
        else if (a == "--terminal")
            o.mode = Options::Mode::terminal;
        else if (a == "--window")
            o.mode = Options::Mode::window;
        else if (a == "--green")
            o.green = true;
        else if (a == "--keys" && value(v)) {
            if (!v.empty() && v[0] == '@') {
                if (!read_key_file(v.substr(1), o.headless.keys)) {
                    std::cerr << "vantrel: cannot read key file " << v.substr(1) << "\n";
                    return false;
                }
            } else {
                o.headless.keys = v;
            }
        } else if (a == "--seed" && value(v)) {
            char* end = nullptr;
            const unsigned long long n = std::strtoull(v.c_str(), &end, 10);
            if (v.empty() || *end != '\0') return false;
            o.headless.seed = n;
        } else if (a == "--data" && value(v))
            o.headless.data_dir = v;
        else if (a == "--screenshot" && value(v))
            o.headless.screenshot = v;
        else
            return false;
    }
    std::vector<std::pair<int, bool>> parsed;
    if (!parse_key_script(o.headless.keys, parsed)) {
        std::cerr << "vantrel: bad key script (unknown {NAME} or unclosed {)\n";
        return false;
    }
    return true;
}

bool display_available() {
    const char* x = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (w && *w);
}

int run_interactive(const Options& o) {
    reset_run_state();
    set_data_dir(o.headless.data_dir.empty() ? default_data_dir() : o.headless.data_dir);
    set_run_seed(o.headless.seed.has_value(), o.headless.seed.value_or(0));
    std::unique_ptr<Speaker> speaker; // outlives the terminal front end that plays on it
    std::unique_ptr<FrontEnd> fe;
#ifdef VANTREL_HAVE_SDL
    const bool want_window = o.mode == Options::Mode::window ||
                             (o.mode == Options::Mode::automatic && display_available());
    if (want_window) {
        WindowOptions wo;
        wo.green = o.green;
        fe = make_window_front_end(wo);
        if (!fe && o.mode == Options::Mode::window) {
            std::cerr << "vantrel: no window could be opened\n";
            return 1;
        }
    }
    if (!fe) speaker = open_sdl_speaker();
#else
    (void)display_available;
    if (o.mode == Options::Mode::window) {
        std::cerr << "vantrel: built without the window front end (SDL2 not found)\n";
        return 1;
    }
#endif
    if (!fe) fe = make_terminal_front_end(speaker.get());
    if (!fe) {
        const std::string& why = terminal_unavailable_reason();
        std::cerr << "vantrel: " << (why.empty() ? "no front end available; try --headless" : why)
                  << "\n";
        return 1;
    }
    set_front_end(fe.get());
    const int status = run_program();
    set_front_end(nullptr);
    return status;
}

} // namespace

int main(int argc, char** argv) {
    Options o;
    if (!parse_options(argc, argv, o)) {
        std::cerr << kUsage;
        return 2;
    }
    if (o.mode == Options::Mode::headless) return run_headless(o.headless, std::cout);
    if (!o.headless.keys.empty() || !o.headless.screenshot.empty()) {
        std::cerr << "vantrel: --keys and --screenshot need --headless\n";
        return 2;
    }
    return run_interactive(o);
}
