#pragma once
// The program's events as the case recorder hears them: one call placed where each event happens.
// The calls live below every subsystem that makes them; the recorder, above them all, listens
// (record/recorder.h). While nobody listens every call does nothing.
#include <span>
#include <string>
#include <string_view>

namespace vantrel {

void record_case_loaded();                        // right after the case's randomize
void record_minute();                             // the minute's vital-sign lines composed
void record_order_line(const std::string& typed); // an order line scanned and checked
void record_order_done();                         // an accepted order carried out
// `problem_texts` 1..25 of OUTCOME;
// `checkpoints` the current room's checkpoint texts that hold, after them.
void record_case_result(std::string_view outcome, // the final outcome on the screen
                        std::span<const std::string> problem_texts,
                        std::span<const std::string> checkpoints = {});
void record_case_left(); // the case was left without its end

// Who hears the events; none until the recorder first listens.
struct RecordListener {
    void (*case_loaded)();
    void (*minute)();
    void (*order_line)(const std::string& typed);
    void (*order_done)();
    void (*case_result)(std::string_view outcome, std::span<const std::string> problem_texts,
                        std::span<const std::string> checkpoints);
    void (*case_left)();
};
void set_record_listener(const RecordListener* listener);

} // namespace vantrel
