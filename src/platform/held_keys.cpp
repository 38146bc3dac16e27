/*
 * Keys join at the back of a deque and leave from the front.
 */
#include "platform/held_keys.h"

#include "platform/console.h"

namespace vantrel {

void HeldKeys::hold(int key) {
    // With 4096 held, ESC overwrites the last and the size stays 4096.
    if (keys_.size() < kMaxHeldKeys)
        keys_.push_back(key);
    else if (key == kEscape)
        keys_.back() = kEscape;
}

int HeldKeys::take() {
    if (keys_.empty()) return -1;
    const int key = keys_.front();
    keys_.pop_front();
    return key;
}

} // namespace vantrel
