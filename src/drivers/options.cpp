#include "drivers/options.h"

#include "drivers/watch.h"
#include "platform/bounded_file.h"
#include "platform/exit_status.h"
#include "platform/frontends/headless/headless_frontend.h"

#include <cerrno>
#include <cstdlib>
#include <string_view>
#include <utility>
#include <vector>

namespace vantrel {

const char* const kUsage =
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

namespace {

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

// What a switch takes after it.
enum class Takes {
    nothing,
    value, // the next word, even an empty one; `apply` judges it
    // The next word, not empty: the record switches, which say "--record needs a value", with
    // the usage, when it is missing or empty.
    word,
};

// One switch of the command line. `apply` takes the value (empty for a switch without one) and
// returns the line that says what is wrong with it, or nothing.
struct OptionRule {
    std::string_view name;
    Takes takes;
    std::string (*apply)(Options& o, const std::string& value);
};

constexpr OptionRule kOptions[] = {
    {"--terminal", Takes::nothing,
     [](Options& o, const std::string&) {
         o.mode = Options::Mode::terminal;
         return std::string();
     }},
    {"--window", Takes::nothing,
     [](Options& o, const std::string&) {
         o.mode = Options::Mode::window;
         return std::string();
     }},
    {"--headless", Takes::nothing,
     [](Options& o, const std::string&) {
         o.mode = Options::Mode::headless;
         return std::string();
     }},
    {"--green", Takes::nothing,
     [](Options& o, const std::string&) {
         o.green = true;
         return std::string();
     }},
    {"--keys", Takes::value,
     [](Options& o, const std::string& v) {
         if (!v.empty() && v[0] == '@') return read_key_file(v.substr(1), o.headless.keys);
         o.headless.keys = v;
         return std::string();
     }},
    {"--seed", Takes::value, [](Options& o, const std::string& v) { return parse_seed(v, o); }},
    {"--screenshot", Takes::value,
     [](Options& o, const std::string& v) {
         if (v.empty()) return std::string("--screenshot needs a file name");
         o.headless.screenshot = v;
         return std::string();
     }},
    {"--data", Takes::value,
     [](Options& o, const std::string& v) {
         if (v.empty()) return std::string("--data needs a folder");
         o.headless.data_dir = v;
         return std::string();
     }},
    {"--record", Takes::word,
     [](Options& o, const std::string& v) {
         o.records.folder = v;
         return std::string();
     }},
    {"--no-record", Takes::nothing,
     [](Options& o, const std::string&) {
         o.records.off = true;
         return std::string();
     }},
    {"--replay", Takes::word,
     [](Options& o, const std::string& v) {
         o.records.replay = v;
         return std::string();
     }},
    {"--next", Takes::nothing,
     [](Options& o, const std::string&) {
         o.next = true;
         return std::string();
     }},
    {"--debrief", Takes::value,
     [](Options& o, const std::string& v) {
         if (v.empty()) return std::string("--debrief needs a record file");
         o.debrief = v;
         return std::string();
     }},
    {"--html", Takes::nothing,
     [](Options& o, const std::string&) {
         o.html = true;
         return std::string();
     }},
    {"--watch", Takes::value,
     [](Options& o, const std::string& v) {
         if (v.empty()) return std::string("--watch needs a record file");
         o.watch = v;
         return std::string();
     }},
    {"--speed", Takes::value, [](Options& o, const std::string& v) { return parse_speed(v, o); }},
    {"--rewind", Takes::value,
     [](Options& o, const std::string& v) {
         o.practice.rewind = v;
         return v.empty() ? std::string("--rewind needs a record file") : std::string();
     }},
    {"--minute", Takes::value,
     [](Options& o, const std::string& v) {
         const bool digits =
             !v.empty() && v.size() <= 3 && v.find_first_not_of("0123456789") == std::string::npos;
         o.practice.minute = digits ? std::stoi(v) : -1;
         return o.practice.minute >= 0 ? std::string()
                                       : "--minute wants a minute from 0 on, not '" + v + "'";
     }},
    {"--drill", Takes::nothing,
     [](Options& o, const std::string&) {
         o.practice.drill = true;
         return std::string();
     }},
    {"--room", Takes::value,
     [](Options& o, const std::string& v) {
         const std::optional<Room> r = room_from_name(v);
         if (!r) return "--room is classic or current, not '" + v + "'";
         o.room = *r;
         return std::string();
     }},
    {"--help", Takes::nothing,
     [](Options& o, const std::string&) {
         o.action = Options::Action::help;
         return std::string();
     }},
    {"-h", Takes::nothing,
     [](Options& o, const std::string&) {
         o.action = Options::Action::help;
         return std::string();
     }},
    {"--version", Takes::nothing,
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

// A word that cannot be a value: one of the long switches. "-h" may still be typed as keys.
bool is_long_switch(std::string_view word) {
    return word.rfind("--", 0) == 0 && find_option(word) != nullptr;
}

// The combinations that do not go together, once every switch is read.
std::string contradiction(const Options& o) {
    std::vector<std::pair<int, bool>> parsed;
    if (!parse_key_script(o.headless.keys, parsed))
        return "bad key script (unknown {NAME} or unclosed {)";
    if (o.mode != Options::Mode::headless &&
        (!o.headless.keys.empty() || !o.headless.screenshot.empty()))
        return "--keys and --screenshot need --headless";
    if (o.html && o.debrief.empty()) return "--html needs --debrief";
    if (o.speed && o.watch.empty()) return "--speed needs --watch";
    if (!o.debrief.empty() && !o.watch.empty())
        return "--debrief and --watch cannot be given together";
    if (!o.watch.empty() &&
        (!o.headless.keys.empty() || !o.headless.screenshot.empty() || o.headless.seed))
        return "--watch plays the record's own seed and keys: --keys, --seed and "
               "--screenshot do not go with it";
    if (o.practice.rewind.empty() != (o.practice.minute < 0))
        return "--rewind and --minute go together";
    if (o.records.replay && (!o.debrief.empty() || !o.watch.empty()))
        return "--replay does not go with --debrief or --watch";
    if (o.records.folder && (!o.debrief.empty() || !o.watch.empty()))
        return "--debrief and --watch keep no records: --record does not go with them";
    return {};
}

} // namespace

std::optional<int> parse_options(int argc, const char* const* argv, Options& o, std::ostream& err) {
    const auto usage_error = [&err](const std::string& line) {
        err << "vantrel: " << line << "\n" << kUsage;
        return kStatusUsage;
    };
    const auto value_error = [&err](const std::string& line) {
        err << "vantrel: " << line << "\n";
        return kStatusUsage;
    };
    for (int i = 1; i < argc; ++i) {
        const std::string word = argv[i];
        const OptionRule* option = find_option(word);
        if (!option) return usage_error("unknown option '" + word + "'");
        std::string value;
        if (option->takes != Takes::nothing) {
            const bool missing = i + 1 >= argc || is_long_switch(argv[i + 1]) ||
                                 (option->takes == Takes::word && argv[i + 1][0] == '\0');
            if (missing)
                return usage_error(option->takes == Takes::word
                                       ? word + " needs a value"
                                       : "option '" + word + "' needs a value");
            value = argv[++i];
        }
        if (std::string problem = option->apply(o, value); !problem.empty())
            return value_error(problem);
        if (o.action != Options::Action::run) return std::nullopt; // the rest is not looked at
    }
    if (o.records.off && o.records.folder)
        return usage_error("--record and --no-record contradict each other");
    if (std::string problem = contradiction(o); !problem.empty()) return value_error(problem);
    return std::nullopt;
}

} // namespace vantrel
