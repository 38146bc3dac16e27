#pragma once
namespace vantrel {
// The error screen: what went wrong, then back to the main menu.
[[noreturn]] void error_trap();
} // namespace vantrel
