#include "physiology/case_end.h"

#include "platform/jumps.h"

namespace vantrel {

// Not built yet.
void observe() { }
void transfer() { }
[[noreturn]] void quit_case() { jump_to(Target::main_menu);}
[[noreturn]] void end_case() { jump_to(Target::main_menu);}
void set_end_of_case_flags() { }
void choose_outcome_index() { }

} // namespace vantrel
