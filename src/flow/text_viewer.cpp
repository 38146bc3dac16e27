// Shows INSTRUCT or ADVERT page by page: "---" ends a page, "END" ends the text.
#include "flow/text_viewer.h"
#include "base/run_state.h"
#include "base/screens.h"
#include "platform/console.h"
#include "platform/jumps.h"

namespace vantrel {

namespace {

constexpr int kPageLines = 19;

// The page prompt; ESC there leaves for the escape menu.
void wait_for_next_page() {
    print_at(20, 22, "<< PRESS THE RETURN KEY TO CONTINUE >>", false);
    wait_return();
    if (run.key_code == kEscape) {
        close_file();
        go_escape_menu();
    }
}

} // namespace

void show_text_file(std::string_view name) {
    open_input(name);
    clear_screen();
    int row = 1;
    for (;;) {
        run.input_line = read_field();
        if (run.input_line == "END") {
            close_file();
            jump_to(Target::main_menu);
        }
        if (run.input_line == "---") {
            wait_for_next_page();
            clear_screen();
            row = 1;
            continue;
        }
        // A page longer than the screen goes on on a new page: no line is lost.
        if (row > kPageLines) {
            wait_for_next_page();
            clear_screen();
            row = 1;
        }
        print_at(row++, 5, run.input_line);
    }
}

} // namespace vantrel
