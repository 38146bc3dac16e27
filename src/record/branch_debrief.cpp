// The part of a rewound attempt's debrief that sets it beside the attempt it started from: where
// it branched, how each ended, their figures, and the orders of each from that minute on.
#include "record/debrief.h"
#include "record/metrics.h"

#include <cstdio>
#include <filesystem>
#include <sstream>

namespace vantrel::record {

namespace {

std::string minute_of(const std::optional<int>& v) {
    return v ? "minute " + std::to_string(*v) : std::string("-");
}

std::string shocks_text(const Metrics& m) {
    std::string t = std::to_string(m.shock_joules.size());
    for (std::size_t i = 0; i < m.shock_joules.size(); ++i) {
        char j[32];
        std::snprintf(j, sizeof j, "%.0f J", m.shock_joules[i]);
        t += (i == 0 ? " (" : ", ") + std::string(j);
    }
    return m.shock_joules.empty() ? t : t + ")";
}

std::string end_text(const std::string& ended, const std::string& outcome) {
    return outcome.empty() ? ended : ended + ": " + outcome;
}

// The earlier attempt's debrief beside this one, when its record's name is a plain file name
// (a name of the program's own making); none otherwise, so that no name becomes a link elsewhere.
std::string earlier_debrief(const std::string& record) {
    const std::filesystem::path name = std::filesystem::path(record).filename();
    const std::string stem = name.stem().string();
    if (name.extension() != ".json" || stem.empty()) return "";
    for (const char c : stem) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                           (c >= '0' && c <= '9') || c == '.' || c == '_' || c == '-';
        if (!plain) return "";
    }
    return stem + ".html";
}

void orders_from(std::ostringstream& os, const std::vector<Order>& orders, int minute) {
    for (const Order& o : orders) {
        if (o.minute != minute) continue;
        os << "<div" << (o.carried_out ? "" : " class=\"refused\"") << ">" << html_escape(o.text)
           << "</div>";
    }
}

bool any_order_at(const std::vector<Order>& orders, int minute) {
    for (const Order& o : orders)
        if (o.minute == minute) return true;
    return false;
}

} // namespace

std::string branch_html(const CaseRecord& r) {
    if (!r.branched_from) return "";
    const Branch& b = *r.branched_from;
    std::ostringstream os;
    os << "<section><h2>Tried again from minute " << b.minute << "</h2>\n<p>This attempt took over "
       << "at minute " << b.minute << " of the attempt played " << html_escape(b.started);
    if (const std::string link = earlier_debrief(b.record); !link.empty())
        os << " (<a href=\"" << html_escape(link) << "\">its debrief</a>)";
    os << ": the same patient in the same state, every minute before it as it was played then. "
          "What follows sets the two attempts side by side from that minute.</p>\n";
    const Metrics then = metrics_of(b.minutes, b.orders), now = metrics_of(r.minutes, r.orders);
    os << "<table class=\"small\"><tr><th></th><th>the attempt before</th><th>this attempt</th>"
          "</tr>\n";
    const auto row = [&os](const char* what, const std::string& a, const std::string& c) {
        os << "<tr><th>" << what << "</th><td>" << html_escape(a) << "</td><td>" << html_escape(c)
           << "</td></tr>\n";
    };
    row("how it ended", end_text(b.ended, b.outcome), end_text(r.ended, r.outcome));
    row("management problems found", std::to_string(b.evaluation.size()),
        std::to_string(r.evaluation.size()));
    row("first shock after VF/VT", minutes_between(then.first_vf_vt, then.first_shock),
        minutes_between(now.first_vf_vt, now.first_shock));
    row("first epinephrine", minute_of(then.first_epinephrine), minute_of(now.first_epinephrine));
    row("minutes without a pulse", std::to_string(then.pulseless_minutes),
        std::to_string(now.pulseless_minutes));
    row("pulse returned", minute_of(then.pulse_returned), minute_of(now.pulse_returned));
    row("shocks", shocks_text(then), shocks_text(now));
    row("IV in place", minute_of(then.iv), minute_of(now.iv));
    row("airway (tube) in place", minute_of(then.airway), minute_of(now.airway));
    os << "</table>\n";

    int last = b.minute;
    for (const Minute& m : b.minutes) last = std::max(last, m.minute);
    for (const Minute& m : r.minutes) last = std::max(last, m.minute);
    os << "<p class=\"small\">The orders of each from minute " << b.minute
       << " (minutes in which neither gave one are left out):</p>\n"
          "<table class=\"side small\"><tr><th>min</th><th>the attempt before</th>"
          "<th>this attempt</th></tr>\n";
    for (int minute = b.minute; minute <= last; ++minute) {
        if (!any_order_at(b.orders, minute) && !any_order_at(r.orders, minute)) continue;
        os << "<tr><td>" << minute << "</td><td>";
        orders_from(os, b.orders, minute);
        os << "</td><td>";
        orders_from(os, r.orders, minute);
        os << "</td></tr>\n";
    }
    os << "</table></section>\n";
    return os.str();
}

} // namespace vantrel::record
