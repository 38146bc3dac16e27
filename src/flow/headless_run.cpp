#include "flow/headless_run.h"

#include "flow/run_loop.h"
#include "flow/run_state.h"
#include "platform/frontend.h"
#include "platform/headless_frontend.h"
#include "platform/page.h"
#include "platform/png_writer.h"

#include <filesystem>

namespace vantrel {

std::string default_data_dir() {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        const fs::path installed = exe.parent_path().parent_path() / "share/vantrel/data";
        if (fs::is_directory(installed, ec)) return installed.string();
    }
    if (fs::is_directory(VANTREL_SOURCE_DATA, ec)) return VANTREL_SOURCE_DATA;
    return VANTREL_INSTALL_DATA;
}

int run_headless(const HeadlessOptions& options, std::ostream& out) {
    reset_run_state();
    reset_platform();
    set_data_dir(options.data_dir.empty() ? default_data_dir() : options.data_dir);
    set_run_seed(options.seed.has_value(), options.seed.value_or(0));
    HeadlessFrontEnd fe(options.keys, &out);
    set_front_end(&fe);
    const int status = run_program();
    if (!options.screenshot.empty() && !write_png(page(), options.screenshot)) {
        set_front_end(nullptr);
        return 1;
    }
    set_front_end(nullptr);
    return status;
}

} // namespace vantrel
