#pragma once
// The screen layout every screen shares and the small operations that draw it and wait for the
// user: menu frame, monitor frame and footer, message area, continue prompt, key readers.
#include <string>
#include <string_view>

namespace vantrel {

void draw_frame();         // clear_screen and the double border of menu screens
void draw_monitor_frame(); // mode 2, footer, monitor box and panel box
void clear_messages();     // rows 15..18, 49 blanks from column 22
void show_vital_lines();   // the three vital-sign lines at rows 15..17, column 22
void press_return();       // continue prompt at row 18; ESC goes to the escape menu
void wait_return();        // RETURN or ESC into key_code / key_text; ESC left to the caller
void flush_keys();
void play_alarm();
void read_letter(); // a letter (upper-cased) or ESC into key_code; ESC left to the caller
void read_yes_no(); // Y or N into key_code; ESC goes to the escape menu
std::string trimmed_number(float x);

// locate(row, column) then print_text(text, newline).
void print_at(int row, int column, std::string_view text, bool newline = true);

[[noreturn]] void go_escape_menu();

} // namespace vantrel
