// The case-file loader on an arbitrary file: the history is shown, RETURN is answered, and the
// first minutes of the loaded patient run (model, rhythm, strip, vital lines) with empty orders,
// since whatever a file starts the model with must be drawable. VANTREL_FUZZ_MINUTES=N runs N
// minutes instead of three, through the case end and its evaluation, where values that grow
// minute by minute show.
#include "fuzz_support.h"

#include "casefile/case_loader.h"
#include "flow/main_loop.h"

#include <cstdlib>
#include <filesystem>

namespace {

std::string keys_for_minutes() {
    const char* v = std::getenv("VANTREL_FUZZ_MINUTES");
    const int minutes = v ? std::atoi(v) : 3;
    std::string keys = "{RET}"; // under the history
    for (int i = 0; i < minutes; ++i) keys += "{RET}";
    return keys;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vantrel;
    static const std::string keys = keys_for_minutes();
    // The outcome texts, so that a case that runs to its end is evaluated like any other.
    static const bool outcome_copied =
        std::filesystem::copy_file(VANTREL_SOURCE_DATA "/OUTCOME", fuzz::scratch_dir() + "/OUTCOME",
                                   std::filesystem::copy_options::overwrite_existing);
    (void)outcome_copied;
    fuzz::write_scratch_file("EASY.A", data, size);
    fuzz::fresh_run(fuzz::scratch_dir());
    run.patient = "EASY.A";
    run.graphics_ready = 1;
    fuzz::run_with_keys(keys, [] {
        load_case();
        next_minute();
    });
    return 0;
}
