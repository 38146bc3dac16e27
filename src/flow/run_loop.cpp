// The top-level loop: the only place that catches the jumps of ESC, errors and the end of a
// case, and starts their target afresh, so the stack never grows however often the user escapes.
#include "flow/run_loop.h"

#include "base/run_state.h"
#include "flow/error_trap.h"
#include "flow/main_loop.h"
#include "flow/menus.h"
#include "physiology/case_end.h"
#include "platform/exit_status.h"
#include "platform/frontend.h"
#include "platform/jumps.h"
#include "platform/page.h"

namespace vantrel {

namespace {

[[noreturn]] void enter(Target target) {
    switch (target) {
    case Target::title:
        start_up();
    case Target::main_menu:
        main_menu();
    case Target::escape_menu:
        escape_menu();
    case Target::start_case:
        start_case();
    case Target::next_minute:
        next_minute();
    case Target::case_end:
        end_case();
    case Target::end_run:
        break;
    }
    throw RunExit{kStatusOk};
}

} // namespace

int run_program(Target first) {
    Target next = first;
    bool failed = false;
    for (;;) {
        try {
            if (failed) {
                failed = false;
                error_trap();
            }
            enter(next);
        } catch (const Jump& jump) {
            if (jump.target == Target::end_run) {
                front_end().finish(page(), 0);
                return 0;
            }
            next = jump.target;
        } catch (const RunError&) {
            failed = true;
        } catch (const RunExit& exit) {
            front_end().finish(page(), exit.status);
            return exit.status;
        }
    }
}

int run_case(const std::string& case_file) {
    run.patient = case_file;
    run.graphics_ready = 1; // the opening graphic, which sets it, is not shown
    return run_program(Target::start_case);
}

} // namespace vantrel
