#include "base/record_events.h"

namespace vantrel {

namespace {
const RecordListener* heard_by = nullptr;
} // namespace

void set_record_listener(const RecordListener* listener) {
    heard_by = listener;
}

void record_case_loaded() {
    if (heard_by) heard_by->case_loaded();
}

void record_minute() {
    if (heard_by) heard_by->minute();
}

void record_order_line(const std::string& typed) {
    if (heard_by) heard_by->order_line(typed);
}

void record_order_done() {
    if (heard_by) heard_by->order_done();
}

void record_case_result(std::string_view outcome, std::span<const std::string> problem_texts,
                        std::span<const std::string> checkpoints) {
    if (heard_by) heard_by->case_result(outcome, problem_texts, checkpoints);
}

void record_case_left() {
    if (heard_by) heard_by->case_left();
}

} // namespace vantrel
