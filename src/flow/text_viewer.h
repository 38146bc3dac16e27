#pragma once
#include <string_view>
namespace vantrel {
// A data file shown page by page; leaves for the main menu.
[[noreturn]] void show_text_file(std::string_view name);
} // namespace vantrel
