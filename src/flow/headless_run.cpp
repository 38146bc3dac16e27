#include "flow/headless_run.h"

#include "base/run_state.h"
#include "flow/data_folder.h"
#include "flow/run_loop.h"
#include "platform/frontend.h"
#include "platform/frontends/headless/headless_frontend.h"
#include "platform/page.h"
#include "platform/png_writer.h"

#include <filesystem>
#include <iostream>

namespace vantrel {

std::string default_data_dir() {
    const std::vector<std::string> candidates = data_folder_candidates();
    std::error_code ec;
    for (const std::string& dir : candidates)
        if (std::filesystem::is_directory(dir, ec)) return dir;
    return candidates.back();
}

int run_headless(const HeadlessOptions& options, std::ostream& out) {
    reset_shared_state();
    reset_platform();
    set_data_dir(options.data_dir.empty() ? default_data_dir() : options.data_dir);
    set_run_seed(options.seed.has_value(), options.seed.value_or(0));
    HeadlessFrontEnd fe(options.keys, &out);
    set_front_end(&fe);
    const int status = options.program              ? options.program()
                       : options.first_case.empty() ? run_program()
                                                    : run_case(options.first_case);
    set_front_end(nullptr);
    if (!options.screenshot.empty()) {
        const std::string why = save_png(page(), options.screenshot);
        if (!why.empty()) {
            std::cerr << "vantrel: cannot write " << options.screenshot << ": " << why << "\n";
            return kStatusOutputFailed;
        }
    }
    return status;
}

} // namespace vantrel
