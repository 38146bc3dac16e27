// The text debrief: the HTML page's parts laid out in 80 columns for a terminal.
#include "record/debrief_text.h"

#include "platform/bounded_file.h"
#include "record/checklist.h"
#include "record/debrief.h"
#include "record/metrics.h"
#include "record/practice_notes.h"
#include "record/record_files.h"
#include "record/record_json.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <sstream>

namespace vantrel::record {

namespace {

constexpr int kIndent = 2;
// The comparison: the user's column, " | ", the good management's column.
constexpr int kLeftColumn = 38, kRightColumn = kTextColumns - kLeftColumn - 3;

// Characters, not bytes: the width a terminal gives the text (every kept character is one wide).
int width_of(std::string_view text) {
    int n = 0;
    for (const char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}

// The first `n` characters of `text`.
std::size_t bytes_of_first(std::string_view text, int n) {
    std::size_t i = 0;
    for (int seen = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 && seen++ == n) break;
    }
    return i;
}

std::string padded(std::string text, int width) {
    const int w = width_of(text);
    if (w < width) text.append(static_cast<std::size_t>(width - w), ' ');
    return text;
}

// `text` made safe and wrapped to `width`, its later lines `hang` further in (and narrower).
std::vector<std::string> hanging(std::string_view text, int width, int hang) {
    const std::string safe = terminal_safe(text);
    std::vector<std::string> lines = wrapped(safe, width);
    if (lines.size() <= 1) return lines;
    const std::string rest = safe.substr(safe.find_first_not_of(' ') + lines.front().size());
    lines.resize(1);
    for (const std::string& l : wrapped(rest, width - hang))
        lines.push_back(std::string(static_cast<std::size_t>(hang), ' ') + l);
    return lines;
}

class TextPage {
  public:
    // A paragraph at `indent`, its later lines at `hang` more.
    void paragraph(std::string_view text, int indent = kIndent, int hang = 0) {
        for (const std::string& l : hanging(text, kTextColumns - indent, hang))
            line(std::string(static_cast<std::size_t>(indent), ' ') + l);
    }
    void heading(std::string_view title) {
        if (!out_.str().empty()) out_ << "\n";
        line(terminal_safe(title));
    }
    void line(std::string_view text) {
        std::string_view t = text;
        while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
        out_ << t << "\n";
    }
    std::string text() const { return out_.str(); }

