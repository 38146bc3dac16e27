// One EKG strip per rhythm: generation plus drawing into the page, as each minute redraws it.
#include "base/patient_state.h"
#include "base/run_state.h"
#include "monitor/ekg_strip.h"
#include "monitor/ekg_trace.h"
#include "platform/console.h"
#include "platform/page.h"

#include <benchmark/benchmark.h>

using namespace vantrel;

namespace {

// The neutral patient's trace parameters, with the block rhythms' conduction.
void set_up_patient(i16 rhythm_code) {
    reset_shared_state();
    ps.ry = rhythm_code;
    ps.rr = 30;
    ps.stl = 9;
    ps.pr = 8;
    ps.qrs = ps.t = ps.st = 1;
    ps.p_wave_shape = 1;
    ps.au = ps.ct = 1;
    ps.cb = rhythm_code == rhythm::atrial_fib ? 0.1f : 0.0f;
}

void BM_RhythmStrip(benchmark::State& state) {
    const auto code = static_cast<i16>(state.range(0));
    set_screen_mode(2);
    long segments = 0;
    for (auto _ : state) {
        set_up_patient(code);
        pen.x = kTraceLeft;
        pen.y = kBaseline;
        draw_rhythm_strip();
        segments += pen.segments;
        benchmark::DoNotOptimize(page().pixels.data());
    }
    state.counters["segments"] =
        benchmark::Counter(static_cast<double>(segments), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_RhythmStrip)->DenseRange(1, 8)->ArgName("rhythm");

// The whole monitor redraw of one minute: frame, footer and a sinus strip.
void BM_RedrawMonitor(benchmark::State& state) {
    for (auto _ : state) {
        set_up_patient(rhythm::sinus);
        redraw_monitor();
        benchmark::DoNotOptimize(page().pixels.data());
    }
}
BENCHMARK(BM_RedrawMonitor);

} // namespace

BENCHMARK_MAIN();
