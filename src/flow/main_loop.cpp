// The minute loop of a case: simulated time advances only per time-taking order, per empty
// order line or per observed minute.
#include "flow/main_loop.h"

#include "base/patient_state.h"
#include "base/record_events.h"
#include "base/run_state.h"
#include "base/screens.h"
#include "casefile/case_loader.h"
#include "flow/catalogue.h"
#include "monitor/ekg_trace.h"
#include "orders/dispatcher.h"
#include "orders/order_prompt.h"
#include "physiology/time_step.h"
#include "platform/console.h"
#include "platform/jumps.h"

namespace vantrel {

namespace {

constexpr int kLastMinute = 45;

void remember_case_played() {
    const auto& files = all_case_files();
    for (std::size_t i = 0; i < files.size(); ++i)
        if (files[i] == run.patient) run.last_catalogue_index = static_cast<int>(i);
}

} // namespace

void run_minute_steps() {
    run_model_steps();
    redraw_monitor();
    end_of_minute_update();
}

void start_case() {
    remember_case_played();
    load_case();
    next_minute();
}

void next_minute() {
    for (;;) {
        ps.cy = static_cast<std::int16_t>(ps.cy + 1);
        if (ps.cy > kLastMinute) jump_to(Target::case_end);
        run_minute_steps();
        record_minute();
        check_observation();
        // Orders within the minute until one takes time; an observation skips them.
        for (;;) {
            if (run.observe_minutes == 0) order_prompt();
            if (run.observe_minutes > 0) break;
            run.minute_passes = 1.0f;
            dispatch_order();
            record_order_done();
            if (run.minute_passes != 0.0f) break;
        }
    }
}

void check_observation() {
    if (!inkey().empty()) run.observe_minutes = 0;
    run.observe_minutes = static_cast<std::int16_t>(run.observe_minutes - 1);
    if (run.observe_minutes <= 0) {
        run.observe_minutes = 0;
        return;
    }
    show_vital_lines();
    locate(prompt_row, text_column);
    // The observation goes on while the patient keeps an organised rhythm and a pressure over 70.
    if (ps.ry > 4 && ps.bp > 70.0f) {
        print_text("OBSERVING...");
        play_tune("l2 p2");
        return;
    }
    print_text("Oh, Doc, could you come here?");
    play_alarm();
    run.observe_minutes = 0;
}

} // namespace vantrel
