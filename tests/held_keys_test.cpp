// Keys typed ahead: kept in order up to the limit, dropped past it, and ESC never lost.
#include "platform/console.h"
#include "platform/held_keys.h"

#include <gtest/gtest.h>

using namespace vantrel;

TEST(HeldKeys, KeepsTheOrderAndDropsWhatComesPastTheLimit) {
    HeldKeys keys;
    EXPECT_EQ(keys.take(), -1);
    for (std::size_t i = 0; i < kMaxHeldKeys + 1000; ++i) keys.hold('a' + static_cast<int>(i % 26));
    ASSERT_EQ(keys.size(), kMaxHeldKeys);
    for (std::size_t i = 0; i < kMaxHeldKeys; ++i)
        ASSERT_EQ(keys.take(), 'a' + static_cast<int>(i % 26)) << i;
    EXPECT_TRUE(keys.empty());
    EXPECT_EQ(keys.take(), -1);
}

TEST(HeldKeys, EscapeAfterAFloodIsStillTaken) {
    HeldKeys keys;
    for (std::size_t i = 0; i < 3 * kMaxHeldKeys; ++i) keys.hold('x');
    keys.hold(kEscape);
    keys.hold('y'); // after ESC, and past the limit: dropped
    ASSERT_EQ(keys.size(), kMaxHeldKeys);
    int last = -1;
    for (int k = keys.take(); k >= 0; k = keys.take()) last = k;
    EXPECT_EQ(last, kEscape);
    // Below the limit ESC simply queues behind the others.
    keys.hold('a');
    keys.hold(kEscape);
    EXPECT_EQ(keys.take(), 'a');
    EXPECT_EQ(keys.take(), kEscape);
}
