#include "record/metrics.h"

namespace vantrel::record {

namespace {

void earliest(std::optional<int>& at, int minute) {
    if (!at || minute < *at) at = minute;
}

} // namespace

// An IV or the tube is in place from the minute of the order that placed it (the order takes
// that minute, so the next minute's lines are the first to show it), from the minute a delayed
// IV started (the nurse says so before that minute's lines), or from the first minute that shows
// it, which is minute 0 for a patient who came with one.
Metrics metrics_of(const std::vector<Minute>& minutes, const std::vector<Order>& orders) {
    Metrics m;
    bool was_pulseless = false;
    for (const Minute& x : minutes) {
        if (!m.first_vf_vt && (x.rhythm == 1 || x.rhythm == 2)) m.first_vf_vt = x.minute;
        if (x.iv) earliest(m.iv, x.minute);
        if (x.tube) earliest(m.airway, x.minute);
        const bool pulseless = x.pulse == "NO";
        if (pulseless) ++m.pulseless_minutes;
        if (!pulseless && was_pulseless && !m.pulse_returned) m.pulse_returned = x.minute;
        was_pulseless = was_pulseless || pulseless;
    }
    for (const Order& o : orders) {
        if (!o.carried_out) continue;
        const Effect& e = o.effect;
        if (e.name == "IV line" && !o.delayed) earliest(m.iv, o.minute);
        if (e.name == "IV line" && o.delayed && o.started_at) earliest(m.iv, *o.started_at);
        if (e.name == "endotracheal tube") earliest(m.airway, o.minute);
        if (e.kind == "shock" && e.name == "defibrillation") {
            // The time to the first shock counts from the first VF or VT, when there was one.
            const bool in_time = !m.first_vf_vt || o.minute >= *m.first_vf_vt;
            if (!m.first_shock && in_time) m.first_shock = o.minute;
            if (e.joules) m.shock_joules.push_back(*e.joules);
        }
        if (e.kind != "drug") continue;
        if (e.name == "epinephrine" && !m.first_epinephrine) m.first_epinephrine = o.minute;
        DrugTotal* total = nullptr;
        for (DrugTotal& d : m.drugs)
            if (d.name == e.name && d.unit == e.unit) total = &d;
        if (total == nullptr) total = &m.drugs.emplace_back(DrugTotal{e.name, e.unit, 0.0, 0});
        total->amount += e.amount.value_or(0.0);
        ++total->doses;
    }
    return m;
}

std::string minutes_between(const std::optional<int>& from, const std::optional<int>& to) {
    if (!from || !to) return "-";
    return std::to_string(*to - *from) + " min";
}

} // namespace vantrel::record
