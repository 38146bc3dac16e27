// The scripted physician: the management language, the reading of the page and the play of a
// case through the program's own screens.
#include "drivers/scripted_physician.h"

#include "base/run_state.h"
#include "base/typed_order.h"
#include "flow/catalogue.h"
#include "flow/run_loop.h"
#include "flow/start_run.h"
#include "orders/vocabulary.h"
#include "platform/console.h"
#include "platform/exit_status.h"
#include "platform/jumps.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace vantrel::scripted {

namespace {

// Model fields that no screen shows; named apart so that the error says why they are refused.
constexpr std::array<std::string_view, 26> kHiddenFields = {
    "narc", "vol", "lido", "epic", "tatr", "dr",   "fp",  "cns",       "dwn",
    "dig",  "tk",  "au",   "ad",   "cb",   "heat", "hct", "fv",        "ct",
    "S",    "fps", "cbs",  "res",  "icb",  "fd",   "imi", "heart_rate"};

std::size_t slot(Given g) {
    return static_cast<std::size_t>(g);
}

float since(const View& v, Given g) {
    const int last = v.last_given[slot(g)];
    return last == kNeverGiven ? 999.0f : v.cy - static_cast<float>(last);
}

std::string trim(std::string_view s) {
    const auto b = s.find_first_not_of(" \t\r");
    if (b == std::string_view::npos) return {};
    const auto e = s.find_last_not_of(" \t\r");
    return std::string(s.substr(b, e - b + 1));
}

bool is_visible(std::string_view name) {
    const auto& names = visible_fields();
    return std::find(names.begin(), names.end(), name) != names.end();
}

// "" when the condition is well formed, else what is wrong with it.
std::string parse_condition(std::string_view word, Condition& c) {
    const auto at = word.find_first_of("<>=!");
    if (at == 0 || at == std::string_view::npos)
        return "`" + std::string(word) + "` is not a condition (field, operator, number)";
    c.field = std::string(word.substr(0, at));
    if (!is_visible(c.field)) {
        const bool hidden =
            std::find(kHiddenFields.begin(), kHiddenFields.end(), c.field) != kHiddenFields.end();
        return "field `" + c.field +
               (hidden ? "` is shown on no screen a trainee sees" : "` is not a known field");
    }
    auto rest = word.substr(at);
    const std::size_t op_len = (rest.size() > 1 && rest[1] == '=') ? 2 : 1;
    c.op = std::string(rest.substr(0, op_len));
    if (c.op == "!") return "`" + std::string(word) + "` has no operator";
    const std::string number(rest.substr(op_len));
    char* end = nullptr;
    c.value = std::strtof(number.c_str(), &end);
    if (number.empty() || !end || *end != '\0')
        return "`" + std::string(word) + "` has no number after the operator";
    return {};
}

bool holds(const View& view, const Condition& c) {
    const std::optional<float> known = field_value(view, c.field);
    if (!known) return false;
    const float v = *known;
    if (c.op == "<") return v < c.value;
    if (c.op == ">") return v > c.value;
    if (c.op == "<=") return v <= c.value;
    if (c.op == ">=") return v >= c.value;
    if (c.op == "=") return v == c.value;
    if (c.op == "!=") return v != c.value;
    return false;
}

bool starts(const std::string& s, std::string_view with) {
    return s.compare(0, with.size(), with) == 0;
}

// The number printed after `label` in `line`, if the label is there.
std::optional<float> number_after(const std::string& line, std::string_view label) {
    const auto at = line.find(label);
    if (at == std::string::npos) return std::nullopt;
    const char* from = line.c_str() + at + label.size();
    char* end = nullptr;
    const float v = std::strtof(from, &end);
    if (end == from) return std::nullopt;
    return v;
}

// The bolus or shock an order names, by the program's own words; nullopt for anything else
// (drips, stops, procedures, tests).
std::optional<Given> bolus_of(const std::string& typed) {
    std::int16_t drug = 0, route = 0, modifier = 0, procedure = 0;
    std::string word;
    const auto file = [&] {
        while (!word.empty() && (word.back() == '.' || word.back() == ',' || word.back() == '?'))
            word.pop_back();
        const std::int16_t c = lookup_word(word);
        if (c >= 1 && c <= 10) procedure = c;
        if (c >= 11 && c <= 49) drug = c;
        if (c >= 50 && c <= 59 && !(c == code::iv && route == code::infusion)) route = c;
        if (c >= 70 && c <= 89) modifier = c;
        word.clear();
    };
    for (char ch : typed + " ") {
        if (ch == ' ' || ch == '/') {
            file();
        } else {
            word += static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        }
    }
    if (drug == 0 && procedure == code::defib) return Given::shock;
    if (route == code::infusion || modifier == code::stop || modifier == code::change)
        return std::nullopt;
    switch (drug) {
    case code::epinephrine:
        return Given::epi;
    case code::atropine:
        return Given::atropine;
    case code::bicarbonate:
        return Given::bicarb;
    case code::calcium:
        return Given::calcium;
    case code::lidocaine:
        return Given::lidocaine;
    default:
        return std::nullopt;
    }
}

// A dose as a physician writes it: whole numbers from 10 up, one decimal from 1, two
// significant digits below.
std::string dose_text(float dose) {
    char buf[32];
    const double d = static_cast<double>(dose);
    if (dose >= 10.0f)
        std::snprintf(buf, sizeof buf, "%.0f", d);
    else if (dose >= 1.0f)
        std::snprintf(buf, sizeof buf, "%.1f", d);
    else
        std::snprintf(buf, sizeof buf, "%.2g", d);
    std::string s = buf;
    if (s.find('.') != std::string::npos) {
        while (s.back() == '0') s.pop_back();
        if (s.back() == '.') s.pop_back();
    }
    return s;
}

} // namespace

