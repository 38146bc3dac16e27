#pragma once
// Keys typed ahead and not yet taken, in the order they came. A paste cannot grow it without
// bound: past the limit further keys are dropped, but ESC never is, since it is how the user
// gets out of whatever the keys ahead of it were doing: it takes the place of the newest key.
#include <cstddef>
#include <deque>

namespace vantrel {

constexpr std::size_t kMaxHeldKeys = 4096;

class HeldKeys {
  public:
    void hold(int key);
    bool empty() const { return keys_.empty(); }
    std::size_t size() const { return keys_.size(); }
    int take(); // the oldest key; -1 when there is none
    void clear() { keys_.clear(); }

  private:
    std::deque<int> keys_;
};

} // namespace vantrel
