#pragma once
// A scripted physician for whole-program runs of one case: a front end that reads the page and
// answers what it sees, through the program's own menus, order prompt and case end. The
// calibration tool, the case-library tests and the program itself play managements with it.
//
// A management is a list of rules, one per line ('#' begins a comment):
//
//     once|every N  [field<op>value ...] : order typed at ORDERS: [= numbers for the prompts]
//
// At every "ORDERS: " prompt the first rule whose conditions hold and that is due gives the
// order; with no rule due an empty line lets the minute pass. A rule fires at most once per
// minute; `once` rules fire once per case, `every N` rules again N minutes after their last
// firing. An order the nurse refuses (reply 1 to 12) does not count as fired. The numbers after
// "=" answer, in turn, the number prompts the order brings up (joules, micrograms, milligrams,
// cc's per hour, mEq per liter). The operators are < > <= >= = !=. In the order and the
// numbers, "{0.01*wt}" stands for that many per kg of `wt`, and "{0.01*wt max 1}" caps it:
// `epi {0.01*wt max 1} mg` types "epi 0.12 mg" for a 12 kg child.
//
// A condition reads only what a trainee at the bedside can know; a management naming any other
// field is refused when it is parsed. The fields:
//
// The monitor, the panel and the footer, as they stand at the order prompt:
//   ry     the rhythm the strip draws: 0 just shocked, 1 VF, 2 VT, 3 asystole, 4 agonal,
//          5 atrial fibrillation, 6 sinus, 7 2:1 AV block, 8 complete AV block
//   cy     the elapsed minutes of the footer
//   hr     the RATE of the panel
//   bp     the systolic pressure of the panel; 0 when it shows "NO B.P." or the C.P.R. line
//   pulse  the pulse word: 0 NO, 1 FAINT, 2 WEAK, 3 GOOD
//   resp   the breathing word: 1 NO RESP., 2 OCC. RESP., 3 SHALLOW RESP., 4 GOOD RESP.;
//          0 while the panel shows only "C.P.R. IS BEING DONE."
//   alert  the alertness word: 1 UNRESPONSIVE, 2 OCC. MOTION, 3 STUPOROUS, 4 AWAKE;
//          0 under the C.P.R. line
// Results, the last values shown; before a result's screen has been shown any condition on it
// is false:
//   k ca   potassium and calcium of the chemistry (LYTES, 10 minutes)
//   bic    bicarbonate of the chemistry or the blood gases, whichever was shown last
//   ph pco2 po2   of the blood gases (GASES, 5 minutes)
//   sgl    glucose, from DEXTROSTIX (to the nearest 10) or the chemistry
//   temp   the rectal temperature of TEMP, in degrees F
// The history:
//   wt     the weight in kg the history states (its first "N kg" or "N-kg"); where a history
//          states none the scripted physician falls back on the patient's weight and says so
//          (View::history_weight, CaseResult::history_weight)
//   age    the age in years the history states (its first "N-year-old", "N-month-old",
//          "N-week-old" or "N-day-old"); a condition on it is false when none is stated
// What the physician itself ordered (the IV and tube also when the history says they are in):
//   iv                              1 running, 2 the nurse is still starting it, 0 none
//   et ng_tube hyp mast             1 when in place, running or on, else 0
//   lidocaine_rate dopamine_rate dobutamine_rate isoproterenol_rate epinephrine_rate iv_rate
//                                   the drip rates it set
//   lidocaine_given                 1 once a lidocaine bolus has been given
//   last_shock_joules               the energy of its last shock
//   since_epi since_atropine since_bicarb since_calcium since_lidocaine since_shock
//                                   minutes since its last bolus of the drug or its last shock
//                                   (999 when never)
//   epi_doses atropine_doses bicarb_doses calcium_doses lidocaine_doses shocks
//                                   how many it has given in this case
#include "base/patient_state.h"
#include "platform/frontend.h"
#include "platform/numbers.h"
#include "platform/page.h"

#include <array>
#include <deque>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace vantrel::scripted {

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

// The names a condition may read, in the order of the header comment.
const std::vector<std::string_view>& visible_fields();

// Parses a management; on a bad line returns false with the line and what is wrong in `error`.
// A condition on a field no screen shows is refused with the field's name.
bool parse_management(std::string_view text, std::vector<Rule>& rules, std::string& error);
bool read_management_file(const std::string& path, std::vector<Rule>& rules, std::string& error);

