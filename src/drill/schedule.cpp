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

bool parse_date(std::string_view t, int& day) {
    const std::optional<int> d = t.size() == 10 ? day_of(t) : std::nullopt;
    if (d) day = *d;
    return d.has_value();
}

} // namespace vantrel::drill
