// Trying a case again from a minute of its record. The record is first played unseen to that
// minute, as --replay would, so that a record the program no longer plays the same way is refused
// before the learner sees a patient that is not the one recorded; then the same keys are played
// again in the learner's run, and the learner's front end takes over where they end.
#include "drivers/rewind.h"

#include "base/run_state.h"
#include "flow/run_loop.h"
#include "record/record_json.h"
#include "record/recorder.h"

#include <algorithm>
#include <cstdio>

namespace vantrel::record {

namespace {

// The record cut at the start of `minute`: its minutes to that one, its orders before it.
CaseRecord cut_at(const CaseRecord& r, int minute) {
    CaseRecord c = r;
    std::erase_if(c.minutes, [minute](const Minute& m) { return m.minute > minute; });
    std::erase_if(c.orders, [minute](const Order& o) { return o.minute >= minute; });
    return c;
}

} // namespace

std::optional<int> plan_rewind(const std::string& path, int minute, const std::string& data_dir,
                               RewindPlan& plan, std::ostream& err) {
    CaseRecord r;
    std::vector<TakenKey> all_keys;
    if (read_playable_record(path, data_dir, r, all_keys, err) != kStatusOk) return kStatusUsage;
    if (r.minutes.empty()) {
        err << "vantrel: " << path << ": the record holds no minute to start from\n";
        return kStatusUsage;
    }
    const int first = r.minutes.front().minute, last = r.minutes.back().minute;
    if (minute < first || minute > last) {
        err << "vantrel: " << path << ": --minute " << minute
            << " is not in the record, which holds"
            << " minutes " << first << " to " << last << "\n";
        return kStatusUsage;
    }
    plan = RewindPlan{};
    plan.case_file = r.case_file;
    parse_seed(r.seed, plan.at);
    parse_taken_keys(r.start_keys, plan.keys);
    for (const Minute& m : r.minutes)
        if (m.minute < minute) parse_taken_keys(m.keys, plan.keys);

    // A record plays in the room it was made in (the reader has refused any other name).
    plan.room = room_from_name(r.room).value_or(Room::classic);
    const Room before = room();
    set_room(plan.room);
    std::optional<CaseRecord> played = play_case(r.case_file, r.seed, plan.keys);
    set_room(before);
    // Through the same text as the record, so that both sides' numbers are written alike.
    if (played) played = record_from_json(record_to_json(*played)).record;
    if (!played) {
        err << "vantrel: " << path << ": the record no longer plays to minute " << minute << "\n";
        return kStatusDiffers;
    }
    // The keys end at the minute's first prompt: what comes after it is not compared.
    CaseRecord expected = cut_at(r, minute);
    const CaseRecord got = cut_at(*played, minute);
    if (!expected.minutes.empty() && expected.minutes.size() == got.minutes.size())
        expected.minutes.back().shown = got.minutes.back().shown;
    expected.ended = got.ended;
    expected.outcome_index = got.outcome_index;
    expected.outcome = got.outcome;
    expected.evaluation = got.evaluation;
    if (const auto d = first_difference(expected, got)) {
        err << "vantrel: " << path << ": minute " << d->minute << " differs: " << printable(d->what)
            << "\n";
        return kStatusDiffers;
    }
    plan.from = Branch{path,    minute,          r.started, r.minutes,   r.orders,
                       r.ended, r.outcome_index, r.outcome, r.evaluation};
    return std::nullopt;
}

int play_rewound(const RewindPlan& plan) {
    FrontEnd& learner = front_end();
    RewindFrontEnd fe(learner, plan.keys);
    // The recorder sets the case's random position; without records kept it still must.
    const bool own_recorder = !recording();
    if (own_recorder) start_recording([](CaseRecord&&) {}, "rewind");
    force_next_seed(plan.at);
    link_next_case(plan.from);
    set_room(plan.room);
    run.patient = plan.case_file;
    run.graphics_ready = 1; // the opening graphic, which sets it, is not shown
    run.case_active = 1;
    set_front_end(&fe);
    const int status = run_program(Target::start_case);
    set_front_end(&learner);
    if (own_recorder) stop_recording();
    return status;
}

void RewindFrontEnd::present(const Page& page) {
    if (!replaying()) learner_.present(page);
}

int RewindFrontEnd::poll_key() {
    if (!replaying()) return learner_.poll_key();
    if (!keys_.front().polled) return -1;
    if (empty_polls_ < keys_.front().polls_before) {
        ++empty_polls_;
        return -1;
    }
    return take();
}

int RewindFrontEnd::wait_key() {
    return replaying() ? take() : learner_.wait_key();
}

int RewindFrontEnd::take() {
    const int code = keys_.front().code;
    keys_.pop_front();
    empty_polls_ = 0;
    return code;
}

void RewindFrontEnd::play(const std::vector<Note>& notes) {
    if (!replaying()) learner_.play(notes); // the recorded minutes pass in silence
}

void RewindFrontEnd::tune_started(std::string_view text) {
    if (!replaying()) learner_.tune_started(text);
}

double RewindFrontEnd::seconds_since_midnight() {
    return learner_.seconds_since_midnight();
}

} // namespace vantrel::record
