#include "drill/drill_flow.h"

#include "drill/round_record.h"
#include "drill/strips.h"
#include "platform/console.h"
#include "platform/exit_status.h"
#include "platform/frontend.h"
#include "platform/jumps.h"
#include "platform/page.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace vantrel::drill {

namespace {

constexpr int kLeft = 3, kWidth = 76;
constexpr int kQuestionRow = 15, kFirstChoiceRow = 17, kTellRow = 18, kTellRows = 6;
constexpr int kPromptRow = 24;

// r(n): a whole number from 0 to n - 1, from the program's random source.
int pick(int n) {
    const int v = static_cast<int>(static_cast<float>(n) * random());
    return std::clamp(v, 0, n > 0 ? n - 1 : 0);
}

double seconds_since(double start) {
    double d = timer_seconds() - start;
    if (d < 0.0) d += 86400.0; // past midnight
    return d;
}

std::string local_time_now() {
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

std::string duration_text(double seconds) {
    const long s = std::lround(std::clamp(seconds, 0.0, 1e7));
    return s < 60 ? std::to_string(s) + " s"
                  : std::to_string(s / 60) + " min " + std::to_string(s % 60) + " s";
}

int key() {
    return static_cast<unsigned char>(wait_keys(1)[0]);
}

void clear_rows(int from, int to) {
    for (int row = from; row <= to; ++row) {
        locate(row, 1);
        print_text(blanks(79));
    }
}

void put(int row, int column, std::string_view text) {
    locate(row, column);
    print_text(text);
}

// The kinds listed for a strip: the strip's own and look-alikes of its family, in random order.
std::vector<const StripKind*> choices_for(const StripKind& kind) {
    std::vector<const StripKind*> others;
    for (const StripKind& k : strip_kinds())
        if (k.family == kind.family && k.id != kind.id) others.push_back(&k);
    for (std::size_t i = others.size(); i > 1; --i)
        std::swap(others[i - 1], others[static_cast<std::size_t>(pick(static_cast<int>(i)))]);
    others.resize(std::min<std::size_t>(others.size(), kChoices - 1));
    others.push_back(&kind);
    for (std::size_t i = others.size(); i > 1; --i)
        std::swap(others[i - 1], others[static_cast<std::size_t>(pick(static_cast<int>(i)))]);
    return others;
}

void header(std::size_t number, std::size_t of, int right) {
    put(1, kLeft, "RHYTHM DRILL");
    put(1, 33, "strip " + std::to_string(number) + " of " + std::to_string(of));
    put(1, 60, "named right: " + std::to_string(right));
}

enum class Asked { answered, left };

// One strip: drawn, asked, answered and explained. `left` when ESC ended the round.
Asked ask(const StripKind& kind, int variant, std::size_t number, std::size_t of, int right_so_far,
          Answer& a) {
    set_screen_mode(2);
    set_view(0, 0, 639, 199);
    a.kind = std::string(kind.id);
    a.variant = variant;
    a.rate = draw_strip(kind, static_cast<std::size_t>(a.variant));
    header(number, of, right_so_far);
    const std::vector<const StripKind*> choices = choices_for(kind);
    put(kQuestionRow, kLeft, "What does the monitor show?");
    put(kQuestionRow, 46, "(the strip is about 9 seconds)");
    for (std::size_t i = 0; i < choices.size(); ++i) {
        a.choices.emplace_back(choices[i]->id);
        put(kFirstChoiceRow + static_cast<int>(i), kLeft + 2,
            std::to_string(i + 1) + "  " + std::string(choices[i]->name));
    }
    put(kPromptRow, kLeft,
        "Press 1 to " + std::to_string(choices.size()) + " to answer; ESC ends the round.");
    const double shown = timer_seconds();
    int k = 0;
    for (;;) {
        k = key();
        if (k == kEscape) return Asked::left;
        if (k >= '1' && k < '1' + static_cast<int>(choices.size())) break;
    }
    a.seconds = seconds_since(shown);
    const StripKind& chosen = *choices[static_cast<std::size_t>(k - '1')];
    a.chosen = std::string(chosen.id);
    a.right = chosen.id == kind.id;

    clear_rows(kQuestionRow, kPromptRow);
    header(number, of, right_so_far + (a.right ? 1 : 0));
    if (a.right) {
        put(kQuestionRow, kLeft, "Right: " + std::string(kind.name) + ".");
    } else {
        put(kQuestionRow, kLeft, "Not this one: it is " + std::string(kind.name) + ".");
        put(kQuestionRow + 1, kLeft, "You chose " + std::string(chosen.name) + ".");
    }
    const std::vector<std::string> lines = tell_lines(kind, a.variant, a.rate, kWidth);
    for (std::size_t i = 0; i < lines.size() && i < kTellRows; ++i)
        put(kTellRow + static_cast<int>(i), kLeft, lines[i]);
    put(kPromptRow, kLeft,
        number < of ? "Press RETURN for the next strip; ESC ends the round."
                    : "Press RETURN for the round's results.");
    for (;;) {
        k = key();
        if (k == kEscape) return Asked::left;
        if (k == kReturn) return Asked::answered;
    }
}

void summary(const Round& r, std::size_t planned) {
    set_screen_mode(2);
    set_view(0, 0, 639, 199);
    put(2, kLeft, "RHYTHM DRILL: the round's results");
    const int right = static_cast<int>(
        std::count_if(r.answers.begin(), r.answers.end(), [](const Answer& a) { return a.right; }));
    const std::size_t n = r.answers.size();
    std::string line = std::to_string(right) + " of " + std::to_string(n) + " named right in " +
                       duration_text(r.seconds);
    if (n > 0) {
        char each[32];
        std::snprintf(each, sizeof each, "%.1f", r.seconds / static_cast<double>(n));
        line += ", " + std::string(each) + " s a strip";
    }
    if (n < planned) line += " (the round was left after " + std::to_string(n) + " strips)";
    put(4, kLeft, n == 0 ? "The round was left before any strip was answered." : line + ".");
    // Per kind, in the order first shown: two columns.
    std::vector<std::string> kinds;
    for (const Answer& a : r.answers)
        if (std::find(kinds.begin(), kinds.end(), a.kind) == kinds.end()) kinds.push_back(a.kind);
    bool missed = false;
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        int shown = 0, named = 0;
        for (const Answer& a : r.answers)
            if (a.kind == kinds[i]) {
                ++shown;
                named += a.right ? 1 : 0;
            }
        missed = missed || named < shown;
        const StripKind* k = find_kind(kinds[i]);
        char cell[64];
        std::snprintf(cell, sizeof cell, "%-24s %d of %d%s",
                      k ? std::string(k->brief).c_str() : kinds[i].c_str(), named, shown,
                      named < shown ? "  <" : "");
        put(6 + static_cast<int>(i / 2), i % 2 == 0 ? kLeft : 42, cell);
    }
    if (n > 0)
        put(18, kLeft,
            missed ? "The ones marked < come back sooner: later in a round, and first in the next."
                   : "All named right: each comes back after 1, 3, 7 and then 21 days.");
    put(kPromptRow - 2, kLeft, "R = another round      ESC = leave the drill");
}

} // namespace

