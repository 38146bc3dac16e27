// The escape menu (ESC at any wait), the error trap and the end of the run.
#include "base/run_state.h"
#include "base/screens.h"
#include "flow/error_trap.h"
#include "flow/menus.h"
#include "platform/console.h"
#include "platform/exit_status.h"
#include "platform/jumps.h"

namespace vantrel {

void escape_menu() {
    draw_frame();
    print_at(5, 17, "What would you like...");
    print_at(8, 22, "S  = START this patient over?");
    print_at(10, 22, "C  = CHOOSE another patient from MENU?");
    print_at(12, 22, "R  = RESUME resuscitating this patient?");
    print_at(14, 22, "ESC = ESCAPE to MS-DOS?");
    print_at(17, 17, "Please press the appropriate key:", false);
    for (;;) {
        read_letter();
        if (run.key_code == kEscape) end_run();
        // Without a case to start over or resume, any letter goes back to the main menu.
        if (run.key_code == 'C' || run.case_active == 0) jump_to(Target::main_menu);
        if (run.key_code == 'S') jump_to(Target::start_case);
        if (run.key_code == 'R') jump_to(Target::next_minute);
    }
}

void error_trap() {
    if (run.graphics_ready == 0) {
        clear_screen();
        constexpr const char* lines[] = {"This program requires graphic capability;",
                                         "specifically an EGA, CGA, or compatable",
                                         "card.  Hercules and compatable cards will",
                                         "require installation of an emulator program",
                                         "prior to running the software.  For example,",
                                         "the emulator from Athena Digital `HGCIBM.COM'",
                                         "will enable this software to run under a",
                                         "Hercules-compatable card.  The batch file on",
                                         "this disk named `HERCULES.BAT' is designed to",
                                         "use this emulator automatically (once `HGCIBM.COM'",
                                         "is placed on the disk).  We can supply you with",
                                         "this emulator for a minimal service charge.",
                                         "If you have monochrome TEXT display only, you",
                                         "cannot run this software at all -- sorry.",
                                         "RETURNING TO MS-DOS"};
        for (const char* line : lines) print_text(line, true);
        throw RunExit{kStatusError};
    }
    draw_frame();
    print_at(2, 26, "!!! DISK ACCESS ERROR !!!");
    constexpr const char* lines[] = {
        "  `Vantrel!' requires that",         "the program files remain in the",
        "drive or folder from which the",     "program was originally booted.",
        "  The program cannot find a needed", "file.  Either the program disk has",
        "been removed, or else a critical",   "file has been deleted or damaged.",
        "  Please check your system.  Now",   "press the RETURN key to exit."};
    int row = 5;
    for (const char* line : lines) print_at(row++, 22, line);
    print_at(17, 22, "<<  RETURN to exit to MS-DOS  >>");
    wait_return();
    throw RunExit{kStatusError};
}

void end_run() {
    jump_to(Target::end_run);
}

} // namespace vantrel
