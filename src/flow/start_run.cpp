#include "flow/start_run.h"

#include "base/run_state.h"

namespace vantrel {

void clear_run() {
    reset_shared_state();
    reset_platform();
}

void start_run(FrontEnd* fe, const std::string& data_dir, std::optional<unsigned long long> seed) {
    clear_run();
    set_data_dir(data_dir);
    set_run_seed(seed.has_value(), seed.value_or(0));
    set_front_end(fe);
}

} // namespace vantrel
