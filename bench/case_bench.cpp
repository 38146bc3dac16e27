// Whole headless cases and single minutes of shipped patients, one per rhythm family:
// fibrillation, block, tachycardia, asystole. A case runs from start-up through the menus and
// the history, 46 minutes of empty orders until time is up, the outcome and the evaluation, to
// the replay question.
#include "base/patient_state.h"
#include "base/run_state.h"
#include "casefile/case_loader.h"
#include "flow/catalogue.h"
#include "flow/headless_run.h"
#include "flow/main_loop.h"
#include "monitor/ekg_trace.h"
#include "platform/console.h"
#include "platform/frontend.h"
#include "platform/frontends/headless/headless_frontend.h"

#include <benchmark/benchmark.h>

#include <sstream>
#include <string>

using namespace vantrel;

namespace {

constexpr const char* kCases[] = {"EASY.A", "EASY.F", "EASY.G", "EASY.L"};

// The special-problem menu leads straight to the case: problem letter, patient letter (RETURN
// when the problem has one patient).
std::string menu_keys(std::string_view file) {
    for (const CatalogueEntry& e : catalogue())
        for (std::size_t i = 0; i < e.files.size(); ++i)
            if (e.files[i] == file)
                return std::string(1, e.letter) +
                       (e.files.size() == 1 ? std::string("{RET}")
                                            : std::string(1, static_cast<char>('A' + i)));
    return "";
}

std::string keys_for(std::string_view file) {
    std::string keys = "{NOW}x{RET}S" + menu_keys(file);
    keys += "{RET}{RET}"; // the options reminder and the history
    for (int minute = 0; minute <= 46; ++minute) keys += "{RET}";
    return keys + "{RET}{RET}{RET}"; // the outcome and the evaluation pages
}

void BM_HeadlessCase(benchmark::State& state) {
    const std::string_view file = kCases[state.range(0)];
    HeadlessOptions o;
    o.keys = keys_for(file);
    o.seed = 1;
    o.data_dir = VANTREL_SOURCE_DATA;
    {
        std::ostringstream out;
        run_headless(o, out);
        const std::string text = out.str();
        if (text.find("Try same patient over again") == std::string::npos || ps.cy < 46) {
            state.SkipWithError("the case did not reach its end");
            return;
        }
    }
    for (auto _ : state) {
        std::ostringstream out;
        benchmark::DoNotOptimize(run_headless(o, out));
    }
    state.SetLabel(std::string(file));
}
BENCHMARK(BM_HeadlessCase)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

// One whole minute of a shipped patient as loaded from its file: the model, the rhythm, the
// monitor redraw and the end-of-minute update with the vital-sign lines. Every iteration starts
// again from the loaded state, so the patient stays in the first minute.
void BM_CaseMinute(benchmark::State& state) {
    const std::string_view file = kCases[state.range(0)];
    reset_shared_state();
    reset_platform();
    set_data_dir(VANTREL_SOURCE_DATA);
    set_run_seed(true, 1);
    HeadlessFrontEnd fe("{RET}");
    set_front_end(&fe);
    run.patient = std::string(file);
    load_case();
    const PatientState loaded = ps;
    long segments = 0;
    for (auto _ : state) {
        ps = loaded;
        ps.cy = 0;
        run_minute_steps();
        segments += pen.segments;
        benchmark::DoNotOptimize(ps.bp);
    }
    set_front_end(nullptr);
    state.counters["segments"] =
        benchmark::Counter(static_cast<double>(segments), benchmark::Counter::kAvgIterations);
    state.SetLabel(std::string(file));
}
BENCHMARK(BM_CaseMinute)->DenseRange(0, 3);

} // namespace

BENCHMARK_MAIN();
