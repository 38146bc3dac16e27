#pragma once
// Playing a record again: the recorded keys typed into the program, headless, from the recorded
// random position, and every recorded minute compared with the one the replay shows.
#include "platform/frontend.h"
#include "record/case_record.h"

#include <cstddef>
#include <deque>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace vantrel::record {

// Exit statuses of --replay.
constexpr int kReplaySame = 0, kReplayBadRecord = 2, kReplayDiffers = 4;

// Reads, checks and replays the record; one line on `out` (same) or `err` (differs, bad record).
int replay_record_file(const std::string& path, const std::string& data_dir, std::ostream& out,
                       std::ostream& err);

// One key the program took: a key a wait returned, or one a poll found typed ahead after
// `polls_before` polls that found none.
struct TakenKey {
    int code = 0;
    bool polled = false;
    int polls_before = 0;
};

// Parses recorded keys (the headless key script, with "{NOW n}" for a key found by the
// (n+1)-th poll and "{K n}" for other key codes); false on a malformed text.
bool parse_taken_keys(std::string_view text, std::vector<TakenKey>& keys);

// The keys of a record handed over exactly as the program took them: a typed-ahead key only to
// the poll that found it, a waited key only to a wait. Nothing is shown and nothing sounds; the
// tunes advance a clock of its own. Once the recorded case has ended (`ended` is set) the replay
// is over: keys the record holds past its end would only play on in another case, for as long
// as they last.
class ReplayFrontEnd : public FrontEnd {
  public:
    ReplayFrontEnd(const std::vector<TakenKey>& keys, const bool& ended)
        : keys_(keys.begin(), keys.end()), ended_(ended) {}
    void present(const Page&) override {}
    int poll_key() override;
    int wait_key() override; // throws RunExit{3} when the keys have run out or the case ended
    void play(const std::vector<Note>& notes) override;
    double seconds_since_midnight() override { return clock_; }
    std::size_t keys_left() const { return keys_.size(); }

  private:
    int take();
    std::deque<TakenKey> keys_;
    const bool& ended_;
    int empty_polls_ = 0;
    double clock_ = 12 * 3600.0;
};

// Reads a record and checks it against the data folder (which it sets): one of the case files,
// there and unchanged, the seed and the keys well formed. None, after one line on `err`, when
// it cannot be trusted.
std::optional<CaseRecord> trusted_record(const std::string& path, const std::string& data_dir,
                                         std::ostream& err);

// Plays `keys` into the case from `seed` in this process and returns the record it makes (none
// when no case was recorded); the play stops once that case has ended, and `unplayed` (when
// given) is how many keys were left. The program's records are left as a new run would find
// them.
std::optional<CaseRecord> play_case(const std::string& case_file, const std::string& seed,
                                    const std::vector<TakenKey>& keys,
                                    std::size_t* unplayed = nullptr);

// A text of a record as it goes into a one-line message: every byte that is not printable ASCII
// written as \xNN.
std::string printable(std::string_view text);

// The first minute whose record differs, with what differs; none when all are the same.
struct Difference {
    int minute = 0;
    std::string what;
};
std::optional<Difference> first_difference(const CaseRecord& recorded, const CaseRecord& replayed);

} // namespace vantrel::record
