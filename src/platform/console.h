#pragma once
// Console operations: the only way the system's own code reaches the screen, the keyboard, the
// speaker, the files, the random source and the clock. Written once, over the page.
#include <string>
#include <string_view>
#include <vector>

namespace vantrel {

// ---- screen ----
void set_screen_mode(int mode); // 1 or 2; clears the page
void clear_screen();            // blank page, cursor to row 1, column 1
void locate(int row, int column);
void print_text(std::string_view text, bool newline = false);
void print_number(float x);                         // number_text(x) and one blank
void print_using(std::string_view format, float x); // using_text(format, x)
void draw_line(float x1, float y1, float x2, float y2);
void set_view(float x1, float y1, float x2, float y2);

// ---- number texts ----
std::string number_text(float x);                         // " 7", "-2", " 54.05405", " .5"
std::string using_text(std::string_view format, float x); // "##.#" templates; "%" when too wide

// ---- speaker ----
struct Note {
    int pitch;      // semitones above C of octave 0 (octave * 12 + 0..11); -1 for a pause
    double seconds; // duration
};
std::vector<Note> parse_tune(std::string_view tune);
double tune_seconds(std::string_view tune);
void play_tune(std::string_view tune); // returns when the tune is done

// ---- keyboard ----
// Key codes: printable ASCII, RETURN 13, ESC 27, backspace 8, delete 127.
constexpr int kReturn = 13, kEscape = 27, kBackspace = 8, kDelete = 127;
std::string inkey();          // a key typed ahead, or empty text; never waits
std::string wait_keys(int n); // waits for n keys, no echo

// ---- files ----
// Sequential reading of one text file of the data directory at a time. A file that cannot be
// opened, a read past its end or a non-number where a number is read raise RunError.
void open_input(std::string_view name);
std::string read_field();         // a text field: ends at comma or line end; double quotes dropped
float read_number_field();        // a number field: ends at comma, blank or line end
double read_number_field_exact(); // the same, unrounded (for integer targets: round half even)
bool fields_left();               // another field follows (blanks and line ends are no field)
void close_file();
bool file_is_open();

// ---- random and clock ----
float random();              // uniform in [0, 1); never 1
void randomize(double seed); // starts a new sequence
double timer_seconds();      // seconds since midnight

// ---- text helpers (1-based positions, as the system's texts are described) ----
std::string upper_case(std::string_view s);
std::string blanks(int n);

} // namespace vantrel
