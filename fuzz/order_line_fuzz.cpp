// Fuzz target: the scan and the check of an arbitrary order line (up to 44 bytes of any value)
// for a fixed patient, once with an IV and a tube and once without. Nothing may crash or be
// undefined, the reply is always one of the twelve (or none), every code lands in its range,
// the numbers stay finite and the echo never leaves row 15, columns 36 to 70.
#include "base/patient_state.h"
#include "base/run_state.h"
#include "base/typed_order.h"
#include "orders/order_check.h"
#include "orders/vocabulary.h"
#include "platform/console.h"
#include "platform/frontend.h"
#include "platform/page.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

using namespace vantrel;

namespace {

constexpr std::size_t kLinePlaces = 44;
constexpr int kEchoRow = 15, kEchoColumn = 36, kEchoLast = 70;

void require(bool ok) {
    if (!ok) std::abort();
}

bool in_range(int value, int low, int high) {
    return value == 0 || (value >= low && value <= high);
}

void check_record(std::size_t length) {
    const float e = order.order_error;
    require(e >= 0.0f && e <= 12.0f && e == std::floor(e));
    require(in_range(order.order_procedure, 1, 10));
    require(in_range(order.order_drug, 11, 49));
    require(in_range(order.order_route, 50, 59));
    require(in_range(order.order_unit, 60, 69));
    require(in_range(order.order_modifier, 70, 89));
    require(in_range(order.order_command, 90, 98));
    require(std::isfinite(order.order_amount) && order.order_amount >= 0.0f);
    require(std::isfinite(order.amount_per_kg) && order.amount_per_kg >= 0.0f);
    require(order.number_start >= 0 && order.number_end >= order.number_start);
    require(order.number_end <= static_cast<int>(length));
    require((order.number_start == 0) == (order.number_end == 0));
}

// Only the echo cells may hold text.
void check_page() {
    const Page& p = page();
    for (int row = 1; row <= kRows; ++row)
        for (int column = 1; column <= kMaxColumns; ++column) {
            const bool echo = row == kEchoRow && column >= kEchoColumn && column <= kEchoLast;
            if (!echo) require(text_at(p, row, column) == 0);
        }
}

void scan_and_check(const std::string& line, std::int16_t iv, std::int16_t et) {
    reset_shared_state();
    reset_platform();
    ps.wt = 70.0f;
    ps.iv = iv;
    ps.et = et;
    run.input_line = line;
    locate(kEchoRow, kEchoColumn);
    scan_order_line();
    require(run.input_line.size() == line.size());
    check_order();
    check_record(line.size());
    check_page();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string line(reinterpret_cast<const char*>(data), std::min(size, kLinePlaces));
    scan_and_check(line, 1, 1);
    scan_and_check(line, 0, 0);
    return 0;
}
