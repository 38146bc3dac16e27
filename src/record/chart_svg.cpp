// The debrief's chart, written as SVG text: minutes across; rate and pressure up; the rhythm as a
// colored band under the plot; the orders that acted as marks above it.
#include "record/debrief.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

namespace vantrel::record {

namespace {

// Drawn narrow with large type: the page shows the chart at least 560 px wide (a phone scrolls
// it), where its labels are 11 px or more.
constexpr int kWidth = 600, kHeight = 300;
constexpr int kLeft = 40, kRight = 588, kTop = 40, kBottom = 226; // the plot
constexpr int kBandTop = 234, kBandHeight = 14;
constexpr int kMarkRow = 24;
constexpr int kFontSize = 12;

struct Scale {
    int last_minute;
    int top_value;
    double x(double minute) const {
        return kLeft + (kRight - kLeft) * minute / std::max(1, last_minute);
    }
    double y(double value) const {
        value = std::clamp(value, 0.0, static_cast<double>(top_value));
        return kBottom - (kBottom - kTop) * value / top_value;
    }
};

std::string fmt(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", v);
    return text;
}

const char* rhythm_colour(int rhythm) {
    switch (rhythm) {
    case 1:
        return "#d62728"; // VF
    case 2:
        return "#ff7f0e"; // VT
    case 3:
        return "#222222"; // asystole
    case 4:
        return "#8c564b"; // agonal
    case 5:
        return "#9467bd"; // atrial fibrillation
    case 6:
        return "#2ca02c"; // sinus
    case 7:
        return "#17becf"; // 2:1 block
    case 8:
        return "#1f77b4"; // complete block
    default:
        return "#bbbbbb";
    }
}

// A line through the minutes that have the value; a minute without one breaks it.
template <class F>
void polyline(std::ostringstream& os, const std::vector<Minute>& minutes, const Scale& s, F value,
              const char* style) {
    std::string points;
    auto flush = [&] {
        if (!points.empty()) os << "<polyline points=\"" << points << "\" " << style << "/>\n";
        points.clear();
    };
    for (const Minute& m : minutes) {
        const std::optional<double> v = value(m);
        if (!v) {
            flush();
            continue;
        }
        points += fmt(s.x(m.minute)) + "," + fmt(s.y(*v)) + " ";
    }
    flush();
}

void axes(std::ostringstream& os, const Scale& s) {
    for (int v = 0; v <= s.top_value; v += 50) {
        os << "<line x1=\"" << kLeft << "\" x2=\"" << kRight << "\" y1=\"" << fmt(s.y(v))
           << "\" y2=\"" << fmt(s.y(v)) << "\" stroke=\"#ddd\"/>\n";
        os << "<text x=\"" << kLeft - 4 << "\" y=\"" << fmt(s.y(v) + 3) << "\" text-anchor=\"end\">"
           << v << "</text>\n";
    }
    // A short case is labelled minute by minute, a case of up to an hour every 5 minutes; a
    // record edited by hand to a far minute gets a dozen labels or so, not millions.
    const int step = s.last_minute <= 10 ? 1 : 5 * ((s.last_minute + 59) / 60);
    for (int m = 0; m <= s.last_minute; m += step) {
        os << "<line x1=\"" << fmt(s.x(m)) << "\" x2=\"" << fmt(s.x(m)) << "\" y1=\"" << kTop
           << "\" y2=\"" << kBottom << "\" stroke=\"#eee\"/>\n";
        os << "<text x=\"" << fmt(s.x(m)) << "\" y=\"" << kBandTop + kBandHeight + 15
           << "\" text-anchor=\"middle\">" << m << "</text>\n";
    }
    os << "<text x=\"" << (kLeft + kRight) / 2 << "\" y=\"" << kHeight - 4
       << "\" text-anchor=\"middle\">minute of the case</text>\n";
    os << "<rect x=\"" << kLeft << "\" y=\"" << kTop << "\" width=\"" << kRight - kLeft
       << "\" height=\"" << kBottom - kTop << "\" fill=\"none\" stroke=\"#888\"/>\n";
}

void rhythm_band(std::ostringstream& os, const std::vector<Minute>& minutes, const Scale& s) {
    for (const Minute& m : minutes) {
        const double x1 = s.x(m.minute), x2 = s.x(m.minute + 1);
        os << "<rect x=\"" << fmt(x1) << "\" y=\"" << kBandTop << "\" width=\""
           << fmt(std::max(1.0, std::min(x2, static_cast<double>(kRight)) - x1)) << "\" height=\""
           << kBandHeight << "\" fill=\"" << rhythm_colour(m.rhythm) << "\"><title>minute "
           << m.minute << ": " << html_escape(m.rhythm_name) << "</title></rect>\n";
    }
}

void marks(std::ostringstream& os, const std::vector<Order>& orders, const Scale& s) {
    int last_minute = -1, stacked = 0;
    for (const Order& o : orders) {
        if (!o.carried_out || o.effect.kind == "none" || o.effect.kind == "command" ||
            o.effect.kind == "test")
            continue;
        stacked = o.minute == last_minute ? stacked + 1 : 0;
        last_minute = o.minute;
        const double x = s.x(o.minute), y = kMarkRow - 9.0 * std::min(stacked, 2);
        std::string label = o.effect.name;
        if (o.effect.joules) label += " " + fmt(*o.effect.joules) + " J";
        const std::string title = "<title>minute " + std::to_string(o.minute) + ": " +
                                  html_escape(o.text) + " (" + html_escape(label) + ")</title>";
        if (o.effect.kind == "shock")
            os << "<path d=\"M" << fmt(x) << " " << fmt(y - 5) << " l4 8 h-8 z\" fill=\"#e6550d\">"
               << title << "</path>\n";
        else if (o.effect.kind == "drug" || o.effect.kind == "infusion")
            os << "<circle cx=\"" << fmt(x) << "\" cy=\"" << fmt(y)
               << "\" r=\"4\" fill=\"#3182bd\">" << title << "</circle>\n";
        else
            os << "<rect x=\"" << fmt(x - 3.5) << "\" y=\"" << fmt(y - 3.5)
               << "\" width=\"7\" height=\"7\" fill=\"#31a354\">" << title << "</rect>\n";
        os << "<line x1=\"" << fmt(x) << "\" x2=\"" << fmt(x) << "\" y1=\"" << kTop << "\" y2=\""
           << kBottom << "\" stroke=\"#bbb\" stroke-dasharray=\"2,3\"/>\n";
    }
}

} // namespace

std::string chart_svg(const std::vector<Minute>& minutes, const std::vector<Order>& orders) {
    // The time axis ends with the case's last minute (its band ends at the plot's right edge).
    int last = 1, top = 150;
    for (const Minute& m : minutes) {
        last = std::max(last, m.minute + 1);
        top = std::max({top, m.rate, m.systolic.value_or(0)});
    }
    top = std::min(((top + 49) / 50) * 50, 300);
    const Scale s{last, top};
    std::ostringstream os;
    os << "<svg class=\"chart\" viewBox=\"0 0 " << kWidth << " " << kHeight << "\" width=\""
       << kWidth << "\" height=\"" << kHeight
       << "\" role=\"img\" aria-label=\"rate, pressure and rhythm over the minutes\">\n";
    os << "<style>text{font:" << kFontSize << "px sans-serif;fill:#333}</style>\n";
    axes(os, s);
    rhythm_band(os, minutes, s);
    polyline(
        os, minutes, s,
        [](const Minute& m) -> std::optional<double> {
            if (m.systolic) return *m.systolic;
            return std::nullopt;
        },
        "fill=\"none\" stroke=\"#c00\" stroke-width=\"2\"");
    polyline(
        os, minutes, s,
        [](const Minute& m) -> std::optional<double> {
            if (m.diastolic && m.systolic) return *m.diastolic;
            return std::nullopt;
        },
        "fill=\"none\" stroke=\"#c00\" stroke-width=\"1.5\" stroke-dasharray=\"5,3\"");
    polyline(
        os, minutes, s, [](const Minute& m) -> std::optional<double> { return m.rate; },
        "fill=\"none\" stroke=\"#000\" stroke-width=\"2\"");
    marks(os, orders, s);
    os << "</svg>\n";
    return os.str();
}

} // namespace vantrel::record
