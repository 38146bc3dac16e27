#pragma once
// Playing a record again: the recorded keys typed into the program, headless, from the recorded
// random position, and every recorded minute compared with the one the replay shows.
#include "platform/exit_status.h"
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

// The recorded keys handed back as the program took them: a polled key only to the poll that
// found it (after as many empty polls as were counted before it), a waited key only to a wait.
class RecordedKeys {
  public:
    explicit RecordedKeys(const std::vector<TakenKey>& keys) : keys_(keys.begin(), keys.end()) {}
    bool empty() const { return keys_.empty(); }
    std::size_t left() const { return keys_.size(); }
    // At a poll: whether it finds the next key (take it then); a poll that does not is counted.
    bool found_by_poll() {
        if (keys_.empty() || !keys_.front().polled) return false;
        if (empty_polls_ < keys_.front().polls_before) {
            ++empty_polls_;
            return false;
        }
        return true;
    }
    int next() const { return keys_.front().code; }
    int take() {
        const int code = keys_.front().code;
        keys_.pop_front();
        empty_polls_ = 0;
        return code;
    }

  private:
    std::deque<TakenKey> keys_;
    int empty_polls_ = 0;
};

// The program's clock as a replay keeps it: noon at the start, on by each tune's length, so that
// the case's random start is the record's whatever the hour.
struct ReplayClock {
    double seconds = 12 * 3600.0;
    void advance(const std::vector<Note>& notes) {
        for (const Note& n : notes) seconds += n.seconds;
        while (seconds >= 86400.0) seconds -= 86400.0;
    }
};

// Parses recorded keys (the headless key script, with "{NOW n}" for a key found by the
// (n+1)-th poll and "{K n}" for other key codes); false on a malformed text.
bool parse_taken_keys(std::string_view text, std::vector<TakenKey>& keys);

// Reads the record and checks that it can be played here: the case file there and unchanged,
// the seed and the keys well formed. kStatusOk when it can (`r` and `keys` filled), else
// kStatusUsage after one line on `err`.
int read_playable_record(const std::string& path, const std::string& data_dir, CaseRecord& r,
                         std::vector<TakenKey>& keys, std::ostream& err);
// The same for a record's text already read (the browser's file picker); `path` names it.
int check_playable_record(std::string_view text, const std::string& path,
                          const std::string& data_dir, CaseRecord& r, std::vector<TakenKey>& keys,
                          std::ostream& err);

// A recorded text as it goes into a one-line message: every byte that is not printable ASCII
// written as \xNN.
std::string printable(std::string_view text);

// Plays `keys` into the case from `seed` in this process and returns the record it makes (none
// when no case was recorded); the play stops once that case has ended, and `unplayed` (when
// given) is how many keys were left. The program's records are left as a new run would find
// them.
std::optional<CaseRecord> play_case(const std::string& case_file, const std::string& seed,
                                    const std::vector<TakenKey>& keys,
                                    std::size_t* unplayed = nullptr);
// The same on a front end of the caller's, which hands the keys over; `ended` is set once the
// recorded case has ended, and the front end ends the play at its next key from then on.
std::optional<CaseRecord> play_case(const std::string& case_file, const std::string& seed,
                                    FrontEnd& fe, bool& ended);

// The first minute whose record differs, with what differs; none when all are the same.
struct Difference {
    int minute = 0;
    std::string what;
};
std::optional<Difference> first_difference(const CaseRecord& recorded, const CaseRecord& replayed);

} // namespace vantrel::record