const std::vector<std::string_view>& visible_fields() {
    static const std::vector<std::string_view> names = {
        "ry",
        "cy",
        "hr",
        "bp",
        "pulse",
        "resp",
        "alert",
        "k",
        "ca",
        "bic",
        "ph",
        "pco2",
        "po2",
        "sgl",
        "temp",
        "wt",
        "age",
        "iv",
        "et",
        "ng_tube",
        "hyp",
        "mast",
        "lidocaine_rate",
        "dopamine_rate",
        "dobutamine_rate",
        "isoproterenol_rate",
        "epinephrine_rate",
        "iv_rate",
        "lidocaine_given",
        "last_shock_joules",
        "since_epi",
        "since_atropine",
        "since_bicarb",
        "since_calcium",
        "since_lidocaine",
        "since_shock",
        "epi_doses",
        "atropine_doses",
        "bicarb_doses",
        "calcium_doses",
        "lidocaine_doses",
        "shocks",
    };
    return names;
}

std::optional<float> field_value(const View& v, std::string_view name) {
    const auto f = [](auto x) { return std::optional<float>(static_cast<float>(x)); };
    // The panel and the history.
    if (name == "ry") return v.ry;
    if (name == "cy") return v.cy;
    if (name == "hr") return v.hr;
    if (name == "bp") return v.bp;
    if (name == "pulse") return v.pulse;
    if (name == "resp") return v.resp;
    if (name == "alert") return v.alert;
    if (name == "wt") return v.wt;
    if (name == "age") return v.age;
    // Results.
    if (name == "k") return v.k;
    if (name == "ca") return v.ca;
    if (name == "bic") return v.bic;
    if (name == "ph") return v.ph;
    if (name == "pco2") return v.pco2;
    if (name == "po2") return v.po2;
    if (name == "sgl") return v.sgl;
    if (name == "temp") return v.temp;
    // The physician's own orders, as it set them.
    if (name == "iv") return f(ps.iv);
    if (name == "et") return f(ps.et);
    if (name == "ng_tube") return f(ps.ng_tube);
    if (name == "hyp") return f(ps.hyp);
    if (name == "mast") return f(ps.mast > 0.0f ? 1 : 0); // on or off, not its pressure
    if (name == "lidocaine_rate") return f(ps.lidocaine_rate);
    if (name == "dopamine_rate") return f(ps.dopamine_rate);
    if (name == "dobutamine_rate") return f(ps.dobutamine_rate);
    if (name == "isoproterenol_rate") return f(ps.isoproterenol_rate);
    if (name == "epinephrine_rate") return f(ps.epinephrine_rate);
    if (name == "iv_rate") return f(ps.iv_rate);
    if (name == "lidocaine_given") return f(ps.lidocaine_given);
    if (name == "last_shock_joules") return f(ps.last_shock_joules);
    static constexpr std::array<std::pair<std::string_view, Given>, 6> kGiven = {{
        {"epi", Given::epi},
        {"atropine", Given::atropine},
        {"bicarb", Given::bicarb},
        {"calcium", Given::calcium},
        {"lidocaine", Given::lidocaine},
        {"shock", Given::shock},
    }};
    for (const auto& [drug, g] : kGiven) {
        if (name.substr(0, 6) == "since_" && name.substr(6) == drug) return since(v, g);
        if (name.size() == drug.size() + 6 && name.substr(0, drug.size()) == drug &&
            name.substr(drug.size()) == "_doses")
            return f(v.doses[slot(g)]);
    }
    if (name == "shocks") return f(v.doses[slot(Given::shock)]);
    return std::nullopt;
}

