// Whole order lines against a loaded fixture patient: the prompt reads them, the scan, the check
// and the dispatcher handle them, and every question the staff ask (joules, doses, yes or no) is
// answered from the same fuzz keys. Minutes pass as the orders take time.
#include "fuzz_support.h"

#include "casefile/case_loader.h"
#include "flow/main_loop.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vantrel;
    fuzz::fresh_run(VANTREL_TEST_FIXTURES "/basic");
    run.patient = "EASY.A";
    run.graphics_ready = 1;
    run.case_active = 1;
    fuzz::run_with_keys("{RET}" + fuzz::key_script(data, size), [] {
        load_case();
        next_minute();
    });
    return 0;
}
