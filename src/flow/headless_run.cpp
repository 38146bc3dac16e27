#include "flow/headless_run.h"

#include "flow/data_folder.h"
#include "flow/run_loop.h"
#include "flow/start_run.h"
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
    HeadlessFrontEnd fe(options.keys, &out);
    start_run(&fe, options.data_dir.empty() ? default_data_dir() : options.data_dir, options.seed);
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
