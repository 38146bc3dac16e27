// The case record's costs: a whole case with its record kept (the good management's run, the JSON
// and the debrief made), the debrief page alone, the text debrief alone, the JSON written and
// read back, a record kept in a folder of 200 or 2000 earlier ones (the index is made anew from
// all of them), and a replay.
#include "drivers/record_switches.h"
#include "drivers/replay.h"
#include "flow/headless_run.h"
#include "platform/frontend.h"
#include "record/debrief.h"
#include "record/debrief_text.h"
#include "record/record_files.h"
#include "record/record_json.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

using namespace vantrel;

namespace {

// EASY.A: a shock, an IV, lidocaine and its drip, chemistry, minutes passing, a transfer.
const std::string kKeys =
    "{NOW}x{RET}n{RET}{RET}defib 200{RET}iv{RET}{RET}lidocaine 100 mg{RET}lidocaine drip{RET}2{RET}"
    "lytes{RET}{RET}{RET}{RET}{RET}{RET}{RET}{RET}{RET}{RET}{RET}{RET}{RET}{RET}{RET}{RET}{RET}"
    "{RET}{RET}{RET}{RET}{RET}{RET}transfer{RET}{RET}{RET}n{ESC}{ESC}";

int play(bool keep, record::CaseRecord* made = nullptr) {
    if (keep)
        record::begin_handoff_records(
            [made](const record::CaseRecord& r, const std::string& json, const std::string& html) {
                benchmark::DoNotOptimize(json.size() + html.size());
                if (made) *made = r;
            },
            "headless");
    std::ostringstream out;
    RunOptions o;
    o.keys = kKeys;
    o.seed = 1;
    const int status = run_headless(o, out);
    std::ostringstream sink;
    record::end_run_records(sink, sink, false);
    return status;
}

const record::CaseRecord& a_record() {
    static record::CaseRecord r = [] {
        record::CaseRecord made;
        play(true, &made);
        return made;
    }();
    return r;
}

void BM_CaseWithoutRecord(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(play(false));
}

void BM_CaseWithRecordKept(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(play(true));
}

void BM_DebriefPage(benchmark::State& state) {
    const record::CaseRecord& r = a_record();
    for (auto _ : state) benchmark::DoNotOptimize(record::debrief_html(r).size());
}

void BM_TextDebrief(benchmark::State& state) {
    const record::CaseRecord& r = a_record();
    for (auto _ : state) benchmark::DoNotOptimize(record::debrief_text(r).size());
}

void BM_RecordJsonRoundTrip(benchmark::State& state) {
    const record::CaseRecord& r = a_record();
    for (auto _ : state) {
        const std::string text = record::record_to_json(r);
        benchmark::DoNotOptimize(record::record_from_json(text).record.minutes.size());
    }
}

void BM_KeepRecordBeside(benchmark::State& state) {
    namespace fs = std::filesystem;
    const fs::path folder = fs::temp_directory_path() / "vantrel-record-bench";
    fs::remove_all(folder);
    record::CaseRecord r = a_record();
    record::KeptFiles kept;
    std::string error;
    for (int i = 0; i < state.range(0); ++i) record::keep_record(folder.string(), r, kept, error);
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove(kept.json);
        fs::remove(kept.debrief);
        state.ResumeTiming();
        benchmark::DoNotOptimize(record::keep_record(folder.string(), r, kept, error));
    }
    fs::remove_all(folder);
}

void BM_Replay(benchmark::State& state) {
    const record::CaseRecord& r = a_record();
    std::vector<record::TakenKey> keys;
    record::parse_taken_keys(r.start_keys, keys);
    for (const auto& m : r.minutes) record::parse_taken_keys(m.keys, keys);
    set_data_dir(default_data_dir());
    for (auto _ : state)
        benchmark::DoNotOptimize(record::play_case(r.case_file, r.seed, keys)->minutes.size());
}

} // namespace

BENCHMARK(BM_CaseWithoutRecord)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CaseWithRecordKept)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DebriefPage)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TextDebrief)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RecordJsonRoundTrip)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KeepRecordBeside)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Replay)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
