#pragma once
// The case recorder. The program tells it of each event through one call placed where the event
// happens (base/record_events.h); the recorder copies what the screen shows into a plain record
// and hands the finished record on. While nobody listens every call does nothing.
#include "base/record_events.h"
#include "platform/frontend.h"
#include "record/case_record.h"

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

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
