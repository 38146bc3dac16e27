#pragma once
// A scripted physician for whole-program runs of one case: a front end that reads the page and
// answers what it sees, through the program's own menus, order prompt and case end. Shared by
// the calibration tool and the case-library tests.
//
// A management is a list of rules in the order language, one per line:
//
//     once|every N  [field<op>value ...] : order typed at ORDERS: [= numbers for the prompts]
//
// At every "ORDERS: " prompt the first rule whose conditions hold and that is due gives the
// order; with no rule due an empty line lets the minute pass. A rule fires at most once per
// minute; `once` rules fire once per case, `every N` rules again N minutes after their last
// firing. An order the nurse refuses (reply 1 to 12) does not count as fired. The numbers after
// "=" answer, in turn, the number prompts the order brings up (joules, micrograms, milligrams,
// cc's per hour, mEq per liter).
#include "flow/catalogue.h"
#include "flow/run_loop.h"
#include "flow/run_state.h"
#include "orders/order_record.h"
#include "physiology/patient_state.h"
#include "platform/console.h"
#include "platform/frontend.h"
#include "platform/jumps.h"
#include "platform/page.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <functional>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace vantrel::driver {

// ---- the management language ----

struct Condition {
    std::string field;
    std::string op;
    float value = 0.0f;
};

struct Rule {
    int every = 0; // 0 = once per case
    std::vector<Condition> conditions;
    std::string order;
    std::vector<std::string> answers;
    std::string text; // the rule as written, for messages
};

// The model fields a condition may read.
inline std::optional<float> field_value(std::string_view name) {
    const auto f = [](auto v) { return std::optional<float>(static_cast<float>(v)); };
    if (name == "ry") return f(ps.ry);
    if (name == "cy") return f(ps.cy);
    if (name == "bp") return f(ps.bp);
    if (name == "hr" || name == "heart_rate") return f(ps.heart_rate);
    if (name == "iv") return f(ps.iv);
    if (name == "et") return f(ps.et);
    if (name == "hyp") return f(ps.hyp);
    if (name == "ng_tube") return f(ps.ng_tube);
    if (name == "temp") return f(ps.temp);
    if (name == "k") return f(ps.k);
    if (name == "tk") return f(ps.tk);
    if (name == "bic") return f(ps.bic);
    if (name == "ca") return f(ps.ca);
    if (name == "sgl") return f(ps.sgl);
    if (name == "narc") return f(ps.narc);
    if (name == "dig") return f(ps.dig);
    if (name == "vol") return f(ps.vol);
    if (name == "hct") return f(ps.hct);
    if (name == "lido") return f(ps.lido);
    if (name == "epic") return f(ps.epic);
    if (name == "tatr") return f(ps.tatr);
    if (name == "heat") return f(ps.heat);
    if (name == "fp") return f(ps.fp);
    if (name == "cb") return f(ps.cb);
    if (name == "au") return f(ps.au);
    if (name == "ad") return f(ps.ad);
    if (name == "cns") return f(ps.cns);
    if (name == "dwn") return f(ps.dwn);
    if (name == "wt") return f(ps.wt);
    if (name == "mast") return f(ps.mast);
    if (name == "lidocaine_given") return f(ps.lidocaine_given);
    if (name == "lidocaine_rate") return f(ps.lidocaine_rate);
    if (name == "dopamine_rate") return f(ps.dopamine_rate);
    if (name == "dobutamine_rate") return f(ps.dobutamine_rate);
    if (name == "isoproterenol_rate") return f(ps.isoproterenol_rate);
    if (name == "epinephrine_rate") return f(ps.epinephrine_rate);
    if (name == "iv_rate") return f(ps.iv_rate);
    if (name == "last_shock_joules") return f(ps.last_shock_joules);
    return std::nullopt;
}

inline bool holds(const Condition& c) {
    const float v = field_value(c.field).value_or(0.0f);
    if (c.op == "<") return v < c.value;
    if (c.op == ">") return v > c.value;
    if (c.op == "<=") return v <= c.value;
    if (c.op == ">=") return v >= c.value;
    if (c.op == "=") return v == c.value;
    if (c.op == "!=") return v != c.value;
    return false;
}

inline std::string trim(std::string_view s) {
    const auto b = s.find_first_not_of(" \t\r");
    if (b == std::string_view::npos) return {};
    const auto e = s.find_last_not_of(" \t\r");
    return std::string(s.substr(b, e - b + 1));
}

inline bool parse_condition(std::string_view word, Condition& c) {
    const auto at = word.find_first_of("<>=!");
    if (at == 0 || at == std::string_view::npos) return false;
    c.field = std::string(word.substr(0, at));
    auto rest = word.substr(at);
    const std::size_t op_len = (rest.size() > 1 && rest[1] == '=') ? 2 : 1;
    c.op = std::string(rest.substr(0, op_len));
    if (c.op == "!") return false;
    const std::string number(rest.substr(op_len));
    char* end = nullptr;
    c.value = std::strtof(number.c_str(), &end);
    return !number.empty() && end && *end == '\0' && field_value(c.field).has_value();
}

