// The whole program from the title page on, every key from the fuzz input: menus, the viewer,
// any shipped case, orders and their questions, the escape menu and the case end. With the
// shipped files in place no key may lead to the error trap.
#include "fuzz_support.h"

#include "flow/run_loop.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vantrel;
    fuzz::fresh_run(VANTREL_SOURCE_DATA);
    HeadlessFrontEnd fe("{NOW}x{RET}" + fuzz::key_script(data, size));
    set_front_end(&fe);
    const int status = run_program();
    fuzz::check_page();
    set_front_end(nullptr);
    if (status == 1) fuzz::fail("the error trap with every file in place");
    return 0;
}
