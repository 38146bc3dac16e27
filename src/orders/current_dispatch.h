#pragma once
namespace vantrel {
// In the current room, carries out an order that room handles its own way and returns true;
// false hands the order to the classic handlers (always, in the classic room).
bool dispatch_current_order();
} // namespace vantrel
