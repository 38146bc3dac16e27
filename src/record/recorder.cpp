// The case recorder: copies what the screens show into a plain record while a case runs. It reads
// the shared state the screens are drawn from and the page itself, and never changes either.
#include "record/recorder.h"

#include "base/patient_state.h"
#include "base/room.h"
#include "base/run_state.h"
#include "base/typed_order.h"
#include "flow/catalogue.h"
#include "orders/current_codes.h"
#include "platform/bounded_file.h"
#include "platform/page.h"
#include "record/order_effect.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <ctime>

namespace vantrel::record {

void listen_for_events();

namespace {

constexpr int kEchoColumn = 36; // after "processing... "
constexpr int kLastMinute = 45;

struct Session {
    bool on = false;
    Finished finished;
    std::string front_end;
    std::optional<RandomPosition> forced;
    std::optional<Branch> branch; // the link of the next case loaded
    std::optional<CaseRecord> open;
    std::string keys;                 // taken since the last minute began
    int empty_polls = 0;              // polls that found no key since the last key
    int open_order = -1;              // the order whose replies are still coming
    std::string answer;               // an answer being typed after the open order's line
    std::vector<std::string> pending; // shown in a minute before its lines were composed
    std::int16_t iv_before = 0;       // the IV as it stood when the open order was typed
    int delayed_iv = -1;              // the order whose IV the nurse is still starting
};

Session session;

std::string trim(std::string s) {
    const auto first = s.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    s.erase(0, first);
    s.erase(s.find_last_not_of(' ') + 1);
    return s;
}

// The row's text from the message column on.
std::string message_text(int row) {
    const std::string text = row_text(page(), row);
    return text.size() < static_cast<std::size_t>(text_column) ? ""
                                                               : trim(text.substr(text_column - 1));
}

// The message rows and the prompt belong to the case: under the monitor, or under the debug
// screen, which keeps them and stays up around the order prompt until the next minute.
bool order_area_on_screen() {
    if (row_text(page(), 22).find("Elapsed time:") != std::string::npos) return true;
    return row_text(page(), 1).rfind("patient=" + run.patient + " ", 0) == 0;
}

std::string key_script(int code) {
    switch (code) {
    case kReturn:
        return "{RET}";
    case kEscape:
        return "{ESC}";
    case kBackspace:
        return "{BS}";
    case kDelete:
        return "{DEL}";
    case '{':
        return "{{";
    default:
        if (code >= 32 && code < 127) return std::string(1, static_cast<char>(code));
        return "{K " + std::to_string(code) + "}";
    }
}

// Where a line shown now belongs: the reply of the open order, the current minute, or the
// minute whose results come up before its vital-sign lines are composed.
std::vector<std::string>& shown_list() {
    CaseRecord& r = *session.open;
    if (session.open_order >= 0) {
        Order& o = r.orders[static_cast<std::size_t>(session.open_order)];
        if (o.minute == ps.cy) return o.reply;
    }
    if (!r.minutes.empty() && r.minutes.back().minute == ps.cy) return r.minutes.back().shown;
    return session.pending;
}

// The unit of a number typed at `question`, as a clinician writes it.
std::string unit_of(const std::string& question) {
    struct Unit {
        const char* question;
        const char* unit;
    };
    constexpr Unit units[] = {{"JOULES:", "J"},
                              {"MILLIGRAMS:", "mg/min"},
                              {"MICROGRAMS:", "mcg/kg/min"},
                              {"ENTER CC'S:", "cc/hr"},
                              {"MEQ/LITER:", "mEq/L"}};
    // The current room's norepinephrine is asked per minute for an adult (per kilogram for a
    // child), and its pacer asks a rate; the classic room asks neither.
    if (order.order_drug == current_code::norepinephrine && !child_patient() &&
        question.rfind("MICROGRAMS:", 0) == 0)
        return "mcg/min";
    if (order.order_procedure == current_code::pacing && question.rfind("RATE:", 0) == 0)
        return "/min";
    for (const Unit& u : units)
        if (question.rfind(u.question, 0) == 0) return u.unit;
    return "";
}

// The echo row alone ("processing..." with nothing understood after it) says nothing.
bool echo_row(const std::string& line) {
    return line == "processing..." || line.rfind("processing... ", 0) == 0;
}

void add_shown(const std::string& line) {
    if (line.empty() || echo_row(line)) return;
    for (const std::string* vital : {&run.vital_line_1, &run.vital_line_2, &run.vital_line_3})
        if (line == trim(*vital)) return;
    auto& list = shown_list();
    for (const std::string& seen : list)
        if (seen == line) return;
    list.push_back(line);
}

// The staff lines and results the user reads while the program waits.
void capture_messages() {
    if (!order_area_on_screen()) return;
    for (int row = message_row_1; row <= message_row_3; ++row) add_shown(message_text(row));
}

// The question on the prompt row while the program waits ("JOULES: ", "TYPE Y or N: "), or
// empty when the row holds none (a continue prompt, the order prompt).
std::string question_on_screen() {
    if (!order_area_on_screen()) return "";
    std::string q = message_text(prompt_row);
    if (q.rfind("Press the RETURN", 0) == 0 || q.rfind("ORDERS:", 0) == 0) return "";
    return q;
}

// Numbers and letters typed at an order's questions: a number ends with its RETURN, a Y or N
// answers at once. Keys typed while no question is asked are not answers.
void note_answer(int code) {
    if (session.open_order < 0) return;
    Order& o = session.open->orders[static_cast<std::size_t>(session.open_order)];
    const std::string question = question_on_screen();
    if (question.find("Y or N") != std::string::npos) {
        if (code == 'Y' || code == 'y' || code == 'N' || code == 'n') {
            o.answers.emplace_back(1, static_cast<char>(code & ~0x20));
            o.answer_units.emplace_back();
        }
        return;
    }
    if (question.empty()) return;
    if (code == kReturn) {
        o.answers.push_back(session.answer.empty() ? "0" : session.answer);
        o.answer_units.push_back(unit_of(question));
        session.answer.clear();
    } else if (code == kBackspace || code == kDelete) {
        if (!session.answer.empty()) session.answer.pop_back();
    } else if (((code >= '0' && code <= '9') || code == '.') && session.answer.size() < 8) {
        session.answer += static_cast<char>(code);
    }
}

void watch_key(int code, bool waited) {
    if (!session.open) return;
    if (code < 0 || code > 255) {
        if (!waited) ++session.empty_polls;
        return;
    }
    if (waited) {
        capture_messages();
        note_answer(code);
    } else {
        session.keys += session.empty_polls == 0
                            ? std::string("{NOW}")
                            : "{NOW " + std::to_string(session.empty_polls) + "}";
    }
    session.keys += key_script(code);
    session.empty_polls = 0;
}

void close_keys() {
    CaseRecord& r = *session.open;
    if (r.minutes.empty())
        r.start_keys += session.keys;
    else
        r.minutes.back().keys += session.keys;
    session.keys.clear();
}

void close_order() {
    session.open_order = -1;
    session.answer.clear();
}

void hand_on() {
    close_keys();
    close_order();
    CaseRecord done = std::move(*session.open);
    session.open.reset();
    if (session.finished) session.finished(std::move(done));
}

std::string local_time_now() {
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

std::vector<std::string> catalogue_problems(const std::string& file) {
    std::vector<std::string> problems;
    for (const CatalogueEntry& e : catalogue())
        for (std::string_view f : e.files)
            if (f == file && !e.problem.empty()) problems.emplace_back(e.problem);
    return problems;
}

// The pressure as the second vital-sign line shows it: "BP= 118/78 ...".
void read_pressure(const std::string& line, Minute& m) {
    if (line.rfind("BP=", 0) != 0) return;
    int systolic = 0, diastolic = 0;
    if (std::sscanf(line.c_str(), "BP=%d/%d", &systolic, &diastolic) == 2) {
        m.systolic = systolic;
        m.diastolic = diastolic;
    }
}

std::string pulse_of(const std::string& line) {
    const auto end = line.rfind(" PULSE");
    if (end == std::string::npos) return "";
    const auto start = line.rfind(' ', end - 1);
    return line.substr(start + 1, end - start - 1);
}

} // namespace

void start_recording(Finished finished, std::string front_end) {
    listen_for_events();
    session = Session{};
    session.on = true;
    session.finished = std::move(finished);
    session.front_end = std::move(front_end);
    set_key_watcher(watch_key);
}

void stop_recording() {
    if (session.open) record_case_left();
    set_key_watcher(nullptr);
    session = Session{};
}

std::optional<CaseRecord> capture_case(const std::function<void()>& play,
                                       const RandomPosition& at) {
    listen_for_events();
    Session saved = std::move(session);
    std::optional<CaseRecord> made;
    session = Session{};
    session.on = true;
    session.front_end = "good management";
    session.forced = at;
    session.finished = [&made](CaseRecord&& r) {
        if (!made) made = std::move(r);
    };
    set_key_watcher(watch_key);
    play();
    if (session.open) record_case_left();
    session = std::move(saved);
    set_key_watcher(session.on ? watch_key : nullptr);
    return made;
}

bool recording() {
    return session.on;
}

void force_next_seed(const RandomPosition& at) {
    session.forced = at;
}

void link_next_case(Branch from) {
    session.branch = std::move(from);
}

std::string seed_text(const RandomPosition& at) {
    char text[48];
    std::snprintf(text, sizeof text, "%016llx.%llu", at.state, at.randomize_calls);
    return text;
}

bool parse_seed(std::string_view text, RandomPosition& at) {
    const auto dot = text.find('.');
    if (dot != 16 || dot + 1 >= text.size() || text.size() > 40) return false;
    unsigned long long state = 0, calls = 0;
    for (char c : text.substr(0, dot)) {
        const int v = (c >= '0' && c <= '9') ? c - '0' : (c >= 'a' && c <= 'f') ? c - 'a' + 10 : -1;
        if (v < 0) return false;
        state = state * 16 + static_cast<unsigned>(v);
    }
    for (char c : text.substr(dot + 1)) {
        if (c < '0' || c > '9' || calls > 1000000000000ull) return false;
        calls = calls * 10 + static_cast<unsigned>(c - '0');
    }
    at = {state, calls};
    return true;
}

std::string case_file_hash(const std::string& case_file) {
    for (char c : case_file) {
        const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                        (c >= '0' && c <= '9') || c == '.' || c == '_' || c == '-';
        if (!ok) return "";
    }
    if (case_file.empty() || case_file.front() == '.') return "";
    std::string bytes, reason;
    if (read_bounded_file(data_dir() + "/" + case_file, bytes, reason) != vantrel::FileRead::ok)
        return "";
    std::uint64_t h = 0xcbf29ce484222325ull;
    for (const char c : bytes) {
        h ^= static_cast<unsigned char>(c);
        h *= 0x100000001b3ull;
    }
    char text[20];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(h));
    return text;
}

} // namespace vantrel::record

