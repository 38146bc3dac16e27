#pragma once
// The program's menus and the screens between them; each leaves by a jump and never returns.
namespace vantrel {
[[noreturn]] void start_up(); // opening graphic, title page, then the main menu
[[noreturn]] void main_menu();
[[noreturn]] void choose_problem(); // the special-problem menu
[[noreturn]] void show_options_reminder_and_start();
[[noreturn]] void escape_menu();
[[noreturn]] void end_run();
} // namespace vantrel
