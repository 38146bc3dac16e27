// The text-page viewer on an arbitrary INSTRUCT, every page prompt answered with RETURN.
#include "fuzz_support.h"

#include "flow/text_viewer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vantrel;
    fuzz::write_scratch_file("INSTRUCT", data, size);
    fuzz::fresh_run(fuzz::scratch_dir());
    std::string keys;
    for (int i = 0; i < 64; ++i) keys += "{RET}";
    fuzz::run_with_keys(keys, [] { show_text_file("INSTRUCT"); });
    return 0;
}
