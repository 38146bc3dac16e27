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

// The beat's timing: the gap after the T from automaticity, longer in the cold, shorter in a
// small child and with a filling off normal; the ST length from that gap and calcium; the PR gap
// from the conduction block and that gap.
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

// The T wave by the gap, potassium and calcium, the last test that holds deciding; a very short
// or very long gap and a very low calcium also stretch or shorten the gap after it.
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

// The ST segment: raised by the heart's damage; deep cold gives a long segment below the
// baseline and at least a broad T.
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

// A failing pacemaker (automaticity under 0.2) stops the heart half the time, even in
// fibrillation; otherwise fibrillation never ends by itself. True when the rhythm is decided.
bool keeps_arrest_rhythm() {
    if (ps.au < 0.2f && std::floor(2.0f * random()) == 1.0f) {
        ps.ry = rhythm::asystole;
        return true;
    }
    return ps.ry == rhythm::v_fib;
}

// Fibrillation by chance (its tendency and a long arrest's push); tachycardia holding on while
// automaticity stays over 0.4, or starting by chance (the tendency's share doubled by a calcium
// over 16); asystole holding on unless epinephrine, atropine or isoproterenol win the draw, an
// acid-base far from normal weighing against them. True when decided.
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

// The organised rhythm by conduction block (2:1 over 0.4, complete over 0.7), or, in an
// irritable heart, atrial fibrillation one time in ten.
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
