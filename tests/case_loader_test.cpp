#include "base/patient_state.h"
#include "base/run_state.h"
#include "casefile/case_loader.h"
#include "platform/console.h"
#include "platform/frontend.h"
#include "platform/frontends/headless/headless_frontend.h"
#include "platform/jumps.h"

#include <gtest/gtest.h>

#include <memory>

using namespace vantrel;

namespace {

// Loads one fixture case file and answers the continue prompt under its history.
void load(const char* name, const char* keys = "{RET}") {
    reset_shared_state();
    reset_platform();
    set_data_dir(VANTREL_TEST_FIXTURES "/cases");
    static std::unique_ptr<HeadlessFrontEnd> fe;
    fe = std::make_unique<HeadlessFrontEnd>(keys);
    set_front_end(fe.get());
    run.patient = name;
    load_case();
}

} // namespace

TEST(LoadCase, ReadsTheStartingStateInFileOrder) {
    load("NORMAL");
    EXPECT_EQ(ps.xl, 0);
    EXPECT_FLOAT_EQ(ps.wt, 0.85f * 70.0f); // spread 0: exactly 0.85 x weight
    EXPECT_EQ(ps.clock_hour, 14);
    EXPECT_EQ(ps.clock_minute, 4); // stored one less: the first minute advances it
    EXPECT_EQ(ps.bic, 24.0f);
    EXPECT_EQ(ps.tk, 4.0f);
    EXPECT_EQ(ps.ca, 8.0f);
    EXPECT_EQ(ps.sgl, 100.0f);
    EXPECT_EQ(ps.vol, 1.0f);
    EXPECT_EQ(ps.ry, 6);
    EXPECT_EQ(ps.p_wave_shape, 1);
    EXPECT_FLOAT_EQ(ps.temp, 98.6f);
    EXPECT_EQ(ps.iv, 1);
    EXPECT_EQ(ps.hct, 40.0f);
    EXPECT_EQ(ps.bun, 15.0f);
    EXPECT_EQ(ps.cy, -1);
    EXPECT_EQ(ps.lab_age, 61);
    EXPECT_EQ(ps.gas_age, 61);
    EXPECT_EQ(ps.last_shock_joules, 200.0f);
    EXPECT_EQ(run.case_active, 1);
    EXPECT_FALSE(file_is_open());
}

TEST(LoadCase, ShowsTheHistoryAndWaitsForReturn) {
    load("NORMAL");
    EXPECT_EQ(row_text(page(), 4), std::string(21, ' ') + "A fixture patient with normal values.");
    EXPECT_EQ(row_text(page(), 15), std::string(21, ' ') + "History line 12, with a comma");
    EXPECT_EQ(row_text(page(), 18), std::string(21, ' ') + "Press the RETURN key to continue: >");
}

TEST(LoadCase, Conversions) {
    load("BIPHASIC");
    EXPECT_EQ(ps.p_wave_shape, 2);
    load("PCODE2");
    EXPECT_EQ(ps.p_wave_shape, 0); // only 3870 and 3950 select a shape
    load("MINUTE0");
    EXPECT_EQ(ps.clock_minute, -1);
    load("HUGE");
    EXPECT_EQ(ps.ry, 2); // 2.5 rounds half to even
    EXPECT_EQ(ps.iv_access_minute, 32767);
    EXPECT_EQ(ps.dwn, -32768);
}

TEST(LoadCase, WeightSpreadIsDrawnAfterTheFieldsAndDiffersPerLoad) {
    set_run_seed(true, 5);
    load("SPREAD");
    const float first = ps.wt;
    EXPECT_GE(first, 59.5f);
    EXPECT_LT(first, 69.5f);
    load("SPREAD");
    EXPECT_NE(ps.wt, first); // a new randomize per load
}

TEST(LoadCase, AnUnquotedCommaShiftsEveryLaterField) {
    // The comma splits history line 12 in two, so "History line 13" is read as the first number.
    EXPECT_THROW(load("COMMA"), RunError);
}

TEST(LoadCase, FaultyFilesRaiseTheErrorTrap) {
    for (const char* name : {"SHORT", "TEXTNUM", "MISSING"})
        EXPECT_THROW(load(name), RunError) << name;
}

TEST(LoadCase, RestartClearsFlagsAndDrugs) {
    load("NORMAL");
    ps.problem_flags[7] = 1;
    ps.lido = 50;
    ps.epic = 10;
    ps.heart_rate = 120;
    load("NORMAL");
    EXPECT_EQ(ps.problem_flags[7], 0);
    EXPECT_EQ(ps.lido, 0.0f);
    EXPECT_EQ(ps.epic, 0.0f);
    EXPECT_EQ(ps.heart_rate, 0.0f);
}

TEST(LoadCase, TeachingSectionFollowsTheNumbers) {
    load("NORMAL");
    open_teaching_section();
    EXPECT_EQ(read_field(), "Teaching 1");
    close_file();
}
