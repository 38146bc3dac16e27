// The program in a browser page: the shipped text files are packed into the page and mounted at
// a fixed path, and the run goes from start-up to its end as it does natively; or a record
// chosen in the page is watched.
#include "flow/room.h"
#include "flow/run_loop.h"
#include "flow/run_state.h"
#include "platform/frontend.h"
#include "platform/web_frontend.h"
#include "record/record_switches.h"
#include "record/watch.h"

#include <sstream>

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
    if (!options.watch.empty()) {
        // A record to watch, played on the canvas; its pauses are silent notes, which give the
        // browser its turns (the viewer's keys come in meanwhile).
        record::CaseRecord r;
        std::vector<record::TakenKey> keys;
        std::ostringstream why;
        if (record::check_playable_record(options.watch, "the record", kWebDataDir, r, keys, why) ==
            record::kReplaySame) {
            // A record is watched in the room it was made in, whatever the page's switch says.
            set_room(room_from_name(r.room).value_or(Room::classic));
            record::WatchOptions wo;
            wo.speed = options.speed;
            wo.sleep = [&fe](double seconds) { fe->play({Note{-1, seconds}}); };
            return record::watch_keys(r.case_file, r.seed, keys, *fe, wo);
        }
        std::string line = why.str();
        while (!line.empty() && line.back() == '\n') line.pop_back();
        web_refuse_watch(line);
        reset_run_state();
        reset_platform();
        set_data_dir(kWebDataDir);
        set_run_seed(options.fixed_seed, options.seed);
    }
    set_front_end(fe.get());
    // Every finished record and its debrief go to the page, which shows them under the canvas.
    record::begin_handoff_records([](const record::CaseRecord&, const std::string& json,
                                     const std::string& html) { web_show_debrief(json, html); },
                                  "browser");
    const int status = run_program();
    set_front_end(nullptr);
    return status;
}
