// The rhythm generators: which wave parts follow each other for each rhythm, with which pauses,
// random choices and end tests, and where the ventricular rate is measured on the drawn strip.
#include "monitor/ekg_strip.h"

#include "base/patient_state.h"
#include "monitor/ekg_trace.h"
#include "platform/console.h"

#include <cmath>

namespace vantrel {

namespace {

constexpr float kStepsPerMinute = 4000.0f;

// The stop test of the generators. Every loop of every generator passes one after at least one
// segment, so the segment budget ends even a strip whose parameters never move the pen.
bool strip_done() {
    return pen.x > kStripEnd || pen.segments >= kMaxStripSegments;
}

// Segment (dx, y): y is absolute; callers write pen.y + n for a relative height.
void segment(float dx, float y) {
    draw_to(pen.x + dx, y);
}

// A rate from a beat length in steps; a length that measures nothing gives 0, not infinity.
void store_rate(float steps) {
    const float rate = kStepsPerMinute / steps;
    ps.heart_rate = steps > 0.0f && std::isfinite(rate) ? rate : 0.0f;
}

// ---- ventricular fibrillation ----

struct FibrillationWave {
    float a; // amplitude
    float w; // width jitter
};

FibrillationWave set_up_fibrillation() {
    ps.heart_rate = 0.0f;
    FibrillationWave f{};
    f.a = 3.0f + random_whole(9);
    f.w = random_whole(3);
    if (ps.au < 0.6f || ps.ct < 0.5f) {
        f.a = 1.0f + random_whole(2); // fine fibrillation
        f.w = random_whole(2);
    } else if (ps.au < 1.0f || ps.ct < 0.9f) {
        f.a = 2.0f + random_whole(5);
    } else if (ps.au < 1.4f || ps.ct < 1.3f) {
        // the values of the first draws stand
    } else {
        f.a = 4.0f + random_whole(14); // coarse fibrillation
        f.w = 1.0f + random_whole(2);
    }
    return f;
}

// Returns false when a stop test ended the strip.
bool draw_large_wave(const FibrillationWave& f) {
    const float a = f.a, half = std::floor(a / 2.0f), w = f.w;
    segment(1.0f + w, pen.y - a);
    if (strip_done()) return false;
    segment(3.0f, pen.y - half);
    if (strip_done()) return false;
    segment(3.0f, pen.y + half);
    if (strip_done()) return false;
    segment(1.0f + w, pen.y + a + std::floor(3.0f * random() - 2.0f));
    if (strip_done()) return false;
    segment(3.0f, pen.y + half);
    if (strip_done()) return false;
    segment(3.0f, pen.y - half);
    if (strip_done()) return false;
    segment(1.0f + w, kBaseline);
    return !strip_done();
}

bool draw_small_waves(const FibrillationWave& f) {
    const float a = f.a, w = f.w;
    // Each stroke draws its width before its height: one statement per draw keeps that order
    // on every compiler, since the order of a call's arguments is left to the compiler.
    float dx = 2.0f + random_whole(w);
    segment(dx, pen.y - 1.0f - std::floor(a / 4.0f + a * random() / 3.0f));
    if (strip_done()) return false;
    segment(2.0f, pen.y - std::floor(a / 4.0f + a * random() / 2.0f));
    dx = 2.0f + random_whole(w);
    segment(dx, pen.y + std::floor(a / 3.0f + a * random() / 3.0f));
    if (strip_done()) return false;
    dx = 2.0f + random_whole(w);
    segment(dx, 38.0f + random_whole(5));
    dx = 2.0f + random_whole(w);
    segment(dx, pen.y + 1.0f + std::floor(a / 5.0f + a * random() / 2.0f));
    if (strip_done()) return false;
    segment(2.0f, pen.y + 1.0f + std::floor(a / 5.0f + a * random() / 2.0f));
    dx = 2.0f + random_whole(w);
    segment(dx, pen.y - 1.0f - std::floor(a / 5.0f + a * random() / 2.0f));
    return !strip_done();
}

// Large waves follow each other three times in four; then runs of small waves, each run
// repeated at even odds, before the next large wave with a fresh amplitude.
void draw_ventricular_fibrillation() {
    for (;;) {
        const FibrillationWave f = set_up_fibrillation();
        if (!draw_large_wave(f)) return;
        if (random() > 0.25f) continue;
        do {
            if (!draw_small_waves(f)) return;
        } while (random() >= 0.5f);
    }
}

// ---- ventricular tachycardia ----

void draw_ventricular_tachycardia() {
    float first_end = 0.0f;
    for (int complexes = 1;; ++complexes) {
        draw_wide_complex();
        if (complexes == 1) first_end = pen.x;
        if (complexes == 2) store_rate(pen.x - first_end);
        segment(3.0f, pen.y - 3.0f);
        if (strip_done()) return;
        segment(3.0f, kBaseline);
    }
}

// ---- asystole and the agonal rhythm ----

void draw_asystole() {
    ps.heart_rate = 0.0f;
    do {
        const float dx = 12.0f + random_whole(10); // the width is drawn before the height
        segment(dx, 39.0f + random_whole(3));
    } while (!strip_done());
}

// One wide, slow complex per strip, once the trace is past x = 190; no stop test inside it.
void draw_agonal_complex() {
    segment(4.0f, pen.y - 18.0f);
    segment(3.0f, pen.y - 3.0f);
    segment(2.0f, pen.y);
    segment(3.0f, pen.y + 5.0f);
    segment(7.0f, pen.y + 30.0f);
    segment(3.0f, pen.y + 3.0f);
    segment(2.0f, 45.0f);
    segment(5.0f, kBaseline);
}

void draw_agonal_rhythm() {
    ps.heart_rate = 0.0f;
    bool complex_due = true;
    for (;;) {
        const float dx = 12.0f + random_whole(10); // the width is drawn before the height
        segment(dx, 40.0f + random_whole(3));
        if (strip_done()) return;
        if (pen.x > 190.0f && complex_due) {
            draw_agonal_complex();
            complex_due = false;
        }
    }
}

// ---- conducted beats ----

// QRS, ST and T with the stop test after each; false when the strip ended.
bool draw_ventricular_beat() {
    draw_qrs();
    if (strip_done()) return false;
    draw_st();
    if (strip_done()) return false;
    draw_t();
    return !strip_done();
}

// No P waves; the baseline jitters in 3-step strides and each pause is drawn afresh, so the
// beats come irregularly.
void draw_atrial_fibrillation() {
    store_rate(150.0f * ps.cb + 24.0f);
    float last_beat_end = -14.0f;
    for (;;) {
        ps.rr = std::floor(20.0f * random() + 150.0f * ps.cb);
        do {
            segment(3.0f, 38.0f + random_whole(4));
            if (strip_done()) return;
        } while (pen.x < ps.rr + last_beat_end);
        if (!draw_ventricular_beat()) return;
        last_beat_end = pen.x;
    }
}

void draw_sinus_rhythm() {
    segment(5.0f, kBaseline);
    const float start = pen.x;
    for (bool first = true;; first = false) {
        draw_p_wave();
        if (strip_done()) return;
        if (!draw_ventricular_beat()) return;
        segment(ps.rr, 39.0f + random_whole(3));
        if (strip_done()) return;
        if (first) store_rate(pen.x - start);
    }
}

// Every second P wave is blocked; the P waves keep an even spacing of one cycle.
void draw_two_to_one_block() {
    segment(std::floor(ps.rr * random()), kBaseline); // the strip starts anywhere in the cycle
    for (;;) {
        draw_p_wave();
        const float p_end = pen.x;
        if (strip_done()) return;
        if (!draw_ventricular_beat()) return;
        segment(ps.rr, 40.0f + random_whole(3));
        if (strip_done()) return;
        const float gap = pen.x - p_end;
        draw_p_wave();
        store_rate(2.0f * (pen.x - p_end));
        if (strip_done()) return;
        segment(gap, 40.0f + random_whole(4));
        if (strip_done()) return;
    }
}

// Atria and ventricles beat independently. The baseline advances one step at a time and a P wave
// is drawn whenever one or two atrial intervals have passed since the last P drawn, so a P that
// falls due during a QRS-ST-T is skipped; a QRS never starts inside a P wave nor a P inside a QRS.
void draw_complete_block() {
    const float v = 210.0f + random_whole(20); // ventricular interval
    store_rate(v);
    ps.rr = v / 2.65f; // atrial interval
    const float atrial = ps.rr;
    segment(std::floor(atrial * random() / 3.0f), kBaseline);
    float last_p_start = pen.x;
    draw_p_wave();
    segment(std::floor((atrial - 9.0f) * random()), pen.y);
    for (;;) {
        const float beat_start = pen.x;
        draw_qrs();
        if (strip_done()) return;
        draw_st();
        if (strip_done()) return;
        draw_t();
        for (;;) {
            segment(1.0f, pen.y);
            if (strip_done()) return;
            if (pen.x - beat_start > v) break;
            const float d = pen.x - last_p_start;
            const bool one_interval = atrial - 1.0f < d && d < atrial + 1.0f;
            const bool two_intervals = 2.0f * atrial - 1.0f < d && d < 2.0f * atrial + 1.0f;
            if (one_interval || two_intervals) {
                last_p_start = pen.x;
                draw_p_wave();
            }
        }
    }
}

} // namespace

void draw_rhythm_strip() {
    pen.segments = 0;
    switch (ps.ry) {
    case rhythm::v_fib:
        draw_ventricular_fibrillation();
        break;
    case rhythm::v_tach:
        draw_ventricular_tachycardia();
        break;
    case rhythm::asystole:
        draw_asystole();
        break;
    case rhythm::agonal:
        draw_agonal_rhythm();
        break;
    case rhythm::atrial_fib:
        draw_atrial_fibrillation();
        break;
    case rhythm::sinus:
        draw_sinus_rhythm();
        break;
    case rhythm::block_2_to_1:
        draw_two_to_one_block();
        break;
    case rhythm::complete_block:
        draw_complete_block();
        break;
    default:
        break; // no trace for any other code; the rate of the last strip stands
    }
}

} // namespace vantrel