std::vector<std::string> tell_lines(const StripKind& kind, int variant, int rate,
                                    std::size_t width) {
    std::string text(kind.tell);
    const std::size_t v = static_cast<std::size_t>(variant);
    if (v < kind.variants.size() && kind.variants[v].note[0] != '\0')
        text += std::string(" ") + kind.variants[v].note;
    if (rate > 0) text += " The monitor counts " + std::to_string(rate) + " a minute.";
    std::vector<std::string> lines;
    std::string line;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find(' ', at);
        if (end == std::string::npos) end = text.size();
        const std::string word = text.substr(at, end - at);
        if (!line.empty() && line.size() + 1 + word.size() > width) {
            lines.push_back(line);
            line.clear();
        }
        if (!line.empty()) line += ' ';
        line += word;
        at = end + 1;
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

int run_drill(const DrillSettings& settings, std::ostream& err) {
    randomize(timer_seconds());
    Schedule schedule = settings.schedule ? *settings.schedule : load_schedule(settings.folder);
    std::vector<std::string> failures;
    Round round;
    std::size_t planned = 0;
    const auto keep = [&] {
        if (round.answers.empty()) return;
        if (settings.handoff) {
            settings.handoff(round, schedule);
            return;
        }
        if (settings.folder.empty()) return;
        std::string error;
        if (!keep_round(settings.folder, round, schedule, error)) failures.push_back(error);
    };
    int status = 0;
    try {
        for (;;) {
            round = Round{};
            round.started = local_time_now();
            round.day = local_day_today();
            round.front_end = settings.front_end;
            std::vector<std::string> plan = plan_round(schedule, round.day, kStripsPerRound, pick);
            planned = plan.size();
            const double start = timer_seconds();
            int right = 0;
            for (std::size_t i = 0; i < plan.size(); ++i) {
                const StripKind* kind = find_kind(plan[i]);
                if (kind == nullptr) continue;
                // Its variants in turn, so that each comes up as the kind comes back.
                const KindProgress* p = progress_of(schedule, kind->id);
                const int variant = (p ? p->seen : 0) % static_cast<int>(kind->variants.size());
                Answer a;
                const Asked asked = ask(*kind, variant, i + 1, plan.size(), right, a);
                if (!a.chosen.empty()) {
                    round.answers.push_back(a);
                    note_answer(schedule, a.kind, a.right, round.day);
                    right += a.right ? 1 : 0;
                    // A strip missed comes back a few strips later in the same round.
                    if (!a.right && i + 4 < plan.size()) {
                        plan.insert(plan.begin() + static_cast<std::ptrdiff_t>(i + 4), a.kind);
                        plan.pop_back();
                    }
                }
                round.seconds = seconds_since(start);
                if (asked == Asked::left) break;
            }
            round.finished = round.answers.size() == plan.size();
            keep();
            summary(round, planned);
            round = Round{};
            for (int k = 0; k != kEscape;) {
                k = key();
                if (k == 'R' || k == 'r') break;
                if (k == kEscape) throw RunExit{kStatusOk};
            }
        }
    } catch (const RunExit& exit) {
        keep(); // a round cut short by the window closing or the keys running out
        status = exit.status;
    }
    front_end().finish(page(), status);
    if (!failures.empty())
        err << "vantrel: " << failures.size()
            << (failures.size() == 1 ? " drill round" : " drill rounds")
            << " could not be kept: " << failures.front() << "\n";
    return status;
}

} // namespace vantrel::drill
