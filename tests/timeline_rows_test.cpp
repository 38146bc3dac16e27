// The debrief's timeline: a minute with orders or results is a row of its own; a run of quiet
// minutes in one rhythm is one row, with the ranges of the rate and of the systolic over it.
#include "record/debrief.h"

#include <gtest/gtest.h>

namespace vantrel::record {
namespace {

Minute minute(int at, int rhythm, int rate, std::optional<int> systolic, bool shown = false) {
    Minute m;
    m.minute = at;
    m.rhythm = rhythm;
    m.rate = rate;
    m.systolic = systolic;
    if (shown) m.shown = {"IV is started!"};
    return m;
}

TEST(TimelineRows, QuietMinutesOfOneRhythmShareARow) {
    const std::vector<Minute> minutes = {
        minute(0, 1, 0, std::nullopt),  // an order
        minute(1, 6, 80, 100),          // quiet, sinus
        minute(2, 6, 90, 110),          // quiet, sinus
        minute(3, 6, 85, 95),           // quiet, sinus
        minute(4, 6, 85, std::nullopt), // quiet, but no pressure shown
        minute(5, 5, 120, 90),          // quiet, another rhythm
        minute(6, 5, 120, 90, true),    // a result shown
    };
    Order o;
    o.minute = 0;
    const std::vector<TimelineRow> rows = timeline_rows(minutes, {o});
    ASSERT_EQ(rows.size(), 5u);
    const std::size_t firsts[] = {0, 1, 4, 5, 6}, lasts[] = {0, 3, 4, 5, 6};
    for (std::size_t r = 0; r < rows.size(); ++r) {
        EXPECT_EQ(rows[r].first, firsts[r]) << r;
        EXPECT_EQ(rows[r].last, lasts[r]) << r;
    }
    EXPECT_EQ(rows[1].rate_low, 80);
    EXPECT_EQ(rows[1].rate_high, 90);
    EXPECT_EQ(rows[1].sys_low, 95);
    EXPECT_EQ(rows[1].sys_high, 110);
    EXPECT_TRUE(timeline_rows({}, {}).empty());
}

} // namespace
} // namespace vantrel::record