// Replaces every "{F*wt}" or "{F*wt max M}" of `text` by the dose for `wt`; false (with what is
// wrong in `error`, when given) when a brace holds anything else.
bool expand_doses(std::string& text, float wt, std::string* error = nullptr);

// The keys of the special-problem menu that start `file`: problem letter, then patient letter
// (none when the problem has one patient). Empty when the catalogue does not list the file.
std::string problem_menu_keys(std::string_view file);

// ---- what the physician knows ----

// The first weight a text states, "8 kg" or "a 20-kg boy"; nullopt when it states none.
std::optional<float> stated_weight(std::string_view text);
// The first age a text states, in years ("8-month-old" is 0.67); nullopt when it states none.
std::optional<float> stated_age(std::string_view text);

// The bolus drugs and the shock whose last time the physician keeps.
enum class Given { epi, atropine, bicarb, calcium, lidocaine, shock, count };

struct View {
    // The monitor, the panel and the footer.
    float ry = 0, cy = 0, hr = 0, bp = 0, pulse = 0, resp = 0, alert = 0;
    // Results once shown.
    std::optional<float> k, ca, bic, ph, pco2, po2, sgl, temp;
    float wt = 0;
    std::optional<float> age;
    bool history_weight = false; // wt was read from the history
    // Minute of the last dose (kNeverGiven when never) and doses of each, this case.
    std::array<int, static_cast<std::size_t>(Given::count)> last_given{};
    std::array<int, static_cast<std::size_t>(Given::count)> doses{};
};

constexpr int kNeverGiven = -1000;

// The value of a visible field for `view` and the physician's own orders; nullopt for a result
// not yet shown (and for a name that is not a visible field).
std::optional<float> field_value(const View& view, std::string_view name);

// ---- one played case ----

struct CaseResult {
    int outcome_index = -1;
    int end_minute = -1;
    std::array<i16, kProblemFlags + 1> flags{};
    bool history_weight = true; // the weight came from the history
};

// Final outcome groups of the OUTCOME texts: recovers (0 to 2, 14), survives damaged (3 to 9),
// dies (10 to 13).
inline bool good_outcome(int index) {
    return (index >= 0 && index <= 2) || index == 14;
}
inline bool died(int index) {
    return index >= 10 && index <= 13;
}

class ScriptedPhysician : public FrontEnd {
  public:
    // Plays `file` `runs` times in a row with `rules` ("Try same patient over again" answers Y).
    // `watch`, when set, is called at every order prompt and may return false to end the run.
    ScriptedPhysician(std::string file, std::vector<Rule> rules, int runs,
                      std::function<bool()> watch = {});

    const std::vector<CaseResult>& results() const { return results_; }
    const std::string& failure() const { return failure_; }
    // What the physician knew at the last order prompt.
    const View& view() const { return view_; }
    // Every order prompt, with what the physician saw and the order given, goes here.
    void set_order_log(std::ostream* log) { log_ = log; }

    void present(const Page& p) override { page_ = &p; }
    int poll_key() override { return -1; }
    int wait_key() override;
    void play(const std::vector<Note>& notes) override;
    double seconds_since_midnight() override { return clock_; }

  private:
    static constexpr int kNever = -1000;

    std::string text(int row, int column = 22) const;
    void type(std::string_view s);
    void key(int k) { pending_.push_back(k); }
    [[noreturn]] void fail(std::string why);

    void decide();
    void order_prompt();
    void begin_case();
    int footer_minute();
    void read_panel();
    void read_results();
    void read_history();
    void note_given(const std::string& typed);
    void log_order(std::string_view typed);
    void note_refusal();
    void answer_number();
    void record_outcome();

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
    View view_;
    View before_order_; // restored when the nurse refuses the order
    std::optional<float> history_weight_, history_age_;
    bool in_case_ = false;
    double clock_ = 12 * 3600.0;
    int minute_ = 1000;
    int last_rule_ = -1;
    int previous_fired_ = kNever;
    int keys_without_order_ = 0;
};

// Runs the whole program in this process with `doctor` at the keyboard; returns the exit status.
int play_program(ScriptedPhysician& doctor, const std::string& data_dir, unsigned long long seed);

} // namespace vantrel::scripted