namespace vantrel::record {

namespace {

void on_case_loaded() {
    if (!session.on) return;
    if (session.open) record_case_left();
    if (session.forced) {
        set_random_position(*session.forced);
        session.forced.reset();
    }
    CaseRecord r;
    r.case_file = run.patient;
    r.case_hash = case_file_hash(run.patient);
    r.series = run.patient.substr(0, run.patient.find('.'));
    r.problems = catalogue_problems(run.patient);
    r.seed = seed_text(random_position());
    r.started = local_time_now();
    r.front_end = session.front_end;
    r.room = std::string(room_name(room()));
    // The history page is on the screen while the case's numbers are read.
    for (int row = 4; row < 4 + 13; ++row) r.history.push_back(message_text(row));
    while (!r.history.empty() && r.history.back().empty()) r.history.pop_back();
    r.branched_from = std::move(session.branch);
    session.branch.reset();
    session.open = std::move(r);
    session.keys.clear();
    session.pending.clear();
    session.empty_polls = 0;
    session.delayed_iv = -1;
    close_order();
}

void on_minute() {
    if (!session.open) return;
    close_keys();
    close_order();
    CaseRecord& r = *session.open;
    r.weight = std::round(static_cast<double>(ps.wt) * 100.0) / 100.0;
    Minute m;
    m.minute = ps.cy;
    const std::string& time_line = run.vital_line_1;
    const auto time_end = time_line.find("   RATE");
    if (time_line.rfind("TIME: ", 0) == 0 && time_end != std::string::npos)
        m.clock = time_line.substr(6, time_end - 6);
    m.rhythm = ps.ry;
    m.rhythm_name = rhythm_name(ps.ry);
    m.rate = static_cast<int>(ps.heart_rate);
    read_pressure(run.vital_line_2, m);
    m.pulse = pulse_of(time_line);
    m.vital_lines = {trim(run.vital_line_1), trim(run.vital_line_2), trim(run.vital_line_3)};
    m.iv = ps.iv == 1;
    m.tube = ps.et != 0;
    m.drips = drips_running(ps);
    m.shown = std::move(session.pending);
    session.pending.clear();
    // The nurse's "IV is started!" comes before the minute's lines: the IV runs from this minute.
    if (session.delayed_iv >= 0 && ps.iv == 1) {
        r.orders[static_cast<std::size_t>(session.delayed_iv)].started_at = m.minute;
        session.delayed_iv = -1;
    }
    r.minutes.push_back(std::move(m));
}

void on_order_line(const std::string& typed) {
    if (!session.open) return;
    CaseRecord& r = *session.open;
    Order o;
    o.minute = r.minutes.empty() ? 0 : r.minutes.back().minute;
    o.text = trim(typed);
    const std::string row = row_text(page(), message_row_1);
    if (row.size() >= static_cast<std::size_t>(kEchoColumn))
        o.echo = trim(row.substr(kEchoColumn - 1));
    o.accepted = order.order_error == 0.0f;
    o.carried_out = o.accepted;
    o.effect = o.accepted ? effect_of(order, static_cast<double>(ps.wt))
                          : Effect{"none", "", {}, {}, "", {}};
    r.orders.push_back(std::move(o));
    session.open_order = static_cast<int>(r.orders.size()) - 1;
    session.answer.clear();
    session.iv_before = ps.iv;
}

void on_order_done() {
    if (!session.open || session.open_order < 0) return;
    capture_messages();
    Order& o = session.open->orders[static_cast<std::size_t>(session.open_order)];
    if (o.effect.kind == "shock" && o.effect.name == "defibrillation")
        o.effect.joules = ps.last_shock_joules;
    // An order the staff withdrew or could not carry out passes no time and acts on nothing.
    // Two pass no time and are done all the same: hyperventilation, begun or stopped at once
    // (the current room only answers it), and an IV the nurse is having trouble with, which
    // starts at a later minute.
    const bool iv_delayed = session.iv_before != 2 && ps.iv == 2;
    const bool done_at_once = o.effect.kind == "command" || o.effect.kind == "test" ||
                              (o.effect.name == "hyperventilation" && !in_current_room());
    if (iv_delayed) {
        o.delayed = true;
        session.delayed_iv = session.open_order;
    } else if (run.minute_passes == 0.0f && !done_at_once) {
        o.carried_out = false;
        o.effect = Effect{"none", o.effect.name, {}, {}, "", {}};
    }
    close_order();
}

void on_case_result(std::string_view outcome, std::span<const std::string> problem_texts,
                    std::span<const std::string> checkpoints) {
    if (!session.open) return;
    capture_messages();
    CaseRecord& r = *session.open;
    if (ps.cy > kLastMinute)
        r.ended = "time's up";
    else if (order.order_procedure == code::transfer)
        r.ended = "transfer";
    else
        r.ended = "quit";
    r.outcome_index = ps.outcome_index;
    r.outcome = std::string(outcome);
    for (std::size_t i = 1; i < ps.problem_flags.size() && i < problem_texts.size(); ++i)
        if (ps.problem_flags[i] != 0) r.evaluation.push_back(problem_texts[i]);
    r.evaluation.insert(r.evaluation.end(), checkpoints.begin(), checkpoints.end());
    hand_on();
}

void on_case_left() {
    if (!session.open) return;
    session.open->ended = "left";
    hand_on();
}

} // namespace

// The recorder hears the program's events from the moment it first listens; while no session is
// on, each of them does nothing.
void listen_for_events() {
    static const RecordListener listener{on_case_loaded, on_minute,      on_order_line,
                                         on_order_done,  on_case_result, on_case_left};
    set_record_listener(&listener);
}

} // namespace vantrel::record
