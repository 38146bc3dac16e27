#include "base/screens.h"

#include "base/patient_state.h"
#include "base/run_state.h"
#include "platform/console.h"
#include "platform/jumps.h"

namespace vantrel {

namespace {

void draw_box(float x1, float y1, float x2, float y2) {
    draw_line(x1, y1, x2, y1);
    draw_line(x2, y1, x2, y2);
    draw_line(x2, y2, x1, y2);
    draw_line(x1, y2, x1, y1);
}

// One key into key_code / key_text, upper-cased.
void take_key_upper() {
    run.key_text = upper_case(wait_keys(1));
    run.key_code = static_cast<std::int16_t>(static_cast<unsigned char>(run.key_text[0]));
}

} // namespace

void print_at(int row, int column, std::string_view text, bool newline) {
    locate(row, column);
    print_text(text, newline);
}

void draw_frame() {
    clear_screen();
    set_view(0, 0, 639, 199);
    draw_line(15, 0, 624, 0);
    draw_line(15, 180, 624, 180);
    draw_line(15, 0, 15, 180);
    draw_line(624, 0, 624, 180);
    draw_line(23, 3, 616, 3);
    draw_line(23, 177, 616, 177);
    draw_line(23, 3, 23, 177);
    draw_line(616, 3, 616, 177);
}

void draw_monitor_frame() {
    set_screen_mode(2); // clears the page as well: one clear is enough
    set_view(0, 0, 639, 199);
    print_at(22, 5, "Vantrel! Disk");
    locate(22, 30);
    print_text("Elapsed time:");
    print_number(ps.cy);
    print_text("min.", true);
    draw_box(10, 10, 629, 100);
    draw_box(30, 107, 609, 150);
}

void clear_messages() {
    for (int row = message_row_1; row <= prompt_row; ++row) print_at(row, text_column, blanks(49));
}

void show_vital_lines() {
    print_at(message_row_1, text_column, run.vital_line_1);
    print_at(message_row_2, text_column, run.vital_line_2);
    print_at(message_row_3, text_column, run.vital_line_3);
}

void flush_keys() {
    while (!inkey().empty()) {
    }
}

void wait_return() {
    flush_keys();
    for (;;) {
        run.key_text = wait_keys(1);
        run.key_code = static_cast<std::int16_t>(static_cast<unsigned char>(run.key_text[0]));
        if (run.key_code == kReturn || run.key_code == kEscape) return;
    }
}

void press_return() {
    print_at(prompt_row, text_column, "Press the RETURN key to continue: >");
    wait_return();
    if (run.key_code == kEscape) go_escape_menu();
}

void play_alarm() {
    play_tune("l12 o1 a ");
    play_tune("l9  o0 a ");
    play_tune("l9  o1 a ");
    play_tune("l6  o0 a ");
}

void read_letter() {
    for (;;) {
        flush_keys();
        take_key_upper();
        if ((run.key_code >= 'A' && run.key_code <= 'Z') || run.key_code == kEscape) return;
    }
}

void read_yes_no() {
    for (;;) {
        flush_keys();
        take_key_upper();
        if (run.key_code == kEscape) go_escape_menu();
        if (run.key_code == 'Y' || run.key_code == 'N') return;
    }
}

std::string trimmed_number(float x) {
    std::string t = number_text(x);
    t.erase(0, t.find_first_not_of(' '));
    return t;
}

void go_escape_menu() {
    jump_to(Target::escape_menu);
}

} // namespace vantrel
