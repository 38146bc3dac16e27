#pragma once
// The case recorder. The program tells it of each event through one call placed where the event
// happens; the recorder copies what the screen shows into a plain record and hands the finished
// record on. While nobody listens every call does nothing.
#include "platform/frontend.h"
#include "record/case_record.h"

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace vantrel {

// ---- the events ----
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

} // namespace vantrel

namespace vantrel::record {

using Finished = std::function<void(CaseRecord&&)>;

// Starts listening: every case from now on is recorded and handed to `finished` when it ends or
// is left. `front_end` names where it was played.
void start_recording(Finished finished, std::string front_end);
// Hands on the case still open (as left) and stops listening.
void stop_recording();
bool recording();

// The next case loaded starts from this random position instead of its own (a replay).
void force_next_seed(const RandomPosition& at);

// The next case loaded is an attempt rewound from `from`; its record carries the link.
void link_next_case(Branch from);

// Runs `play` with a recorder of its own, set to start the first case it loads from `at`, and
// returns that case's record; the recording going on before is untouched and goes on after.
std::optional<CaseRecord> capture_case(const std::function<void()>& play, const RandomPosition& at);

std::string seed_text(const RandomPosition& at);
bool parse_seed(std::string_view text, RandomPosition& at);

// The case file's bytes hashed (FNV-1a, 64 bits, hex); empty when it cannot be read.
std::string case_file_hash(const std::string& case_file);

} // namespace vantrel::record
