// The program in a browser page: the shipped text files are packed into the page and mounted at
// a fixed path, and the run goes from start-up to its end as it does natively.
#include "flow/room.h"
#include "flow/run_loop.h"
#include "flow/run_state.h"
#include "platform/frontend.h"
#include "platform/web_frontend.h"
#include "record/record_switches.h"

#include <string>

int main() {
    using namespace vantrel;
    reset_run_state();
    reset_platform();
    set_data_dir(kWebDataDir);
    const WebOptions options = web_page_options();
    set_room(options.current_room ? Room::current : Room::classic);
    set_run_seed(options.fixed_seed, options.seed);
    const auto fe = make_web_front_end(options);
    set_front_end(fe.get());
    // Every finished record and its debrief go to the page, which shows them under the canvas.
    record::begin_handoff_records([](const record::CaseRecord&, const std::string& json,
                                     const std::string& html) { web_show_debrief(json, html); },
                                  "browser");
    const int status = run_program();
    set_front_end(nullptr);
    return status;
}
