#pragma once
namespace vantrel {
void dispatch_order();
// Whether an accepted order reaches a handler; false where the staff answer "Huh?".
bool order_has_handler();
} // namespace vantrel