bool parse_management(std::string_view text, std::vector<Rule>& rules, std::string& error) {
    std::istringstream in{std::string(text)};
    std::string line;
    int number = 0;
    const auto bad = [&](const std::string& why) {
        error = "line " + std::to_string(number) + ": " + why + ": " + trim(line);
        return false;
    };
    while (std::getline(in, line)) {
        ++number;
        const std::string body = trim(line.substr(0, line.find('#')));
        if (body.empty()) continue;
        const auto colon = body.find(':');
        if (colon == std::string::npos) return bad("no ':' before the order");
        Rule rule;
        rule.text = body;
        std::istringstream head(body.substr(0, colon));
        std::string word;
        head >> word;
        if (word == "every") {
            if (!(head >> rule.every) || rule.every < 1)
                return bad("`every` needs a number of minutes");
        } else if (word != "once") {
            return bad("a rule begins with `once` or `every N`");
        }
        while (head >> word) {
            Condition c;
            const std::string why = parse_condition(word, c);
            if (!why.empty()) return bad(why);
            rule.conditions.push_back(c);
        }
        std::string rest = body.substr(colon + 1);
        const auto eq = rest.find('=');
        if (eq != std::string::npos) {
            std::istringstream answers(rest.substr(eq + 1));
            std::string a;
            while (std::getline(answers, a, ','))
                if (!trim(a).empty()) rule.answers.push_back(trim(a));
            rest = rest.substr(0, eq);
        }
        rule.order = trim(rest);
        if (rule.order.empty()) return bad("no order after ':'");
        std::string why;
        for (std::string piece : rule.answers)
            if (!expand_doses(piece, 1.0f, &why)) return bad(why);
        if (std::string piece = rule.order; !expand_doses(piece, 1.0f, &why)) return bad(why);
        rules.push_back(rule);
    }
    return true;
}

bool read_management_file(const std::string& path, std::vector<Rule>& rules, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = "cannot open " + path;
        return false;
    }
    std::stringstream all;
    all << in.rdbuf();
    if (parse_management(all.str(), rules, error)) return true;
    error = path + ": " + error;
    return false;
}

std::optional<float> stated_weight(std::string_view text) {
    for (std::size_t at = text.find("kg"); at != std::string_view::npos;
         at = text.find("kg", at + 1)) {
        if (at + 2 < text.size() && std::isalpha(static_cast<unsigned char>(text[at + 2])))
            continue;
        std::size_t end = at;
        if (end > 0 && (text[end - 1] == ' ' || text[end - 1] == '-')) --end;
        std::size_t begin = end;
        while (begin > 0 && (std::isdigit(static_cast<unsigned char>(text[begin - 1])) ||
                             text[begin - 1] == '.'))
            --begin;
        if (begin == end) continue;
        const float w = std::strtof(std::string(text.substr(begin, end - begin)).c_str(), nullptr);
        if (w > 0.0f) return w;
    }
    return std::nullopt;
}

std::optional<float> stated_age(std::string_view text) {
    static constexpr std::array<std::pair<std::string_view, float>, 4> kUnits = {{
        {"year", 1.0f},
        {"month", 12.0f},
        {"week", 52.0f},
        {"day", 365.0f},
    }};
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (!std::isdigit(static_cast<unsigned char>(text[at])) ||
            (at > 0 && std::isalnum(static_cast<unsigned char>(text[at - 1]))))
            continue;
        std::size_t end = at;
        while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
        const float n = std::strtof(std::string(text.substr(at, end - at)).c_str(), nullptr);
        std::string_view rest = text.substr(end);
        if (!rest.empty() && (rest[0] == '-' || rest[0] == ' ')) rest.remove_prefix(1);
        for (const auto& [unit, per_year] : kUnits) {
            if (rest.substr(0, unit.size()) != unit) continue;
            std::string_view after = rest.substr(unit.size());
            if (!after.empty() && after[0] == 's') after.remove_prefix(1);
            if (!after.empty() && (after[0] == '-' || after[0] == ' ')) after.remove_prefix(1);
            if (after.substr(0, 3) == "old") return n / per_year;
        }
    }
    return std::nullopt;
}

