// The practice's costs: a drill strip drawn, and a rewind planned (the record read, checked and
// played to its minute unseen).
#include "drill/strips.h"
#include "drivers/record_switches.h"
#include "drivers/rewind.h"
#include "flow/headless_run.h"
#include "platform/console.h"
#include "platform/frontend.h"
#include "record/record_files.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <sstream>
#include <string>

using namespace vantrel;
namespace fs = std::filesystem;

namespace {

// EASY.A played to minute 30 and transferred: a record of the usual size.
const std::string kKeys = "{NOW}x{RET}n{RET}{RET}defib 200{RET}iv{RET}{RET}epi 1 mg{RET}"
                          "{RET}{RET}{RET}{RET}{RET}{RET}{RET}{RET}{RET}{RET}{RET}{RET}{RET}{RET}"
                          "{RET}{RET}{RET}{RET}{RET}{RET}{RET}{RET}{RET}{RET}{RET}{RET}{RET}"
                          "transfer{RET}{RET}{RET}n{ESC}{ESC}";

// A folder holding one record kept by a real run; its path.
fs::path one_record(const fs::path& folder) {
    fs::remove_all(folder);
    record::Switches s;
    s.folder = folder.string();
    record::begin_run_records(s, false, "headless");
    std::ostringstream out;
    RunOptions o;
    o.keys = kKeys;
    o.seed = 1;
    o.data_dir = VANTREL_SOURCE_DATA;
    run_headless(o, out);
    std::ostringstream sink;
    record::end_run_records(sink, sink, false);
    for (const auto& e : fs::directory_iterator(folder))
        if (e.path().extension() == ".json") return e.path();
    return {};
}

void BM_DrillStrip(benchmark::State& state) {
    set_screen_mode(2);
    std::size_t i = 0;
    const auto kinds = drill::strip_kinds();
    for (auto _ : state) {
        const drill::StripKind& k = kinds[i++ % kinds.size()];
        benchmark::DoNotOptimize(drill::draw_strip(k, 0));
    }
}

void BM_RewindPlan(benchmark::State& state) {
    const fs::path folder = fs::temp_directory_path() / "vantrel-rewind-bench";
    const fs::path json = one_record(folder);
    std::ostringstream err;
    for (auto _ : state) {
        record::RewindPlan plan;
        benchmark::DoNotOptimize(
            record::plan_rewind(json.string(), 29, VANTREL_SOURCE_DATA, plan, err));
    }
    fs::remove_all(folder);
}

} // namespace

BENCHMARK(BM_DrillStrip)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RewindPlan)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
