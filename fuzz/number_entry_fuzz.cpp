// The number and line readers from arbitrary keys: whatever is typed, the number is finite and
// not negative, the line keeps to its 44 places, and the echo stays on the prompt row.
#include "fuzz_support.h"

#include "base/input.h"

#include <cmath>

namespace {

void check_number() {
    const float x = vantrel::run.entered_number;
    // Eight digits at most: 99999999 is the largest, which a float holds as 1e8.
    if (!std::isfinite(x) || x < 0.0f || x > 1e8f) fuzz::fail("entered number");
}

void check_line() {
    const std::string& line = vantrel::run.input_line;
    if (line.empty() || line.size() > 44) fuzz::fail("input line length");
    if (vantrel::run.line_typed == 0 && line != " ") fuzz::fail("untyped line not blank");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vantrel;
    if (size == 0) return 0;
    fuzz::fresh_run(VANTREL_SOURCE_DATA);
    set_screen_mode(2);
    // The first byte chooses the reader; the rest are the keys, read until they run out or ESC.
    const bool numbers = (data[0] & 1) != 0;
    fuzz::run_with_keys(fuzz::key_script(data + 1, size - 1), [numbers] {
        for (;;) {
            if (numbers) {
                enter_number();
                check_number();
            } else {
                enter_line();
                check_line();
            }
            for (int row = 1; row <= kRows; ++row)
                if (row != prompt_row && !row_text(page(), row).empty()) fuzz::fail("echo row");
        }
    });
    return 0;
}
