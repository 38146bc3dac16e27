// Soak: one process plays case after case for thousands of simulated minutes, through replays,
// restarts and the escape menu, and neither the heap nor the stack grows. A scripted user reads
// the page and answers what it sees. VANTREL_SOAK_LONG=1 plays far longer.
#include "support/page_checks.h"

#include "base/patient_state.h"
#include "base/run_state.h"
#include "flow/run_loop.h"
#include "platform/frontend.h"
#include "platform/jumps.h"
#include "platform/page.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <malloc.h>
#include <random>
#include <string>

#if defined(__SANITIZE_ADDRESS__)
#define VANTREL_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VANTREL_ASAN 1
#endif
#endif
#ifdef VANTREL_ASAN
// The sanitizer runtime's count of live heap bytes (its header does not come with every compiler).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

using namespace vantrel;

namespace {

bool long_mode() {
    const char* v = std::getenv("VANTREL_SOAK_LONG");
    return v != nullptr && *v != '\0' && *v != '0';
}

// Bytes of heap in use now.
std::size_t heap_in_use() {
#ifdef VANTREL_ASAN
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

// A field of /proc/self/status in kB (VmRSS, VmHWM); 0 when it cannot be read.
long status_kb(const std::string& field) {
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(field + ":", 0) == 0) return std::atol(line.c_str() + field.size() + 1);
    return 0;
}

struct Snapshot {
    std::size_t heap = 0;
    long rss_kb = 0, hwm_kb = 0;
};

Snapshot snapshot() {
    return {heap_in_use(), status_kb("VmRSS"), status_kb("VmHWM")};
}

// The scripted user: answers every screen the way a user working through the catalogue would,
// now and then giving an order, escaping to the menu or restarting.
class SoakUser : public FrontEnd {
  public:
    SoakUser(long minutes, long warm_up) : minutes_(minutes), warm_up_(warm_up) {}

    void present(const Page&) override {}
    int poll_key() override { return -1; }
    void play(const std::vector<Note>& notes) override {
        for (const Note& n : notes) clock_ += n.seconds;
        if (clock_ >= 86400.0) clock_ -= 86400.0;
    }
    double seconds_since_midnight() override { return clock_; }

    int wait_key() override {
        count_minute();
        if (played_ >= minutes_) throw RunExit{3};
        if (pending_.empty()) answer_screen();
        const int key = pending_.front();
        pending_.pop_front();
        return key;
    }

    long played_ = 0;        // simulated minutes
    long cases_started_ = 0; // loads, restarts and replays included
    long replays_ = 0, restarts_ = 0, menus_ = 0, resumes_ = 0, escapes_ = 0;
    Snapshot warm; // taken once `warm_up` minutes have passed
    std::uintptr_t prompt_deepest = UINTPTR_MAX, prompt_shallowest = 0;
    std::string page_fault; // the first fault of a screen, if any

  private:
    bool shows(int row, std::string_view text) const {
        return row_text(page(), row).find(text) != std::string::npos;
    }
    bool anywhere(std::string_view text) const {
        for (int row = 1; row <= kRows; ++row)
            if (shows(row, text)) return true;
        return false;
    }
    void type(std::string_view text) {
        for (char c : text) pending_.push_back(static_cast<unsigned char>(c));
    }

    void count_minute() {
        if (ps.cy != last_cy_) {
            if (ps.cy == 0 && last_cy_ != 0) ++cases_started_;
            if (ps.cy > last_cy_) played_ += ps.cy - last_cy_;
            last_cy_ = ps.cy;
            if (played_ >= warm_up_ && warm.heap == 0) warm = snapshot();
        }
        if (page_fault.empty()) page_fault = vantrel::testing::page_fault(page());
    }

    // Every ORDERS: wait is reached along the same calls from the top-level loop; a frame
    // address that drifts means something stays on the stack from one case to the next.
    void note_prompt_depth() {
        const auto here = reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
        prompt_deepest = std::min(prompt_deepest, here);
        prompt_shallowest = std::max(prompt_shallowest, here);
    }