bool expand_doses(std::string& text, float wt, std::string* error) {
    std::string out;
    std::size_t from = 0;
    for (std::size_t open = text.find('{'); open != std::string::npos;
         open = text.find('{', from)) {
        const std::size_t close = text.find('}', open);
        if (close == std::string::npos) {
            if (error) *error = "a '{' without its '}'";
            return false;
        }
        const std::string inside = text.substr(open + 1, close - open - 1);
        std::string bare; // blanks are for the reader
        for (char c : inside)
            if (c != ' ') bare += c;
        char* end = nullptr;
        const float per_kg = std::strtof(bare.c_str(), &end);
        std::string rest = end ? std::string(end) : std::string();
        float cap = -1.0f;
        bool ok = end != bare.c_str() && rest.rfind("*wt", 0) == 0;
        if (ok) rest.erase(0, 3);
        if (ok && rest.rfind("max", 0) == 0) {
            const std::string number = rest.substr(3);
            char* cap_end = nullptr;
            cap = std::strtof(number.c_str(), &cap_end);
            ok = !number.empty() && cap_end && *cap_end == '\0' && cap > 0.0f;
            rest.clear();
        }
        if (!ok || !rest.empty() || !(per_kg > 0.0f)) {
            if (error) *error = "`{" + inside + "}` is not a dose per kg (`{0.01*wt max 1}`)";
            return false;
        }
        float dose = per_kg * wt;
        if (cap > 0.0f) dose = std::min(dose, cap);
        out += text.substr(from, open - from) + dose_text(dose);
        from = close + 1;
    }
    text = out + text.substr(from);
    return true;
}

std::string problem_menu_keys(std::string_view file) {
    for (const CatalogueEntry& e : catalogue())
        for (std::size_t i = 0; i < e.files.size(); ++i)
            if (e.files[i] == file) {
                std::string keys(1, e.letter);
                if (e.files.size() > 1) keys += static_cast<char>('A' + i);
                return keys;
            }
    return {};
}

// ---- the scripted physician ----

ScriptedPhysician::ScriptedPhysician(std::string file, std::vector<Rule> rules, int runs,
                                     std::function<bool()> watch)
    : file_(std::move(file)), rules_(std::move(rules)), runs_left_(runs), watch_(std::move(watch)),
      last_fired_(rules_.size(), kNever) {}

int ScriptedPhysician::wait_key() {
    if (pending_.empty()) decide();
    const int k = pending_.front();
    pending_.pop_front();
    return k;
}

void ScriptedPhysician::play(const std::vector<Note>& notes) {
    for (const Note& n : notes) clock_ += n.seconds;
    while (clock_ >= 86400.0) clock_ -= 86400.0;
}

// The text of `row` from 1-based `column` on, trailing blanks removed.
std::string ScriptedPhysician::text(int row, int column) const {
    const std::string r = row_text(*page_, row);
    return r.size() >= static_cast<std::size_t>(column) ? r.substr(column - 1) : std::string();
}

void ScriptedPhysician::type(std::string_view s) {
    for (char c : s) pending_.push_back(static_cast<unsigned char>(c));
    pending_.push_back(kReturn);
}

void ScriptedPhysician::fail(std::string why) {
    failure_ = std::move(why);
    throw RunExit{kStatusError};
}

void ScriptedPhysician::decide() {
    if (!page_) fail("no page to read");
    if (++keys_without_order_ > 2000)
        fail("no order prompt for 2000 keys:\n" + text_screen(*page_));
    const std::string r18 = text(18);
    if (starts(r18, "ORDERS: ")) return order_prompt();
    note_refusal();
    if (starts(r18, "Press the RETURN key to continue")) {
        if (in_case_)
            read_results();
        else
            read_history();
        return key(kReturn);
    }
    if (starts(r18, "TYPE Y or N")) return key('Y');
    for (std::string_view label :
         {"JOULES: ", "MICROGRAMS: ", "MILLIGRAMS: ", "ENTER CC'S: ", "MEQ/LITER: "})
        if (starts(r18, label)) return answer_number();
    if (starts(text(6), "FINAL OUTCOME:")) return record_outcome();
    if (starts(text(23), "Press RETURN to continue:")) return key(kReturn);
    if (starts(text(8), "Try same patient over again")) {
        if (runs_left_ <= 0) throw RunExit{kStatusOk};
        history_weight_.reset();
        history_age_.reset();
        return key('Y');
    }
    if (starts(text(20, 30), "Press a key: >")) { // main menu
        if (runs_left_ <= 0) throw RunExit{kStatusOk};
        const std::string keys = problem_menu_keys(file_);
        if (keys.empty()) fail(file_ + " is not in the catalogue");
        history_weight_.reset();
        history_age_.reset();
        key('S');
        for (char c : keys) key(c);
        return;
    }
    key(kReturn); // title page, options reminder, history, notices
}