// Parses a management; on a bad line returns false with the line in `error`.
inline bool parse_management(std::string_view text, std::vector<Rule>& rules, std::string& error) {
    std::istringstream in{std::string(text)};
    std::string line;
    while (std::getline(in, line)) {
        const std::string body = trim(line.substr(0, line.find('#')));
        if (body.empty()) continue;
        const auto colon = body.find(':');
        if (colon == std::string::npos) {
            error = line;
            return false;
        }
        Rule rule;
        rule.text = body;
        std::istringstream head(body.substr(0, colon));
        std::string word;
        head >> word;
        if (word == "every") {
            if (!(head >> rule.every) || rule.every < 1) {
                error = line;
                return false;
            }
        } else if (word != "once") {
            error = line;
            return false;
        }
        while (head >> word) {
            Condition c;
            if (!parse_condition(word, c)) {
                error = line;
                return false;
            }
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
        if (rule.order.empty()) {
            error = line;
            return false;
        }
        rules.push_back(rule);
    }
    return true;
}

inline bool read_management_file(const std::string& path, std::vector<Rule>& rules,
                                 std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = "cannot open " + path;
        return false;
    }
    std::stringstream all;
    all << in.rdbuf();
    return parse_management(all.str(), rules, error);
}

// ---- the catalogue keys that choose a file ----

// The keys of the special-problem menu that start `file`: problem letter, then patient letter
// (none when the problem has one patient). Empty when the catalogue does not list the file.
inline std::string problem_menu_keys(std::string_view file) {
    for (const CatalogueEntry& e : catalogue())
        for (std::size_t i = 0; i < e.files.size(); ++i)
            if (e.files[i] == file) {
                std::string keys(1, e.letter);
                if (e.files.size() > 1) keys += static_cast<char>('A' + i);
                return keys;
            }
    return {};
}

// ---- one played case ----

struct CaseResult {
    int outcome_index = -1;
    int end_minute = -1;
    std::array<i16, kProblemFlags + 1> flags{};
};

// Final outcome groups of the OUTCOME texts: recovers (0 to 2, 14), survives damaged (3 to 9),
// dies (10 to 13).
inline bool good_outcome(int index) {
    return (index >= 0 && index <= 2) || index == 14;
}
inline bool died(int index) {
    return index >= 10 && index <= 13;
}

class ScriptedDoctor : public FrontEnd {
  public:
    // Plays `file` `runs` times in a row with `rules` ("Try same patient over again" answers Y).
    // `watch`, when set, is called at every order prompt and may return false to end the run.
    ScriptedDoctor(std::string file, std::vector<Rule> rules, int runs,
                   std::function<bool()> watch = {})
        : file_(std::move(file)), rules_(std::move(rules)), runs_left_(runs),
          watch_(std::move(watch)), last_fired_(rules_.size(), kNever) {}

    const std::vector<CaseResult>& results() const { return results_; }
    const std::string& failure() const { return failure_; }
    // Every order prompt, with the state it was read from and the order given, goes here.
    void set_order_log(std::ostream* log) { log_ = log; }

    void present(const Page& p) override { page_ = &p; }
    int poll_key() override { return -1; }
    int wait_key() override {
        if (pending_.empty()) decide();
        const int key = pending_.front();
        pending_.pop_front();
        return key;
    }
    void play(const std::vector<Note>& notes) override {
        for (const Note& n : notes) clock_ += n.seconds;
        while (clock_ >= 86400.0) clock_ -= 86400.0;
    }
    double seconds_since_midnight() override { return clock_; }

  private:
    static constexpr int kNever = -1000;

    // The text of `row` from 1-based `column` on, trailing blanks removed.
    std::string text(int row, int column = 22) const {
        const std::string r = row_text(*page_, row);
        return r.size() >= static_cast<std::size_t>(column) ? r.substr(column - 1) : std::string();
    }
    static bool starts(const std::string& s, std::string_view with) {
        return s.compare(0, with.size(), with) == 0;
    }
    void type(std::string_view s) {
        for (char c : s) pending_.push_back(static_cast<unsigned char>(c));
        pending_.push_back(kReturn);
    }
    void key(int k) { pending_.push_back(k); }
    [[noreturn]] void fail(std::string why) {
        failure_ = std::move(why);
        throw RunExit{1};
    }

