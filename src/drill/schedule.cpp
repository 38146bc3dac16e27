#include "drill/schedule.h"

#include "drill/strips.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace vantrel::drill {

namespace {

KindProgress& entry(Schedule& s, std::string_view id) {
    for (KindProgress& k : s.kinds)
        if (k.id == id) return k;
    s.kinds.push_back(KindProgress{std::string(id)});
    return s.kinds.back();
}

template <class T> void shuffle(std::vector<T>& v, int (*pick)(int)) {
    for (std::size_t i = v.size(); i > 1; --i)
        std::swap(v[i - 1], v[static_cast<std::size_t>(pick(static_cast<int>(i)))]);
}

} // namespace

const KindProgress* progress_of(const Schedule& s, std::string_view id) {
    for (const KindProgress& k : s.kinds)
        if (k.id == id) return &k;
    return nullptr;
}

void note_answer(Schedule& s, std::string_view id, bool right, int day) {
    KindProgress& k = entry(s, id);
    ++k.seen;
    if (right) {
        k.box = std::min(k.box + 1, kLastBox);
    } else {
        ++k.missed;
        k.box = 0;
    }
    k.due_day = day + kIntervalDays[k.box];
}

std::vector<std::string> plan_round(const Schedule& s, int day, int strips, int (*pick)(int n)) {
    struct Candidate {
        std::string id;
        int group; // 0 due, 1 never shown, 2 not yet due
        int box;
        int due;
        int tie; // a random order among equals
    };
    std::vector<Candidate> all;
    for (const StripKind& kind : strip_kinds()) {
        const KindProgress* p = progress_of(s, kind.id);
        Candidate c{std::string(kind.id), 1, 0, 0, 0};
        if (p) c = {c.id, p->due_day <= day ? 0 : 2, p->box, p->due_day, 0};
        all.push_back(c);
    }
    shuffle(all, pick);
    for (std::size_t i = 0; i < all.size(); ++i) all[i].tie = static_cast<int>(i);
    std::sort(all.begin(), all.end(), [](const Candidate& a, const Candidate& b) {
        if (a.group != b.group) return a.group < b.group;
        if (a.group == 0 && a.box != b.box) return a.box < b.box;
        if (a.group == 2 && a.due != b.due) return a.due < b.due;
        return a.tie < b.tie;
    });
    std::vector<std::string> chosen;
    for (std::size_t i = 0; static_cast<int>(chosen.size()) < strips && !all.empty(); ++i)
        chosen.push_back(all[i % all.size()].id); // a round longer than the kinds goes round again
    shuffle(chosen, pick);
    return chosen;
}

// Howard Hinnant's civil-date algorithms.
int day_number(int y, int m, int d) {
    y -= m <= 2;
    const int era = (y >= 0 ? y : y - 399) / 400;
    const int yoe = y - era * 400;
    const int doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

std::string date_text(int z) {
    z += 719468;
    const int era = (z >= 0 ? z : z - 146096) / 146097;
    const int doe = z - era * 146097;
    const int yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int mp = (5 * doy + 2) / 153;
    const int d = doy - (153 * mp + 2) / 5 + 1;
    const int m = mp < 10 ? mp + 3 : mp - 9;
    const int y = yoe + era * 400 + (m <= 2);
    char text[48];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", y, m, d);
    return text;
}

bool parse_date(std::string_view t, int& day) {
    if (t.size() != 10 || t[4] != '-' || t[7] != '-') return false;
    int parts[3] = {0, 0, 0};
    const std::size_t start[3] = {0, 5, 8}, length[3] = {4, 2, 2};
    for (int i = 0; i < 3; ++i)
        for (std::size_t j = start[i]; j < start[i] + length[i]; ++j) {
            if (t[j] < '0' || t[j] > '9') return false;
            parts[i] = parts[i] * 10 + (t[j] - '0');
        }
    if (parts[0] < 1970 || parts[1] < 1 || parts[1] > 12 || parts[2] < 1 || parts[2] > 31)
        return false;
    day = day_number(parts[0], parts[1], parts[2]);
    return date_text(day) == t; // 2026-02-30 is no date
}

int local_day_today() {
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    return day_number(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

} // namespace vantrel::drill