  private:
    std::ostringstream out_;
};

std::string order_line(const Order& o) {
    std::string t = o.text;
    if (o.carried_out && o.effect.kind != "none") t += " -> " + effect_text(o.effect);
    if (o.delayed)
        t += o.started_at ? " (delayed: started at minute " + std::to_string(*o.started_at) + ")"
                          : std::string(" (delayed: not started before the end)");
    if (!o.answers.empty()) {
        t += " [";
        for (std::size_t i = 0; i < o.answers.size(); ++i) {
            t += (i ? ", " : "") + o.answers[i];
            if (i < o.answer_units.size() && !o.answer_units[i].empty())
                t += " " + o.answer_units[i];
        }
        t += "]";
    }
    if (!o.carried_out) t += " (not carried out)";
    return t;
}

// The orders (or minutes) of each minute, in the record's order: looked up, not searched, so that
// a long record edited by hand costs no more than its length.
template <class T> using ByMinute = std::map<int, std::vector<const T*>>;

template <class T> ByMinute<T> by_minute(const std::vector<T>& items) {
    ByMinute<T> by;
    for (const T& item : items) by[item.minute].push_back(&item);
    return by;
}

template <class T> const std::vector<const T*>& at_minute(const ByMinute<T>& by, int minute) {
    static const std::vector<const T*> none;
    const auto found = by.find(minute);
    return found == by.end() ? none : found->second;
}

std::string range(int low, int high) {
    return low == high ? std::to_string(low) : std::to_string(low) + "-" + std::to_string(high);
}

void outcome(TextPage& page, const CaseRecord& r) {
    page.heading("OUTCOME");
    page.paragraph("Ended: " + r.ended + (r.outcome.empty() ? "" : " -- " + r.outcome));
    if (!r.outcome_index) {
        page.paragraph("The case was left before its end: no outcome or evaluation.");
        return;
    }
    page.heading("EVALUATION");
    if (r.evaluation.empty()) page.paragraph("No major management problems detected.");
    for (const std::string& e : r.evaluation) page.paragraph("- " + e, kIndent, 2);
}

void figures(TextPage& page, const CaseRecord& r) {
    const Metrics m = metrics_of(r.minutes, r.orders);
    auto at = [](const std::optional<int>& v) {
        return v ? "minute " + std::to_string(*v) : std::string("-");
    };
    auto row = [&](const char* a, const std::string& x, const char* b, const std::string& y) {
        page.line(padded(padded("  " + std::string(a), 30) + x, 42) + padded(std::string(b), 25) +
                  y);
    };
    page.heading("RESUSCITATION FIGURES");
    row("first VF/VT on the monitor", at(m.first_vf_vt), "first shock after it",
        minutes_between(m.first_vf_vt, m.first_shock));
    row("first epinephrine", at(m.first_epinephrine), "minutes without a pulse",
        std::to_string(m.pulseless_minutes));
    row("IV in place", at(m.iv), "airway (tube) in place", at(m.airway));
    std::string shocks = std::to_string(m.shock_joules.size());
    for (std::size_t i = 0; i < m.shock_joules.size(); ++i)
        shocks += (i ? ", " : " (") + figure_text(m.shock_joules[i]) + " J";
    if (!m.shock_joules.empty()) shocks += ")";
    row("pulse returned", at(m.pulse_returned), "", "");
    // The shocks' energies and the drugs may be many: each has its own lines.
    std::string drugs;
    for (std::size_t i = 0; i < m.drugs.size(); ++i) {
        const DrugTotal& d = m.drugs[i];
        drugs += (i ? "; " : "") + d.name + " " + figure_text(d.amount) + " " + d.unit + " in " +
                 std::to_string(d.doses) + (d.doses == 1 ? " dose" : " doses");
    }
    page.paragraph("shocks given: " + shocks, kIndent, 4);
    page.paragraph("drugs given: " + (drugs.empty() ? std::string("none") : drugs), kIndent, 4);
}

// The current room's checkpoints: the mark and its minute, what the record shows, and today's
// practice on the line under it.
void checklist(TextPage& page, const CaseRecord& r) {
    page.heading("TODAY'S CHECKLIST");
    for (const CheckMark& m : checklist_of(r)) {
        std::string head = std::string(checkpoint_title(m.checkpoint)) + ": " + mark_line(m);
        if (m.minute) head += " (minute " + std::to_string(*m.minute) + ")";
        page.paragraph("- " + head, kIndent, 2);
        page.paragraph(m.detail, kIndent + 2, 0);
        page.paragraph("Today: " + checkpoint_practice(m.checkpoint, r), kIndent + 2, 2);
    }
}

void orders_of_minute(TextPage& page, const ByMinute<Order>& orders, int minute) {
    for (const Order* order : at_minute(orders, minute)) {
        const Order& o = *order;
        page.paragraph((o.carried_out ? "> " : "x ") + order_line(o), 6, 2);
        for (const std::string& reply : o.reply) page.paragraph(reply, 10, 2);
    }
}

// One block per minute with orders or results; a run of quiet minutes in one rhythm is one
// line, as on the HTML page.
void timeline(TextPage& page, const CaseRecord& r) {
    page.heading("TIMELINE");
    page.paragraph("(- what the minute brought; > an order carried out, x one that was not; the "
                   "staff's replies under each)");
    const std::vector<Minute>& minutes = r.minutes;
    const ByMinute<Order> orders = by_minute(r.orders);
    if (minutes.empty()) page.paragraph("No minute was shown.");
    for (const TimelineRow& row : timeline_rows(minutes, r.orders)) {
        const std::size_t i = row.first, j = row.last + 1;
        const Minute& m = minutes[i];
        const int rate_low = row.rate_low, rate_high = row.rate_high, sys_low = row.sys_low,
                  sys_high = row.sys_high;
        const std::string pressure =
            j - i == 1 || !m.systolic ? pressure_text(m) : range(sys_low, sys_high) + " systolic";
        page.paragraph((j - i == 1 ? "minute " : "minutes ") +
                           range(m.minute, minutes[j - 1].minute) + "  " + m.clock + "  " +
                           m.rhythm_name + ", rate " + range(rate_low, rate_high) + ", BP " +
                           pressure,
                       kIndent, 4);
        // What the minute brought (the IV started, results back) comes before its orders.
        for (const std::string& line : m.shown) page.paragraph("- " + line, 6, 2);
        orders_of_minute(page, orders, m.minute);
    }
}

// The lines of one side of a compared minute, wrapped to its column.
std::vector<std::string> side_lines(const ByMinute<Minute>& minutes, const ByMinute<Order>& orders,
                                    int minute, int width) {
    std::vector<std::string> lines;
    // A line at `indent`, its continuations two further in.
    auto add = [&](const std::string& text, int indent) {
        for (const std::string& l : hanging(text, width - indent, 2))
            lines.push_back(std::string(static_cast<std::size_t>(indent), ' ') + l);
    };
    for (const Minute* shown : at_minute(minutes, minute)) {
        const Minute& m = *shown;
        add(std::to_string(minute) + " " + m.rhythm_name + ", " + std::to_string(m.rate) + ", BP " +
                pressure_text(m),
            0);
        for (const Order* o : at_minute(orders, minute))
            add((o->carried_out ? "> " : "x ") + order_line(*o), 2);
    }
    return lines;
}

void comparison(TextPage& page, const CaseRecord& r) {
    const Comparison& c = *r.good_management;
    page.heading("THE SAME PATIENT, MANAGED BY THE CASE'S GOOD MANAGEMENT");
    page.paragraph("Played from the same starting point by the scripted management the case was "
                   "calibrated with; minutes in which neither side gave an order are left out.");
    const auto two = [&](const std::vector<std::string>& a, const std::vector<std::string>& b) {
        for (std::size_t k = 0; k < a.size() || k < b.size(); ++k)
            page.line(padded(k < a.size() ? a[k] : "", kLeftColumn) + " | " +
                      (k < b.size() ? b[k] : ""));
    };
    page.line("");
    two(wrapped(terminal_safe("YOURS: " + r.ended + ", " +
                              (r.outcome.empty() ? "no outcome" : r.outcome)),
                kLeftColumn),
        wrapped(terminal_safe("GOOD MANAGEMENT: " + c.ended + ", " + c.outcome), kRightColumn));
    page.line(std::string(kLeftColumn + 1, '-') + "+" + std::string(kRightColumn + 1, '-'));
    // The minutes in which either side gave an order, and the last one.
    const ByMinute<Minute> mine = by_minute(r.minutes), theirs = by_minute(c.minutes);
    const ByMinute<Order> my_orders = by_minute(r.orders), their_orders = by_minute(c.orders);
    std::set<int> rows;
    for (const auto& [minute, orders] : my_orders) rows.insert(minute);
    for (const auto& [minute, orders] : their_orders) rows.insert(minute);
    int last = 0;
    for (const Minute& m : r.minutes) last = std::max(last, m.minute);
    for (const Minute& m : c.minutes) last = std::max(last, m.minute);
    rows.insert(last);
    for (const int minute : rows) {
        if (minute < 0 || minute > last) continue; // as the minutes shown: from 0 to the last
        two(side_lines(mine, my_orders, minute, kLeftColumn),
            side_lines(theirs, their_orders, minute, kRightColumn));
    }
}

} // namespace

std::string terminal_safe(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto u = static_cast<unsigned char>(text[i]);
        if (u >= 0x20 && u < 0x7F) {
            out += text[i++];
            continue;
        }
        if (u == '\t') {
            out += ' ';
            ++i;
            continue;
        }
        // A well-formed UTF-8 sequence of a character from U+00A0 on (C1 controls are not).
        const std::size_t n = u >= 0xC2 && u <= 0xDF   ? 2
                              : u >= 0xE0 && u <= 0xEF ? 3
                              : u >= 0xF0 && u <= 0xF4 ? 4
                                                       : 0;
        bool ok = n != 0 && i + n <= text.size();
        std::uint32_t code = n == 2 ? u & 0x1Fu : n == 3 ? u & 0x0Fu : u & 0x07u;
        for (std::size_t k = 1; ok && k < n; ++k) {
            const auto c = static_cast<unsigned char>(text[i + k]);
            ok = (c & 0xC0) == 0x80;
            code = (code << 6) | (c & 0x3Fu);
        }
        const std::uint32_t least = n == 2 ? 0xA0 : n == 3 ? 0x800 : 0x10000;
        ok = ok && code >= least && code <= 0x10FFFF && !(code >= 0xD800 && code <= 0xDFFF);
        if (ok) {
            out.append(text.substr(i, n));
            i += n;
        } else {
            out += '?';
            ++i;
        }
    }
    return out;
}