    void decide() {
        if (!page_) fail("no page to read");
        if (++keys_without_order_ > 2000)
            fail("no order prompt for 2000 keys:\n" + text_screen(*page_));
        const std::string r18 = text(18);
        if (starts(r18, "ORDERS: ")) return order_prompt();
        note_refusal();
        if (starts(r18, "Press the RETURN key to continue")) return key(kReturn);
        if (starts(r18, "TYPE Y or N")) return key('Y');
        for (std::string_view label :
             {"JOULES: ", "MICROGRAMS: ", "MILLIGRAMS: ", "ENTER CC'S: ", "MEQ/LITER: "})
            if (starts(r18, label)) return answer_number();
        if (starts(text(6), "FINAL OUTCOME:")) return record_outcome();
        if (starts(text(23), "Press RETURN to continue:")) return key(kReturn);
        if (starts(text(8), "Try same patient over again")) {
            if (runs_left_ <= 0) throw RunExit{0};
            return key('Y');
        }
        if (starts(text(20, 30), "Press a key: >")) { // main menu
            if (runs_left_ <= 0) throw RunExit{0};
            const std::string keys = problem_menu_keys(file_);
            if (keys.empty()) fail(file_ + " is not in the catalogue");
            key('S');
            for (char c : keys) key(c);
            return;
        }
        key(kReturn); // title page, options reminder, history, notices
    }

    void order_prompt() {
        keys_without_order_ = 0;
        last_rule_ = -1;
        if (ps.cy < minute_) { // a new case
            std::fill(last_fired_.begin(), last_fired_.end(), kNever);
            used_.clear();
        }
        if (ps.cy != minute_) used_.clear();
        minute_ = ps.cy;
        if (watch_ && !watch_()) throw RunExit{0};
        for (std::size_t i = 0; i < rules_.size(); ++i) {
            const Rule& r = rules_[i];
            if (std::find(used_.begin(), used_.end(), i) != used_.end()) continue;
            const int last = last_fired_[i];
            if (r.every == 0 && last != kNever) continue;
            if (r.every > 0 && last != kNever && ps.cy - last < r.every) continue;
            bool ok = true;
            for (const Condition& c : r.conditions) ok = ok && holds(c);
            if (!ok) continue;
            used_.push_back(i);
            if (r.order == "transfer" && ps.cy <= 19) continue; // ICU is not ready yet
            previous_fired_ = last;
            last_fired_[i] = ps.cy;
            last_rule_ = static_cast<int>(i);
            answers_.assign(r.answers.begin(), r.answers.end());
            std::string logged = r.order;
            for (std::size_t k = 0; k < r.answers.size(); ++k)
                logged += (k == 0 ? " = " : ", ") + r.answers[k];
            log_order(logged);
            type(r.order);
            return;
        }
        log_order("");
        key(kReturn);
    }

    void log_order(std::string_view typed) {
        if (!log_) return;
        char line[160];
        std::snprintf(line, sizeof line,
                      "minute %2d  ry %2d  bp %5.1f  rate %3d  k %4.1f  bic %4.1f  temp %5.1f  "
                      "cns %4.2f  ",
                      ps.cy, ps.ry, static_cast<double>(ps.bp), static_cast<int>(ps.heart_rate),
                      static_cast<double>(ps.k), static_cast<double>(ps.bic),
                      static_cast<double>(ps.temp), static_cast<double>(ps.cns));
        *log_ << line << (typed.empty() ? "(RETURN)" : std::string(typed)) << "\n";
    }

    // A refused order (a nurse's reply) does not count as fired.
    void note_refusal() {
        if (last_rule_ >= 0 && order.order_error != 0.0f) {
            last_fired_[static_cast<std::size_t>(last_rule_)] = previous_fired_;
            last_rule_ = -1;
        }
    }

    void answer_number() {
        if (answers_.empty())
            fail("no number for the prompt in " + file_ + ":\n" + text_screen(*page_));
        type(answers_.front());
        answers_.pop_front();
    }

    void record_outcome() {
        CaseResult r;
        r.outcome_index = ps.outcome_index;
        r.end_minute = ps.cy;
        r.flags = ps.problem_flags;
        results_.push_back(r);
        if (log_) *log_ << "outcome " << r.outcome_index << " at minute " << r.end_minute << "\n";
        --runs_left_;
        minute_ = 1000; // the next order prompt begins a new case
        key(kReturn);
    }

    std::string file_;
    std::vector<Rule> rules_;
    int runs_left_;
    std::function<bool()> watch_;
    std::vector<int> last_fired_;
    std::vector<std::size_t> used_;
    std::deque<std::string> answers_;
    std::deque<int> pending_;
    std::vector<CaseResult> results_;
    std::string failure_;
    const Page* page_ = nullptr;
    std::ostream* log_ = nullptr;
    double clock_ = 12 * 3600.0;
    int minute_ = 1000;
    int last_rule_ = -1;
    int previous_fired_ = kNever;
    int keys_without_order_ = 0;
};

// Runs the whole program in this process with `doctor` at the keyboard; returns the exit status.
inline int play_program(ScriptedDoctor& doctor, const std::string& data_dir,
                        unsigned long long seed) {
    reset_run_state();
    reset_platform();
    set_data_dir(data_dir);
    set_run_seed(true, seed);
    set_front_end(&doctor);
    const int status = run_program();
    set_front_end(nullptr);
    return status;
}

} // namespace vantrel::driver
