#pragma once
#include <string_view>
namespace vantrel {
[[noreturn]] void start_up(); // opening graphic, title page, then the main menu
[[noreturn]] void main_menu();
[[noreturn]] void choose_problem(); // the special-problem menu
[[noreturn]] void show_options_reminder_and_start();
[[noreturn]] void escape_menu();
[[noreturn]] void error_trap();
[[noreturn]] void end_run();
[[noreturn]] void show_text_file(std::string_view name);
void draw_logo();
} // namespace vantrel
