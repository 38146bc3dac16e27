// The field lists of the shared state (the patient, the typed order, the run) reach every use
// made from them: the comparison of two copies, the reset of a new run, and the comparison run's
// copy that the user's run goes on from. Each test walks the lists, so a field added to a list is
// checked without a new line here.
#include "base/patient_state.h"
#include "base/run_state.h"
#include "base/typed_order.h"
#include "drivers/comparison_run.h"
#include "monitor/ekg_trace.h"
#include "platform/console.h"
#include "platform/frontend.h"
#include "platform/frontends/headless/headless_frontend.h"
#include "platform/page.h"
#include "record/recorder.h"
#include "state_fields.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace vantrel::test {
namespace {

using Names = std::vector<std::string>;

// Moves a field away from its value, whatever its kind. A field of a new kind fails to compile
// here until it is given its own way to change.
void bump(std::int16_t& v) {
    v = static_cast<std::int16_t>(v + 1);
}
void bump(int& v) {
    ++v;
}
void bump(float& v) {
    v += 0.5f;
}
void bump(std::string& v) {
    v += "x";
}
void bump(ProblemFlags& v) {
    bump(v[1]);
}

template <class State, class ForEachField> void bump_all(State& s, ForEachField each) {
    each([&](const char*, auto member) { bump(s.*member); });
}

void bump_all_shared_state() {
    bump_all(ps, [](auto visit) { for_each_patient_field(visit); });
    bump_all(order, [](auto visit) { for_each_order_field(visit); });
    bump_all(run, [](auto visit) { for_each_run_field(visit); });
}

// Every field, changed alone in a copy, is the one change the comparison names; no two fields
// share a name.
template <class State, class ForEachField> void each_field_is_seen_alone(ForEachField each) {
    std::set<std::string> names;
    int fields = 0;
    each([&](const char* name, auto member) {
        ++fields;
        EXPECT_TRUE(names.insert(name).second) << name << " is listed twice";
        State changed;
        bump(changed.*member);
        EXPECT_EQ(changed_fields(State{}, changed), Names{name});
    });
    EXPECT_EQ(static_cast<std::size_t>(fields), names.size());
    EXPECT_GT(fields, 0);
}

TEST(StateFields, EveryFieldChangedAloneIsTheOneChangeSeen) {
    each_field_is_seen_alone<PatientState>([](auto visit) { for_each_patient_field(visit); });
    each_field_is_seen_alone<TypedOrder>([](auto visit) { for_each_order_field(visit); });
    each_field_is_seen_alone<RunState>([](auto visit) { for_each_run_field(visit); });
}

// The lists keep the start values: the ones a case and the screens rely on before
// anything sets them.
TEST(StateFields, StartValuesAreKept) {
    const PatientState p;
    EXPECT_EQ(p.wt, 70.0f);
    EXPECT_EQ(p.cy, -1);
    EXPECT_EQ(p.ry, rhythm::sinus);
    EXPECT_EQ(p.temp, 98.6f);
    EXPECT_EQ(p.last_shock_joules, 200.0f);
    EXPECT_EQ(p.lab_age, 61);
    EXPECT_EQ(p.gas_age, 61);
    EXPECT_EQ(p.problem_flags, ProblemFlags{});
    EXPECT_EQ(p.pulseless_since, -1);
    EXPECT_EQ(p.low_after_return, 0);
    const TypedOrder o;
    EXPECT_EQ(o.word_start, 1);
    EXPECT_EQ(o.word_end, 1);
    EXPECT_EQ(o.order_error, 0.0f);
    const RunState r;
    EXPECT_EQ(r.minute_passes, 1.0f);
    EXPECT_EQ(r.vital_line_3, " ");
    EXPECT_EQ(r.last_catalogue_index, -1);
    EXPECT_TRUE(r.patient.empty());
}

TEST(StateFields, TheResetBringsEveryFieldBack) {
    bump_all_shared_state();
    ASSERT_FALSE(changed_fields(PatientState{}, ps).empty());
    reset_shared_state();
    EXPECT_EQ(changed_fields(PatientState{}, ps), Names{});
    EXPECT_EQ(changed_fields(TypedOrder{}, order), Names{});
    EXPECT_EQ(changed_fields(RunState{}, run), Names{});
}

// The comparison run plays its own case in this process between two screens of the user's run;
// afterwards the user's run goes on exactly where it was: every field of the shared state, the
// random source (a draw of the user's run after it is the draw it would have been), the page,
// the front end, the data folder and the trace's pen.
TEST(StateFields, TheComparisonRunPutsTheUsersRunBack) {
    reset_shared_state();
    reset_platform();
    set_data_dir(VANTREL_SOURCE_DATA);
    ASSERT_FALSE(record::managements_folder().empty());
    HeadlessFrontEnd fe("");
    set_front_end(&fe);
    record::CaseRecord user;
    user.case_file = "EASY.H";
    user.room = "classic";
    user.seed = record::seed_text({1, 0});

    // The user's run, somewhere in its outcome screen, with its own random sequence under way.
    bump_all_shared_state();
    set_run_seed(true, 4242);
    randomize(0.0);
    (void)random();
    (void)random();
    locate(3, 5);
    print_text("the user's own screen");
    pen = Pen{123.0f, 45.0f, 7};
    const PatientState patient = ps;
    const TypedOrder typed = order;
    const RunState run_state = run;
    const RandomSourceState source = random_source_state();
    const std::string screen_row = row_text(page(), 3);
    const Page* const page_before = &page();

    const std::optional<record::Comparison> c = record::good_management_of(user);
    ASSERT_TRUE(c);
    EXPECT_FALSE(c->minutes.empty());

    EXPECT_EQ(changed_fields(patient, ps), Names{});
    EXPECT_EQ(changed_fields(typed, order), Names{});
    EXPECT_EQ(changed_fields(run_state, run), Names{});
    const RandomSourceState after = random_source_state();
    EXPECT_EQ(after.state, source.state);
    EXPECT_EQ(after.run_seed, source.run_seed);
    EXPECT_EQ(after.randomize_calls, source.randomize_calls);
    EXPECT_EQ(after.fixed, source.fixed);
    // The user's next draw is the one an undisturbed source gives.
    const float next = random();
    restore_random_source(source);
    EXPECT_EQ(next, random());
    EXPECT_EQ(row_text(page(), 3), screen_row);
    EXPECT_EQ(&page(), page_before);
    EXPECT_EQ(&front_end(), &fe);
    EXPECT_EQ(data_dir(), VANTREL_SOURCE_DATA);
    EXPECT_EQ(pen.x, 123.0f);
    EXPECT_EQ(pen.y, 45.0f);
    EXPECT_EQ(pen.segments, 7);

    set_front_end(nullptr);
    reset_shared_state();
    reset_platform();
}

} // namespace
} // namespace vantrel::test
