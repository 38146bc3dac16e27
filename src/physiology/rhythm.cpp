// The rhythm of the minute: a fixed sequence of tests on the derived cardiac parameters and on
// chance, the first that fires deciding. Fibrillation, tachycardia, asystole and atrial
// fibrillation hold on from minute to minute until the model or a shock takes the heart out.
#include "physiology/rhythm.h"

#include "base/patient_state.h"
#include "physiology/current_model.h"
#include "platform/console.h"

#include <algorithm>
#include <cmath>

namespace vantrel {

namespace {

float one_if(bool condition) {
    return condition ? 1.0f : 0.0f;
}

void set_qrs_shape() {
    ps.qrs = 1;
    if (ps.cb > 0.55f || ps.temp < 92.0f || ps.k > 6.7f) ps.qrs = 5;
    if (ps.cb > 0.7f) ps.qrs = 4;
    if (ps.ad > 0.14f) {
        ps.qrs = 2;
        if (ps.ad > 0.3f) ps.qrs = 3;
    }
}

// Sub-steps 5 to 11: the beat's timing from automaticity, cold, size, filling and calcium.
void set_beat_timing() {
    ps.rr = 110.0f - std::floor(80.0f * ps.au);
    if (ps.temp < 95.0f) ps.rr = ps.rr + 6.0f * std::floor(95.0f - ps.temp);
    ps.rr = ps.rr - 7.0f * (one_if(ps.wt < 7.0f) + one_if(ps.wt < 15.0f)); // children beat faster
    if (ps.au > 0.7f) ps.rr = ps.rr - std::floor(20.0f * std::fabs(ps.fv - 1.0f));
    if (ps.rr < 0.0f) ps.rr = 0.0f;

    ps.stl = std::floor(ps.rr / 3.3f - one_if(ps.ca > 11.0f) * (ps.ca - 11.0f) +
                        3.0f * one_if(ps.ca < 7.0f) * (7.0f - ps.ca));
    if (ps.stl < 0.0f) ps.stl = 0.0f;

    ps.pr = std::floor(25.0f * ps.cb - (15.0f - ps.rr) / 4.0f) + 5.0f;
    ps.pr = std::clamp(ps.pr, 0.0f, 24.0f);
}

// Sub-steps 12 to 19: the T wave, which also stretches or shortens the gap after it.
void set_t_wave() {
    ps.t = 1;
    if (ps.rr < 12.0f) {
        ps.t = 2;
        if (ps.rr > 3.0f) ps.rr = ps.rr + 2.0f;
    }
    if (ps.rr > 48.0f) {
        ps.t = 3;
        ps.rr = ps.rr - 8.0f;
    }
    if (ps.k > 5.5f) ps.t = 4;
    if (ps.k < 3.0f) {
        ps.t = 3;
        if (ps.k < 2.2f) ps.t = 5;
    }
    if (ps.ca > 13.0f) ps.t = 2;
    if (ps.ca < 6.0f) {
        ps.t = 3;
        if (ps.ca < 4.5f) ps.t = 6;
    }
    if (ps.ca < 4.5f && ps.rr > 10.0f) ps.rr = ps.rr - 8.0f;
}

// Sub-steps 20 to 22: the ST segment; deep cold gives the long, humped segment.
void set_st_segment() {
    ps.st = 1;
    if (ps.ad > 0.1f) ps.st = 3;
    if (ps.temp < 92.0f) {
        ps.st = 2;
        ps.stl = ps.stl + 4.0f + 92.0f - ps.temp;
        if (ps.t < 3) ps.t = 3;
    }
    ps.stl = std::floor(ps.stl);
}

// Steps 1 and 2: asystole from a failing pacemaker comes first, even in fibrillation; otherwise
// fibrillation never ends by itself. True when the rhythm is decided.
bool keeps_arrest_rhythm() {
    if (ps.au < 0.2f && std::floor(2.0f * random()) == 1.0f) {
        ps.ry = rhythm::asystole;
        return true;
    }
    return ps.ry == rhythm::v_fib;
}

// Steps 4 to 9: the ventricular arrhythmias, and asystole holding on. True when decided.
bool takes_ventricular_rhythm(float push) {
    if (ps.ry == rhythm::asystole) ps.fp = ps.fp / 2.0f - 0.1f; // kept: the next minute recomputes
    if (random() < push + ps.fp) {
        ps.ry = rhythm::v_fib;
        return true;
    }
    if (ps.ry == rhythm::v_tach && ps.au > 0.4f) return true;
    if (random() < ps.fp / 2.0f + one_if(ps.ca > 16.0f) * ps.fp / 2.0f + push) {
        ps.ry = rhythm::v_tach;
        return true;
    }
    if (ps.ry == rhythm::asystole) {
        const float chance_to_leave = ps.epic / epinephrine_asystole_divisor() +
                                      atropine_asystole_weight() * ps.tatr - acid_offset() / 80.0f +
                                      ps.isoproterenol_rate;
        if (random() > chance_to_leave) return true;
    }
    return false;
}

// Steps 14 to 16: the organised rhythm by conduction block, and atrial fibrillation by chance.
void choose_organised_rhythm() {
    ps.ry = ps.cb > 0.4f ? rhythm::block_2_to_1 : rhythm::sinus;
    if (ps.fp > 0.3f && random() > 0.9f) {
        ps.ry = rhythm::atrial_fib;
        return;
    }
    if (ps.cb > 0.7f) ps.ry = rhythm::complete_block;
}

} // namespace

float arrest_push() {
    return one_if(ps.cy > 10) * one_if(ps.ry > 4) * one_if(ps.bp < 13.0f) * one_if(ps.dwn > 8) *
           static_cast<float>(ps.dwn) / 90.0f;
}

float acid_offset() {
    return std::fabs(ps.bic - 24.0f);
}

void set_trace_parameters() {
    set_qrs_shape();
    set_beat_timing();
    set_t_wave();
    set_st_segment();
}

void select_rhythm() {
    if (keeps_arrest_rhythm()) return;
    if (takes_ventricular_rhythm(arrest_push())) return;
    if (ps.ad > 0.45f && ps.au > 0.29f) {
        ps.ry = rhythm::agonal;
        return;
    }
    if (ps.au < 0.3f) {
        ps.ry = rhythm::asystole;
        return;
    }
    set_trace_parameters();
    if (ps.ry == rhythm::atrial_fib) return; // persists, with the new trace parameters
    choose_organised_rhythm();
}

} // namespace vantrel