// The history is the page before the first minute; its first stated weight is kept.
void ScriptedPhysician::read_history() {
    for (int row = 4; row <= 16; ++row) {
        if (!history_weight_) history_weight_ = stated_weight(text(row));
        if (!history_age_) history_age_ = stated_age(text(row));
    }
}

void ScriptedPhysician::begin_case() {
    view_ = View{};
    view_.last_given.fill(kNeverGiven);
    view_.history_weight = history_weight_.has_value();
    view_.wt = history_weight_.value_or(ps.wt);
    view_.age = history_age_;
    std::fill(last_fired_.begin(), last_fired_.end(), kNever);
    used_.clear();
    in_case_ = true;
}

// The panel rows of the order prompt: "TIME: 12:03   RATE = 120   WEAK PULSE", then
// "BP=85/45  GOOD RESP.  AWAKE", "NO B.P.   NO RESP.   UNRESPONSIVE" or the C.P.R. line; the
// footer's "Elapsed time: 3 min.".
int ScriptedPhysician::footer_minute() {
    const std::optional<float> minutes = number_after(row_text(*page_, 22), "Elapsed time:");
    if (!minutes) fail("no elapsed time in the footer:\n" + text_screen(*page_));
    return static_cast<int>(*minutes);
}

void ScriptedPhysician::read_panel() {
    view_.cy = static_cast<float>(footer_minute());
    view_.ry = ps.ry; // the code the strip is drawn from: what the trace shows a trainee

    const std::string rate = text(15), pressure = text(16);
    view_.hr = number_after(rate, "RATE =").value_or(0.0f);
    view_.pulse = 0;
    constexpr std::array<std::string_view, 4> kPulse = {"NO PULSE", "FAINT PULSE", "WEAK PULSE",
                                                        "GOOD PULSE"};
    for (std::size_t i = 0; i < kPulse.size(); ++i)
        if (rate.find(kPulse[i]) != std::string::npos) view_.pulse = static_cast<float>(i);

    constexpr std::array<std::string_view, 4> kResp = {"NO RESP.", "OCC. RESP.", "SHALLOW RESP.",
                                                       "GOOD RESP."};
    constexpr std::array<std::string_view, 4> kAlert = {"UNRESPONSIVE", "OCC. MOTION", "STUPOROUS",
                                                        "AWAKE"};
    view_.bp = number_after(pressure, "BP=").value_or(0.0f);
    view_.resp = 0;
    view_.alert = 0;
    for (std::size_t i = 0; i < kResp.size(); ++i) {
        if (pressure.find(kResp[i]) != std::string::npos) view_.resp = static_cast<float>(i + 1);
        if (pressure.find(kAlert[i]) != std::string::npos) view_.alert = static_cast<float>(i + 1);
    }
}

// The result screens of the message rows: the chemistry, the blood gases, the glucose strip and
// the temperature.
void ScriptedPhysician::read_results() {
    const std::string r15 = text(15), r16 = text(16), r17 = text(17);
    if (starts(r15, "Lab results, drawn at")) {
        view_.k = number_after(r16, "K+");
        if (const auto bic = number_after(r16, "HCO3-")) view_.bic = bic;
        view_.ca = number_after(r17, "Ca++");
        if (const auto glucose = number_after(r17, "Glu")) view_.sgl = glucose;
    } else if (starts(r15, "Blood gas results")) {
        view_.ph = number_after(r16, "pH");
        view_.po2 = number_after(r16, "pO2");
        view_.pco2 = number_after(r16, "pCO2");
        if (const auto bic = number_after(r17, "HCO3-")) view_.bic = bic;
    }
    if (const auto glucose = number_after(r16, "Glucose is about")) view_.sgl = glucose;
    if (const auto temp = number_after(r16, "Rectal temp is")) view_.temp = temp;
}

