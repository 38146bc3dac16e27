// The program in a browser page: the shipped text files are packed into the page and mounted at
// a fixed path, and the run goes from start-up to its end as it does natively; or a record
// chosen in the page is watched. "?drill" runs the rhythm drill instead, and
// "?rewind=NAME&minute=N" tries a case the page keeps again from N.
#include "drill/drill_flow.h"
#include "drill/round_record.h"
#include "flow/room.h"
#include "flow/run_loop.h"
#include "flow/run_state.h"
#include "platform/frontend.h"
#include "platform/web_frontend.h"
#include "record/record_switches.h"
#include "record/rewind.h"
#include "record/watch.h"

#include <fstream>
#include <sstream>
#include <string>

namespace {

using namespace vantrel;

// The drill with its rounds and schedule in the browser's storage; a lost schedule is rebuilt
// from the rounds kept there.
int run_web_drill() {
    drill::DrillSettings settings;
    settings.front_end = "browser";
    if (auto s = drill::schedule_from_json(web_drill_schedule())) {
        settings.schedule = *s;
    } else {
        std::vector<drill::Round> rounds;
        for (const std::string& text : web_drill_rounds())
            if (auto r = drill::round_from_json(text)) rounds.push_back(std::move(*r));
        settings.schedule = drill::schedule_of(std::move(rounds));
    }
    settings.handoff = [](const drill::Round& round, const drill::Schedule& after) {
        web_keep_drill(drill::round_to_json(round), drill::schedule_to_json(after));
    };
    std::ostringstream err;
    return drill::run_drill(settings, err);
}

// The record asked for, checked and played to its minute; false (with the line under the
// canvas) when it will not do, and the program then starts as usual.
bool plan_web_rewind(const WebOptions& options, record::RewindPlan& plan) {
    const std::string text = web_kept_record(options.rewind);
    const std::string file = "/tmp/rewind.json";
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
    if (text.empty()) {
        web_notice("That case is no longer kept in this browser.");
        return false;
    }
    std::ostringstream err;
    if (record::plan_rewind(file, options.minute, kWebDataDir, plan, err)) {
        std::string line = err.str();
        for (const std::string& part : {std::string("vantrel: "), file + ": "})
            if (line.rfind(part, 0) == 0) line.erase(0, part.size());
        web_notice("The case cannot be tried again from there: " + line);
        return false;
    }
    plan.from.record = "kept in this browser";
    return true;
}

} // namespace

int main() {
    reset_run_state();
    reset_platform();
    set_data_dir(kWebDataDir);
    const WebOptions options = web_page_options();
    set_room(options.current_room ? Room::current : Room::classic);
    record::RewindPlan plan;
    const bool rewind = options.watch.empty() && !options.drill && !options.rewind.empty() &&
                        options.minute >= 0 && plan_web_rewind(options, plan);
    reset_run_state();
    reset_platform();
    set_data_dir(kWebDataDir);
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
    const int status = options.drill ? run_web_drill()
                       : rewind      ? record::play_rewound(plan)
                                     : run_program();
    set_front_end(nullptr);
    return status;
}
