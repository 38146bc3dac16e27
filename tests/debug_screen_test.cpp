// The debug screen: fourteen lines of patient fields, each with its label and template.
#include "base/patient_state.h"
#include "base/run_state.h"
#include "monitor/debug_screen.h"
#include "platform/frontend.h"
#include "platform/frontends/headless/headless_frontend.h"
#include "platform/jumps.h"
#include "platform/page.h"
#include "support/scenario.h"

#include <gtest/gtest.h>

#include <string>

using namespace vantrel;

TEST(DebugScreen, EveryFieldWithItsLabelAndTemplate) {
    reset_shared_state();
    reset_platform();
    HeadlessFrontEnd fe("{RET}");
    set_front_end(&fe);
    run.patient = "EASY.E";
    ps.wt = 1234.5f; // too wide for its template
    ps.xl = 2;
    ps.k = 4.5f;
    ps.narc = 0.25f;
    ps.hyp = 1;
    ps.et = 1;
    ps.iv = 0;
    ps.heat = -1;
    ps.epic = 12.34f;
    ps.dig = 0.0012f;
    ps.tatr = 0.03f;
    ps.ct = 0.5f;
    ps.fv = 1.25f;
    ps.dr = 0.123f;
    ps.fp = 0.02f;
    ps.ry = 1;
    ps.qrs = 2;
    ps.cy = 0;
    ps.dwn = 3;
    ps.res = 0.5f;
    ps.bp = -0.5f; // floor, not rounding
    ps.dea = -1.5f;
    ps.dfv = 10.25f;
    ps.dec = 0.1f;
    ps.S = 0.5f;
    ps.fps = 1.0f;
    ps.ad = 0.01f;
    ps.cns = 0.2f;
    run.minute_passes = 1.0f;
    show_debug();
    const char* expected[] = {
        "patient=EASY.E wt=%1234.5 xl%= 2",
        "bic=24.00 k= 4.50 tk= 4.00 ca= 8.00 narc=0.25",
        "temp= 98.60 sgl=100.0 vol=1.00 mast=0.00",
        "hyp%= 1  et%= 1  iv%= 0  heat%=-1",
        "epic=12.3 lido=  0.0 dig=0.0012 tatr=0.0300",
        "au=1.000 ct=0.500 fv=1.250",
        "cb=0.000 dr=0.123 fp=0.020",
        "pr= 8  rr= 30  stl= 9  ry%= 1  st%= 1  t%= 1  qrs%= 2",
        "cy%= 0  dwn%= 3  res=0.500 bp=-1",
        "dea=-1.500 dfe= 0.000 dfv=10.250",
        "dcb= 0.000 dec= 0.100",
        "S=0.50 fps=1.00 cbs=0.00",
        "fd=0.00 imi=0.00 icb=0.00",
        "ad=0.0100 cns=0.2000",
    };
    for (int row = 1; row <= 14; ++row) EXPECT_EQ(row_text(page(), row), expected[row - 1]) << row;
    for (int row = 15; row <= 17; ++row) EXPECT_EQ(row_text(page(), row), "") << row;
    EXPECT_EQ(row_text(page(), 18), std::string(21, ' ') + "Press the RETURN key to continue: >");
    EXPECT_EQ(run.minute_passes, 0.0f);
    EXPECT_EQ(fe.keys_left(), 0u);
    set_front_end(nullptr);
}

TEST(DebugScreen, FloorOfTheBloodPressureAndEscAtTheContinuePrompt) {
    reset_shared_state();
    reset_platform();
    HeadlessFrontEnd fe("{ESC}");
    set_front_end(&fe);
    ps.bp = 117.9f;
    EXPECT_THROW(
        {
            try {
                show_debug();
            } catch (const Jump& j) {
                EXPECT_EQ(j.target, Target::escape_menu);
                throw;
            }
        },
        Jump);
    EXPECT_EQ(row_text(page(), 9), "cy%=-1  dwn%= 0  res=0.000 bp= 117");
    set_front_end(nullptr);
}

// In a case: DEBUG takes no time, and its lines stay around the order prompt that follows.
TEST(DebugScreen, TakesNoTimeAndStaysVisibleUntilTheNextMinute) {
    using namespace vantrel::testing;
    auto s =
        play(kToFirstMinute + "debug{RET}{SHOW}{RET}{SHOW}{RET}", VANTREL_TEST_FIXTURES "/basic");
    ASSERT_GE(s.screens.size(), 3u);
    EXPECT_EQ(s.row_of(0, 1), "patient=EASY.A wt= 59.5 xl%= 0");
    EXPECT_EQ(s.row_of(0, 9).substr(0, 16), "cy%= 0  dwn%= 0 ");
    EXPECT_EQ(s.row_of(1, 1), "patient=EASY.A wt= 59.5 xl%= 0");
    EXPECT_EQ(s.row_of(1, 9).substr(0, 16), "cy%= 0  dwn%= 0 ");
    EXPECT_EQ(s.row_of(1, 18), std::string(21, ' ') + "ORDERS:  <");
    EXPECT_EQ(s.row(22), "    Vantrel! Disk            Elapsed time: 1 min.");
}
