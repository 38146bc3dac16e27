#pragma once
namespace vantrel {
// The order check of the current room, run once the order's number is read. Outside that room
// it returns 0 and the classic rules go on; in it, it returns the verdict in their convention:
// a reply number (1..12) or -1 to accept.
int check_current_order();
} // namespace vantrel