std::vector<std::string> wrapped(std::string_view text, int width) {
    std::vector<std::string> lines;
    width = std::max(width, 1);
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty()) {
        if (width_of(text) <= width) {
            lines.emplace_back(text);
            break;
        }
        const std::size_t limit = bytes_of_first(text, width);
        // The last blank that leaves the line within the width, else the word is cut there.
        std::size_t cut = text.rfind(' ', limit);
        std::size_t next = cut + 1;
        if (cut == std::string_view::npos || cut == 0) cut = next = limit;
        std::string_view l = text.substr(0, cut);
        while (!l.empty() && l.back() == ' ') l.remove_suffix(1);
        lines.emplace_back(l);
        text.remove_prefix(next);
        while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    }
    return lines;
}

std::string debrief_text(const CaseRecord& r) {
    TextPage page;
    // The room is named only when it is not the classic one, as on the page.
    page.line(terminal_safe("CASE DEBRIEF: " + r.case_file +
                            (r.room != "classic" ? " (" + r.room + " room)" : "")));
    std::string meta = r.started + " - " + r.front_end + " - " + weight_text(r.weight) + " kg";
    for (const std::string& p : r.problems) meta += " - " + p;
    page.paragraph(meta, 0, 2);
    outcome(page, r);
    figures(page, r);
    if (r.room == "current") checklist(page, r);
    const std::vector<std::string> notes = practice_notes(r);
    if (!notes.empty()) {
        page.heading("TODAY'S PRACTICE");
        for (const std::string& n : notes) page.paragraph("- " + n, kIndent, 2);
    }
    if (!r.teaching.empty()) {
        page.heading("TEACHING POINTS OF THE CASE");
        std::string all;
        for (const std::string& t : r.teaching) all += (all.empty() ? "" : " ") + t;
        page.paragraph(all);
    }
    timeline(page, r);
    if (r.good_management) comparison(page, r);
    return page.text();
}

std::string html_path_beside(const std::string& record_path) {
    const std::string json = ".json";
    if (record_path.size() > json.size() &&
        record_path.compare(record_path.size() - json.size(), json.size(), json) == 0)
        return record_path.substr(0, record_path.size() - json.size()) + ".html";
    return record_path + ".html";
}

int debrief_record_file(const std::string& path, bool html, std::ostream& out, std::ostream& err) {
    std::string text, reason;
    if (read_bounded_file(path, text, reason, kMaxRecordBytes) != vantrel::FileRead::ok) {
        err << "vantrel: cannot read the record " << path << ": " << reason << "\n";
        return 2;
    }
    const ParsedRecord read = record_from_json(text);
    if (read.error != ReadError::none) {
        err << "vantrel: " << path << ": " << terminal_safe(read.detail) << "\n";
        return 2;
    }
    if (!html) {
        out << debrief_text(read.record);
        return 0;
    }
    const std::string target = html_path_beside(path);
    std::string error;
    if (!write_file_atomically(target, debrief_html(read.record), error)) {
        err << "vantrel: cannot write the debrief " << target << ": " << error << "\n";
        return 5;
    }
    out << "vantrel: debrief written to " << target << "\n";
    return 0;
}

} // namespace vantrel::record
