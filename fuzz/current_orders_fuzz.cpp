// Whole order lines in the current room, against a loaded fixture patient: the room's own words,
// check and handlers, with every question answered from the same fuzz keys. Minutes pass as the
// orders take time.
#include "fuzz_support.h"

#include "base/room.h"
#include "casefile/case_loader.h"
#include "flow/main_loop.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vantrel;
    fuzz::fresh_run(VANTREL_TEST_FIXTURES "/basic");
    set_room(Room::current);
    run.patient = "EASY.A";
    run.graphics_ready = 1;
    run.case_active = 1;
    fuzz::run_with_keys("{RET}" + fuzz::key_script(data, size), [] {
        load_case();
        next_minute();
    });
    return 0;
}
