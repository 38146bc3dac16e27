// The case-file loader on an arbitrary file: the history is shown, RETURN is answered, and the
// first minutes of the loaded patient run (model, rhythm, strip, vital lines) with empty orders,
// since whatever a file starts the model with must be drawable.
#include "fuzz_support.h"

#include "casefile/case_loader.h"
#include "flow/main_loop.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vantrel;
    fuzz::write_scratch_file("EASY.A", data, size);
    fuzz::fresh_run(fuzz::scratch_dir());
    run.patient = "EASY.A";
    run.graphics_ready = 1;
    // RETURN under the history, then three empty order lines: three minutes.
    fuzz::run_with_keys("{RET}{RET}{RET}{RET}", [] {
        load_case();
        next_minute();
    });
    return 0;
}
