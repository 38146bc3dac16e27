#pragma once
// Shared by the tests of the order handlers: fresh records, a scripted keyboard, a reproducible
// random sequence whose draws a test can look at before the handler makes them, and the order
// record set as the check hands it to the dispatcher.
#include "base/patient_state.h"
#include "base/run_state.h"
#include "base/typed_order.h"
#include "platform/console.h"
#include "platform/frontend.h"
#include "platform/frontends/headless/headless_frontend.h"
#include "platform/page.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vantrel::handler_test {

inline void seed_random(unsigned long long seed) {
    set_run_seed(true, seed);
    randomize(0.0);
}

// The next n draws of the sequence of `seed`; the sequence then starts again, so the handler
// makes exactly these draws.
inline std::vector<float> draws_of(unsigned long long seed, int n) {
    seed_random(seed);
    std::vector<float> d;
    for (int i = 0; i < n; ++i) d.push_back(vantrel::random());
    seed_random(seed);
    return d;
}

// A fresh run with a 70 kg patient in minute 0 and the minute about to pass.
class Bedside {
  public:
    explicit Bedside(std::string_view keys = "{RET}", unsigned long long seed = 1) : fe_(keys) {
        reset_shared_state();
        reset_platform();
        set_front_end(&fe_);
        seed_random(seed);
        ps.wt = 70.0f;
        ps.cy = 0;
        run.minute_passes = 1.0f;
    }
    ~Bedside() {
        close_file();
        set_front_end(nullptr);
        set_data_dir(".");
    }
    Bedside(const Bedside&) = delete;
    Bedside& operator=(const Bedside&) = delete;
    HeadlessFrontEnd& fe() { return fe_; }
    bool took_minute() const { return run.minute_passes != 0.0f; }

  private:
    HeadlessFrontEnd fe_;
};

// The order as the check leaves it: the typed number per kilogram of `wt` (0 without one).
inline void set_order(std::int16_t procedure, std::int16_t route = 0, std::int16_t modifier = 0,
                      float typed = 0.0f, std::int16_t unit = 0) {
    order = TypedOrder{};
    order.order_procedure = procedure;
    order.order_route = route;
    order.order_modifier = modifier;
    order.order_amount = typed;
    order.amount_per_kg = typed / ps.wt;
    order.order_unit = unit;
}

// Row `r` of the page from the message column on (the message area starts at column 22).
inline std::string message(int r) {
    const std::string text = row_text(page(), r);
    return text.size() > 21 ? text.substr(21) : std::string();
}

inline std::string row(int r) {
    return row_text(page(), r);
}

inline const char* const kContinue = "Press the RETURN key to continue: >";

} // namespace vantrel::handler_test
