// The program in a browser page: the shipped text files are packed into the page and mounted at
// a fixed path, and the run goes from start-up to its end as it does natively; or a record
// chosen in the page is watched. "?drill" runs the rhythm drill instead,
// "?rewind=NAME&minute=N" tries a case the page keeps again from N, and "?case=EASY.A" goes
// straight into that case, as --next does. The progress of the cases kept in the page, and what
// to practise next, are worked out here from the kept records and handed to the page.
#include "base/room.h"
#include "base/run_state.h"
#include "drill/drill_flow.h"
#include "drill/round_record.h"
#include "drivers/record_switches.h"
#include "drivers/rewind.h"
#include "drivers/watch.h"
#include "flow/catalogue.h"
#include "flow/run_loop.h"
#include "flow/start_run.h"
#include "platform/frontend.h"
#include "platform/frontends/web/web_frontend.h"
#include "record/progress.h"
#include "record/progress_files.h"
#include "record/record_files.h"
#include "record/record_json.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

namespace {

using namespace vantrel;

// The page keeps the newest 100 records; more names than this are not the page's own.
constexpr std::size_t kMostKeptRecords = 200;

// The drill's rounds kept in the page, oldest first, as the progress page lists them.
std::vector<record::DrillRoundSummary> web_round_summaries() {
    std::vector<record::DrillRoundSummary> rounds;
    for (const std::string& text : web_drill_rounds()) {
        const std::optional<drill::Round> r = drill::round_from_json(text);
        if (!r) continue;
        record::DrillRoundSummary d;
        d.started = r->started;
        d.strips = static_cast<int>(r->answers.size());
        d.right = static_cast<int>(std::count_if(r->answers.begin(), r->answers.end(),
                                                 [](const auto& a) { return a.right; }));
        d.seconds = r->seconds;
        d.finished = r->finished;
        rounds.push_back(std::move(d));
    }
    std::stable_sort(rounds.begin(), rounds.end(),
                     [](const auto& a, const auto& b) { return a.started < b.started; });
    return rounds;
}

// The progress page of the records the page keeps, and the cases to practise next today by the
// browser's clock, handed to the page. The records are read back as any record is: a damaged
// one, another program's text or one past a record's bounds is passed over. The schedule is
// rebuilt from the records each time: they are all the page keeps of it.
void hand_web_progress() {
    std::vector<std::string> names = web_kept_record_names();
    if (names.size() > kMostKeptRecords)
        names.erase(names.begin(), names.end() - static_cast<std::ptrdiff_t>(kMostKeptRecords));
    std::vector<record::IndexEntry> entries; // newest first, as the desktop index lists them
    for (auto name = names.rbegin(); name != names.rend(); ++name) {
        const std::string text = web_kept_record(*name);
        if (text.empty() || text.size() > record::kMaxRecordBytes) continue;
        const record::ParsedRecord read = record::record_from_json(text);
        if (read.error != record::ReadError::none) continue;
        entries.push_back(record::index_entry_of(read.record, ""));
    }
    // Kept in the order they were kept where they started in the same second.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const auto& a, const auto& b) { return a.started > b.started; });
    std::vector<record::Attempt> attempts; // oldest first
    for (auto e = entries.rbegin(); e != entries.rend(); ++e)
        if (std::optional<record::Attempt> a = record::attempt_of_entry(*e))
            attempts.push_back(std::move(*a));
    const std::vector<record::NextCase> next = record::practise_next_in_room(
        record::schedule_of(std::move(attempts)), local_day_today(), room_name(room()));
    const std::vector<record::DrillRoundSummary> rounds = web_round_summaries();
    std::vector<std::string> cases;
    for (const record::NextCase& n : next) cases.push_back(n.case_file);
    web_show_progress(record::progress_html(entries, next, rounds, entries.size(),
                                            "The button <i>Practise next</i> above"),
                      cases);
}

// The case the page asks to start, when the catalogue has it.
bool known_case(const std::string& name) {
    const auto& all = all_case_files();
    return std::find(all.begin(), all.end(), name) != all.end();
}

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
        hand_web_progress();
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
    // The progress and a rewind's plan read the data folder before the run itself starts.
    clear_run();
    set_data_dir(kWebDataDir);
    const WebOptions options = web_page_options();
    const std::optional<unsigned long long> seed =
        options.fixed_seed ? std::optional<unsigned long long>(options.seed) : std::nullopt;
    set_room(options.current_room ? Room::current : Room::classic);
    record::RewindPlan plan;
    const bool rewind = options.watch.empty() && !options.drill && !options.rewind.empty() &&
                        options.minute >= 0 && plan_web_rewind(options, plan);
    hand_web_progress();
    const bool named_case =
        options.watch.empty() && !options.drill && !rewind && !options.first_case.empty();
    if (named_case && !known_case(options.first_case))
        web_notice("There is no case " + options.first_case.substr(0, 40) + " to practise.");
    const std::string first_case =
        named_case && known_case(options.first_case) ? options.first_case : std::string();
    const auto fe = make_web_front_end(options);
    start_run(fe.get(), kWebDataDir, seed);
    if (!options.watch.empty()) {
        // A record to watch, played on the canvas; its pauses are silent notes, which give the
        // browser its turns (the viewer's keys come in meanwhile).
        record::CaseRecord r;
        std::vector<record::TakenKey> keys;
        std::ostringstream why;
        if (record::check_playable_record(options.watch, "the record", kWebDataDir, r, keys, why) ==
            kStatusOk) {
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
        start_run(fe.get(), kWebDataDir, seed); // the program as usual, from a fresh start
    }
    // Every finished record and its debrief go to the page, which shows them under the canvas.
    record::begin_handoff_records(
        [](const record::CaseRecord&, const std::string& json, const std::string& html) {
            web_show_debrief(json, html);
            hand_web_progress(); // with the record the page has just kept
        },
        "browser");
    const int status = options.drill         ? run_web_drill()
                       : rewind              ? record::play_rewound(plan)
                       : !first_case.empty() ? run_case(first_case)
                                             : run_program();
    set_front_end(nullptr);
    return status;
}