void ScriptedPhysician::order_prompt() {
    keys_without_order_ = 0;
    last_rule_ = -1;
    const int now = footer_minute();
    if (now < minute_) begin_case(); // a new case
    if (now != minute_) used_.clear();
    minute_ = now;
    read_panel();
    if (watch_ && !watch_()) throw RunExit{kStatusOk};
    for (std::size_t i = 0; i < rules_.size(); ++i) {
        const Rule& r = rules_[i];
        if (std::find(used_.begin(), used_.end(), i) != used_.end()) continue;
        const int last = last_fired_[i];
        if (r.every == 0 && last != kNever) continue;
        if (r.every > 0 && last != kNever && now - last < r.every) continue;
        bool ok = true;
        for (const Condition& c : r.conditions) ok = ok && holds(view_, c);
        if (!ok) continue;
        used_.push_back(i);
        if (r.order == "transfer" && now <= 19) continue; // ICU is not ready yet
        previous_fired_ = last;
        last_fired_[i] = now;
        last_rule_ = static_cast<int>(i);
        answers_.assign(r.answers.begin(), r.answers.end());
        for (std::string& a : answers_) expand_doses(a, view_.wt, nullptr);
        std::string typed = r.order;
        expand_doses(typed, view_.wt, nullptr);
        std::string logged = typed;
        for (std::size_t k = 0; k < answers_.size(); ++k)
            logged += (k == 0 ? " = " : ", ") + answers_[k];
        log_order(logged);
        note_given(typed);
        type(typed);
        return;
    }
    log_order("");
    key(kReturn);
}

// A bolus or shock counts from the minute it is ordered; a refusal takes it back.
void ScriptedPhysician::note_given(const std::string& typed) {
    before_order_ = view_;
    if (const std::optional<Given> g = bolus_of(typed)) {
        view_.last_given[slot(*g)] = static_cast<int>(view_.cy);
        ++view_.doses[slot(*g)];
    }
}

void ScriptedPhysician::log_order(std::string_view typed) {
    if (!log_) return;
    char line[256];
    const auto shown = [](const std::optional<float>& x) {
        return x ? static_cast<double>(*x) : -1.0;
    };
    std::snprintf(line, sizeof line,
                  "minute %2d  ry %2d  rate %3d  bp %3d  pulse %d resp %d alert %d  k %4.1f  "
                  "bic %4.1f  sgl %3.0f  temp %5.1f  wt %.1f%s  ",
                  static_cast<int>(view_.cy), static_cast<int>(view_.ry),
                  static_cast<int>(view_.hr), static_cast<int>(view_.bp),
                  static_cast<int>(view_.pulse), static_cast<int>(view_.resp),
                  static_cast<int>(view_.alert), shown(view_.k), shown(view_.bic), shown(view_.sgl),
                  shown(view_.temp), static_cast<double>(view_.wt),
                  view_.history_weight ? "" : " (not in the history)");
    *log_ << line << (typed.empty() ? "(RETURN)" : std::string(typed)) << "\n";
}

// A refused order (a nurse's reply) does not count as fired, nor as given.
void ScriptedPhysician::note_refusal() {
    if (last_rule_ >= 0 && order.order_error != 0.0f) {
        last_fired_[static_cast<std::size_t>(last_rule_)] = previous_fired_;
        view_.last_given = before_order_.last_given;
        view_.doses = before_order_.doses;
        last_rule_ = -1;
    }
}

void ScriptedPhysician::answer_number() {
    if (answers_.empty())
        fail("no number for the prompt in " + file_ + ":\n" + text_screen(*page_));
    type(answers_.front());
    answers_.pop_front();
}

void ScriptedPhysician::record_outcome() {
    CaseResult r;
    r.outcome_index = ps.outcome_index;
    r.end_minute = ps.cy;
    r.flags = ps.problem_flags;
    r.history_weight = view_.history_weight;
    results_.push_back(r);
    if (log_) *log_ << "outcome " << r.outcome_index << " at minute " << r.end_minute << "\n";
    --runs_left_;
    minute_ = 1000; // the next order prompt begins a new case
    in_case_ = false;
    key(kReturn);
}

int play_program(ScriptedPhysician& doctor, const std::string& data_dir, unsigned long long seed) {
    start_run(&doctor, data_dir, seed);
    const int status = run_program();
    set_front_end(nullptr);
    return status;
}

} // namespace vantrel::scripted
