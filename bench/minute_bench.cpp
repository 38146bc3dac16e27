// One whole simulated minute of a neutral patient: the model, the rhythm, the full monitor
// redraw and the end-of-minute update with the vital-sign lines. The model alone is measured
// beside it, to show where the time of a minute goes.
#include "base/patient_state.h"
#include "base/run_state.h"
#include "flow/main_loop.h"
#include "physiology/time_step.h"
#include "platform/console.h"
#include "platform/frontend.h"
#include "platform/frontends/headless/headless_frontend.h"

#include <benchmark/benchmark.h>

using namespace vantrel;

namespace {

void neutral_patient() {
    reset_shared_state();
    reset_platform();
    set_run_seed(true, 1);
    randomize(0.0);
    ps.cy = 0;
}

// The clock and the timers go on, but the patient stays in minute 0 and no result is due.
void keep_in_first_minute() {
    ps.cy = 0;
    ps.lab_age = 61;
    ps.gas_age = 61;
}

} // namespace

static void BM_WholeMinute(benchmark::State& state) {
    HeadlessFrontEnd fe("");
    set_front_end(&fe);
    neutral_patient();
    for (auto _ : state) {
        keep_in_first_minute();
        run_minute_steps();
        benchmark::DoNotOptimize(ps.bp);
    }
    set_front_end(nullptr);
}
BENCHMARK(BM_WholeMinute);

static void BM_ModelOnly(benchmark::State& state) {
    neutral_patient();
    for (auto _ : state) {
        keep_in_first_minute();
        run_model_steps();
        benchmark::DoNotOptimize(ps.fp);
    }
}
BENCHMARK(BM_ModelOnly);
BENCHMARK_MAIN();
