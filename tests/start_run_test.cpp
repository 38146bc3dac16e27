// Every run starts from the same state, whatever was left by the run before it: a file still
// open, a written page, a patient, a used random source, another front end.
#include "base/patient_state.h"
#include "base/run_state.h"
#include "flow/start_run.h"
#include "platform/console.h"
#include "platform/frontend.h"
#include "platform/frontends/headless/headless_frontend.h"
#include "platform/page.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using namespace vantrel;

std::array<float, 4> draws() {
    std::array<float, 4> d{};
    for (float& x : d) x = vantrel::random();
    return d;
}

// What a run abandoned half way leaves behind.
void leave_a_run_behind(FrontEnd& other) {
    set_data_dir(VANTREL_TEST_FIXTURES "/cases");
    open_input("NORMAL");
    ASSERT_TRUE(file_is_open());
    page().row = 7;
    page().text[0] = 'x';
    run.patient = "EASY.A";
    ps.cy = 5;
    set_run_seed(true, 99);
    draws();
    set_front_end(&other);
}

TEST(StartRun, NothingOfTheRunBeforeIsLeft) {
    HeadlessFrontEnd other(""), fe("");
    set_run_seed(true, 7);
    const std::array<float, 4> fresh = draws();

    leave_a_run_behind(other);
    start_run(&fe, VANTREL_SOURCE_DATA, 7);
    EXPECT_FALSE(file_is_open());
    EXPECT_EQ(page().row, 1);
    EXPECT_EQ(page().text[0], 0);
    EXPECT_EQ(run.patient, "");
    EXPECT_EQ(ps.cy, PatientState{}.cy);
    EXPECT_EQ(data_dir(), VANTREL_SOURCE_DATA);
    EXPECT_EQ(&front_end(), &fe);
    EXPECT_EQ(draws(), fresh) << "the same seed, the same draws";

    // No front end is the silent default, not the one before.
    leave_a_run_behind(other);
    start_run(nullptr, VANTREL_SOURCE_DATA, 7);
    EXPECT_NE(&front_end(), &other);
    EXPECT_NE(&front_end(), &fe);
    clear_run();
}

// clear_run() is the state alone: the data folder and the front end stay.
TEST(StartRun, ClearingKeepsTheDataFolderAndTheFrontEnd) {
    HeadlessFrontEnd other("");
    leave_a_run_behind(other);
    clear_run();
    EXPECT_FALSE(file_is_open());
    EXPECT_EQ(run.patient, "");
    EXPECT_EQ(data_dir(), VANTREL_TEST_FIXTURES "/cases");
    EXPECT_EQ(&front_end(), &other);
    set_front_end(nullptr);
}

} // namespace
