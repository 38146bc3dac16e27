#pragma once
// Trying a case again from one of its minutes: the recorded keys are played, unseen, up to that
// minute from the recorded random position, and the learner's front end takes over at the
// minute's first prompt with the same patient in the same state. The new attempt is recorded as
// a case of its own that names the record and the minute it started from.
#include "base/room.h"
#include "drivers/replay.h"
#include "platform/frontend.h"
#include "record/case_record.h"

#include <deque>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace vantrel::record {

struct RewindPlan {
    std::string case_file;
    RandomPosition at;
    std::vector<TakenKey> keys; // every key the record took before `minute` began
    Branch from;
    Room room = Room::classic; // the room the record was made in, which the attempt plays in
};

// Reads and checks the record, and plays it to `minute` once unseen to make sure it still gives
// the recorded patient. The exit status when it will not do (2 a record it cannot trust or a
// minute it does not hold, 4 a record that no longer plays the same), after one line on `err`.
std::optional<int> plan_rewind(const std::string& path, int minute, const std::string& data_dir,
                               RewindPlan& plan, std::ostream& err);

// The program from the planned case on, with the front end already set as the learner's; the
// status as for run_program.
int play_rewound(const RewindPlan& plan);

// The front end of a rewound run: the recorded keys go to the program and nothing is shown or
// sounds until they are used up; from then on everything is the learner's front end's.
class RewindFrontEnd : public FrontEnd {
  public:
    RewindFrontEnd(FrontEnd& learner, const std::vector<TakenKey>& keys)
        : learner_(learner), keys_(keys.begin(), keys.end()) {}
    void present(const Page& page) override;
    int poll_key() override;
    int wait_key() override;
    void play(const std::vector<Note>& notes) override;
    void tune_started(std::string_view text) override;
    double seconds_since_midnight() override;
    void finish(const Page& page, int status) override { learner_.finish(page, status); }

  private:
    bool replaying() const { return !keys_.empty(); }
    int take();
    FrontEnd& learner_;
    // The recorded keys, handed over exactly as the program took them: a typed-ahead key only
    // to the poll that found it, a waited key only to a wait.
    std::deque<TakenKey> keys_;
    int empty_polls_ = 0;
};

} // namespace vantrel::record
