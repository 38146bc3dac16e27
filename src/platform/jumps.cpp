/*
 * Both functions leave only by throwing, so nothing after a call runs.
 */
#include "platform/jumps.h"

#include <utility>

namespace vantrel {

void jump_to(Target target) {
    throw Jump{target};
}

void raise_error(std::string what) {
    throw RunError{std::move(what)};
}

} // namespace vantrel
