// Page operations and the start of a headless run.
#include "base/screens.h"
#include "flow/headless_run.h"
#include "platform/console.h"
#include "platform/page.h"

#include <benchmark/benchmark.h>

#include <sstream>

using namespace vantrel;

static void BM_ClearScreen(benchmark::State& state) {
    set_screen_mode(2);
    for (auto _ : state) {
        clear_screen();
        benchmark::DoNotOptimize(page().pixels.data());
    }
}
BENCHMARK(BM_ClearScreen);

static void BM_FullTextScreen(benchmark::State& state) {
    set_screen_mode(2);
    const std::string line(80, 'M');
    for (auto _ : state) {
        for (int row = 1; row <= 25; ++row) {
            locate(row, 1);
            print_text(line);
        }
        benchmark::DoNotOptimize(page().text.data());
    }
}
BENCHMARK(BM_FullTextScreen);

static void BM_LineSegments(benchmark::State& state) {
    set_screen_mode(2);
    for (auto _ : state) {
        float x = 10, y = 40;
        for (int i = 0; i < 300; ++i) {
            const float nx = x + 2, ny = 40.0f + static_cast<float>((i * 37) % 50) - 25.0f;
            draw_line(x, y, nx, ny);
            x = nx > 620 ? 10 : nx;
            y = ny;
        }
        benchmark::DoNotOptimize(page().pixels.data());
    }
}
BENCHMARK(BM_LineSegments);

static void BM_MonitorFrame(benchmark::State& state) {
    for (auto _ : state) draw_monitor_frame();
}
BENCHMARK(BM_MonitorFrame);

// Process work from start-up to the title page waiting for RETURN (opening graphic included;
// the beeps are cut short by a typed-ahead key, as a user would).
static void BM_StartToTitle(benchmark::State& state) {
    for (auto _ : state) {
        std::ostringstream out;
        RunOptions o;
        o.keys = "{NOW}x";
        o.seed = 1;
        o.data_dir = VANTREL_SOURCE_DATA;
        benchmark::DoNotOptimize(run_headless(o, out));
    }
}
BENCHMARK(BM_StartToTitle);

BENCHMARK_MAIN();
