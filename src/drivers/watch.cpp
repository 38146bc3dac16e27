// The watch driver: the recorded keys handed to the program as a replay hands them, each after a
// pause, on a front end that shows the pages; the viewer's own keys are read between the pauses.
#include "drivers/watch.h"

#include "base/room.h"

#include "base/patient_state.h"
#include "platform/console.h"
#include "platform/exit_status.h"
#include "platform/jumps.h"
#include "platform/page.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <climits>
#include <thread>

namespace vantrel::record {

namespace {

// A page on which this many text rows changed since the last key is read as a new page (a
// result screen, the outcome, the evaluation) and stands as long as a minute's screen.
constexpr int kNewPageRows = 6;
// RETURN plays to the next minute this many times as fast.
constexpr double kStepFaster = 8.0;
// The viewer's keys are looked at this often while a pause lasts.
constexpr double kSlice = 0.02;

class WatchFrontEnd : public FrontEnd {
  public:
    WatchFrontEnd(const std::vector<TakenKey>& keys, FrontEnd& screen, const WatchOptions& options,
                  const bool& ended)
        : keys_(keys), screen_(screen), options_(options), ended_(ended) {}

    void present(const Page& page) override {
        page_ = &page;
        screen_.present(page);
    }
    int poll_key() override {
        look_at_page();
        if (ended_) stop_at_end();
        return keys_.found_by_poll() ? take() : -1;
    }
    int wait_key() override {
        look_at_page();
        if (keys_.empty() || ended_) stop_at_end();
        return take();
    }
    // The tunes keep their pitch and go as fast as the watch.
    void play(const std::vector<Note>& notes) override {
        if (options_.paced && options_.speed != 1.0) {
            std::vector<Note> faster = notes;
            for (Note& n : faster) n.seconds /= options_.speed;
            screen_.play(faster);
        } else {
            screen_.play(notes);
        }
        clock_.advance(notes);
    }
    void tune_started(std::string_view text) override { screen_.tune_started(text); }
    // The program's clock as a replay keeps it: the case's random start is the record's anyway.
    double seconds_since_midnight() override { return clock_.seconds; }
    void finish(const Page& page, int status) override {
        status_ = status;
        try {
            if (status == 0) hold_to_end(); // the run ended within the record
        } catch (const RunExit& exit) {
            status_ = exit.status; // the window closed or a signal came while the page stood
        }
        screen_.finish(page, status_);
    }
    int status() const { return status_; }

  private:
    int take() {
        pause(keys_.next() == kReturn ? kLineSeconds : kKeySeconds);
        return keys_.take();
    }

    // A new minute or a new page stands a while before the next key; a step ends at a minute.
    void look_at_page() {
        if (!options_.paced) return;
        const bool new_minute = ps.cy != minute_;
        minute_ = ps.cy;
        int changed = 0;
        if (page_) {
            for (int row = 1; row <= kRows; ++row) {
                const auto at =
                    page_->text.begin() + static_cast<std::ptrdiff_t>(cell_index(row, 1));
                const auto was = text_.begin() + static_cast<std::ptrdiff_t>(cell_index(row, 1));
                if (!std::equal(at, at + kMaxColumns, was)) ++changed;
            }
            text_ = page_->text;
        }
        if (new_minute && stepping_) {
            stepping_ = false;
            paused_ = true;
        }
        if (new_minute || changed >= kNewPageRows) pause(kMinuteSeconds);
    }

    // Waits `seconds` at the chosen speed, and as long as the viewer keeps it paused.
    void pause(double seconds) {
        if (!options_.paced) return;
        double left = seconds / options_.speed / (stepping_ ? kStepFaster : 1.0);
        while (left > 0.0 || paused_) {
            steer();
            if (page_) screen_.present(*page_); // a resized terminal or window is drawn anew
            const double slice = paused_ ? kSlice : std::min(kSlice, left);
            sleep(slice);
            if (!paused_) left -= slice;
        }
    }

    void steer() {
        for (int key = screen_.poll_key(); key != -1; key = screen_.poll_key()) {
            if (key == ' ') {
                paused_ = !paused_;
                stepping_ = false;
            } else if (key == kReturn) {
                paused_ = false;
                stepping_ = true;
            } else if (key == kEscape) {
                stopped_ = true;
                throw RunExit{kStatusOk};
            }
        }
    }

    // The record's case has ended, or its keys are done (keys past the end would only play on in
    // another case): the last page stands until the viewer is done too.
    [[noreturn]] void stop_at_end() {
        hold_to_end();
        throw RunExit{kStatusOk};
    }

    void hold_to_end() {
        if (!options_.hold_at_end || stopped_ || held_end_) return;
        held_end_ = true;
        if (page_) screen_.present(*page_);
        screen_.wait_key();
    }

    void sleep(double seconds) {
        if (options_.sleep)
            options_.sleep(seconds);
        else
            std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    }

    RecordedKeys keys_;
    FrontEnd& screen_;
    const WatchOptions& options_;
    const bool& ended_;
    const Page* page_ = nullptr;
    std::array<char, kMaxColumns * kRows> text_{};
    int minute_ = INT_MIN;
    bool paused_ = false, stepping_ = false, stopped_ = false, held_end_ = false;
    ReplayClock clock_;
    int status_ = 0;
};

} // namespace

int watch_keys(const std::string& case_file, const std::string& seed,
               const std::vector<TakenKey>& keys, FrontEnd& screen, const WatchOptions& options) {
    WatchOptions checked = options;
    checked.speed = std::clamp(options.speed, kSlowestWatch, kFastestWatch);
    bool ended = false;
    WatchFrontEnd fe(keys, screen, checked, ended);
    play_case(case_file, seed, fe, ended);
    // The screen's own end (a closed window, a signal) comes back through the front end.
    return fe.status();
}

int watch_record_file(const std::string& path, const std::string& data_dir, FrontEnd& screen,
                      const WatchOptions& options, std::ostream& err) {
    CaseRecord r;
    std::vector<TakenKey> keys;
    if (const int status = read_playable_record(path, data_dir, r, keys, err); status != kStatusOk)
        return status;
    // A record is watched in the room it was made in, as it is replayed.
    const Room before = room();
    set_room(room_from_name(r.room).value_or(Room::classic));
    const int status = watch_keys(r.case_file, r.seed, keys, screen, options);
    set_room(before);
    return status;
}

} // namespace vantrel::record