    void answer_order_prompt() {
        note_prompt_depth();
        static constexpr const char* kOrders[] = {"start iv",
                                                  "intubate",
                                                  "defibrillate 200 joules",
                                                  "lidocaine 100 mg iv",
                                                  "epinephrine 1 mg",
                                                  "dopamine drip",
                                                  "chemistry",
                                                  "blood gases",
                                                  "bicarbonate 1 amp",
                                                  "observe 5 min",
                                                  "atropine 1 mg",
                                                  "saline open",
                                                  "dextrostix",
                                                  "help",
                                                  "history",
                                                  "calcium 10 cc",
                                                  "lidocaine drip",
                                                  "transfer"};
        const int r = pick(100);
        if (r < 2) {
            ++escapes_;
            type("\x1b");
        } else if (r < 30) {
            type(kOrders[pick(static_cast<int>(std::size(kOrders)))]);
            type("\r");
        } else {
            type("\r"); // an empty line lets the minute pass
        }
    }

    void answer_escape_menu() {
        switch (escape_turn_++ % 3) {
        case 0:
            ++restarts_;
            type("S");
            break;
        case 1:
            ++menus_;
            type("C");
            break;
        default:
            ++resumes_;
            type("R");
            break;
        }
    }

    void answer_screen() {
        const std::string prompt = row_text(page(), prompt_row);
        if (anywhere("What would you like...")) return answer_escape_menu();
        if (anywhere("Try same patient over again")) {
            const bool again = replay_turn_++ % 2 == 0;
            if (again) ++replays_;
            return type(again ? "Y" : "N");
        }
        if (anywhere("Press a key: >")) return type("N"); // the next patient on disk
        if (prompt.find("ORDERS:") != std::string::npos) return answer_order_prompt();
        if (prompt.find("TYPE Y or N") != std::string::npos) return type(pick(2) ? "Y" : "N");
        if (prompt.find('<') != std::string::npos) return type("200\r"); // joules, milligrams...
        // Continue prompts of every kind; an unknown question gets Y, N or RETURN in turn.
        static constexpr const char* kFallback[] = {"\r", "\r", "Y", "\r", "N"};
        type(kFallback[fallback_turn_++ % std::size(kFallback)]);
    }

    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

    long minutes_, warm_up_;
    std::deque<int> pending_;
    std::mt19937 rng_{20240};
    double clock_ = 9 * 3600.0;
    int last_cy_ = -1;
    unsigned escape_turn_ = 0, replay_turn_ = 0, fallback_turn_ = 0;
};

TEST(Soak, ThousandsOfMinutesInOneProcessKeepTheHeapAndTheStackFlat) {
    const long minutes = long_mode() ? 1000000 : 3000, warm_up = long_mode() ? 5000 : 500;
    reset_shared_state();
    reset_platform();
    set_data_dir(VANTREL_SOURCE_DATA);
    set_run_seed(true, 11);
    SoakUser user(minutes, warm_up);
    set_front_end(&user);
    const int status = run_program();
    const Snapshot end = snapshot();
    set_front_end(nullptr);

    ASSERT_EQ(status, 3) << text_screen(page());
    EXPECT_GE(user.played_, minutes);
    EXPECT_EQ(user.page_fault, "");
    // Many cases, through every way back into one.
    EXPECT_GE(user.cases_started_, minutes / 60);
    EXPECT_GT(user.replays_, 0);
    EXPECT_GT(user.restarts_, 0);
    EXPECT_GT(user.menus_, 0);
    EXPECT_GT(user.resumes_, 0);

    ASSERT_NE(user.warm.heap, 0u);
    // The heap in use after thousands of minutes is what it was after the first few cases: texts
    // of a different length may differ, nothing may pile up.
    const long heap_growth = static_cast<long>(end.heap) - static_cast<long>(user.warm.heap);
    EXPECT_LT(heap_growth, 16 * 1024) << "heap " << user.warm.heap << " -> " << end.heap;
#ifndef VANTREL_ASAN
    // (The sanitizer's quarantine holds freed memory for a while, so only the plain build can
    // say anything from the resident size.)
    EXPECT_LT(end.hwm_kb - user.warm.hwm_kb, 1024)
        << "VmHWM " << user.warm.hwm_kb << " kB -> " << end.hwm_kb << " kB";
#endif
    EXPECT_LE(user.prompt_shallowest - user.prompt_deepest, 256u)
        << "the order prompt was reached at different stack depths";
    RecordProperty("minutes", static_cast<int>(user.played_));
    RecordProperty("cases", static_cast<int>(user.cases_started_));
    RecordProperty("replays", static_cast<int>(user.replays_));
    RecordProperty("restarts", static_cast<int>(user.restarts_));
    RecordProperty("stack_spread", static_cast<int>(user.prompt_shallowest - user.prompt_deepest));
    RecordProperty("heap_bytes", static_cast<int>(end.heap));
    RecordProperty("vm_hwm_kb", static_cast<int>(end.hwm_kb));
}

} // namespace
