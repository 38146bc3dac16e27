// The bedside procedures: the IV line with its delayed start, the tubes, hyperventilation and the
// two refused procedures. Each answers in the message area, ends with the continue prompt and
// costs a minute only where the procedure was carried out.
#include "base/screens.h"
#include "handler_test_support.h"
#include "orders/procedures.h"
#include "platform/jumps.h"
#include "support/scenario.h"

#include <gtest/gtest.h>

using namespace vantrel;
using namespace vantrel::handler_test;

namespace {

struct Reply {
    const char* row15;
    const char* row16;
    bool minute;
};

void expect_reply(const Reply& want, const Bedside& b, const std::string& label) {
    EXPECT_EQ(message(15), want.row15) << label;
    EXPECT_EQ(message(16), want.row16) << label;
    EXPECT_EQ(message(18), kContinue) << label;
    EXPECT_EQ(b.took_minute(), want.minute) << label;
}

} // namespace

TEST(IvLine, FirstMatchingCaseAnswers) {
    const struct {
        const char* label;
        i16 iv, cy, access, modifier;
        Reply reply;
        i16 iv_after;
        float rate_after; // cc/kg/h for 70 kg
    } cases[] = {
        {"stop with no IV",
         0,
         5,
         0,
         code::stop,
         {"Head Nurse: The IV isn't even running.", "Perhaps I misunderstood.", false},
         0,
         0.0f},
        {"stop while it is being started",
         2,
         0,
         5,
         code::stop,
         {"Head Nurse: The IV isn't even running.", "Perhaps I misunderstood.", false},
         2,
         0.0f},
        {"stop a running IV", 1, 5, 0, code::stop, {"", "Head Nurse: Removing IV", true}, 0, 0.0f},
        {"second start",
         1,
         5,
         0,
         0,
         {"Head Nurse: The IV is already running.", "Perhaps I misunderstood.", false},
         1,
         1.5f},
        {"being started",
         2,
         1,
         5,
         0,
         {"Head Nurse: I'll let you know", "when the IV's started.", false},
         2,
         0.0f},
        {"hard to start",
         0,
         1,
         5,
         0,
         {"Med Nurse: I'm having some trouble.", "I'll tell you when it's started.", false},
         2,
         0.0f},
        {"starts at its minute",
         0,
         5,
         5,
         0,
         {"", "Head Nurse: Starting IV", true},
         1,
         80.0f / 70.0f},
        {"adult strength is no fluid order",
         1,
         5,
         0,
         code::adult,
         {"Head Nurse: The IV is already running.", "Perhaps I misunderstood.", false},
         1,
         1.5f},
    };
    for (const auto& c : cases) {
        Bedside b;
        ps.iv = c.iv;
        ps.cy = c.cy;
        ps.iv_access_minute = c.access;
        ps.iv_rate = c.iv == 1 ? 1.5f : 0.0f;
        set_order(0, code::iv, c.modifier);
        iv_line();
        expect_reply(c.reply, b, c.label);
        EXPECT_EQ(ps.iv, c.iv_after) << c.label;
        EXPECT_FLOAT_EQ(ps.iv_rate, c.rate_after) << c.label;
    }
}

TEST(IvLine, ADelayedStartIsAskedForThenAwaited) {
    Bedside b("{RET}{RET}");
    ps.iv_access_minute = 3;
    ps.cy = 1;
    set_order(0, code::iv);
    iv_line();
    EXPECT_EQ(message(15), "Med Nurse: I'm having some trouble.");
    EXPECT_EQ(ps.iv, 2);
    ps.cy = 2;
    set_order(0, code::iv);
    run.minute_passes = 1.0f;
    clear_messages(); // as the dispatcher does before every handler
    iv_line();
    EXPECT_EQ(message(15), "Head Nurse: I'll let you know");
    EXPECT_FALSE(b.took_minute());
    EXPECT_EQ(ps.iv, 2); // the announcement at minute 3 finishes the start
}

TEST(IvLine, FluidOrdersOnARunningLineGoToTheFluidHandler) {
    {
        Bedside b;
        ps.iv = 1;
        set_order(0, code::iv, code::second);
        iv_line();
        EXPECT_EQ(message(16), "Head Nurse: Only one IV per customer.");
        EXPECT_FALSE(b.took_minute());
    }
    {
        Bedside b;
        ps.iv = 1;
        set_order(0, code::iv, code::wide_open);
        iv_line();
        EXPECT_EQ(message(16), "Med Nurse: It's running 5600 cc's/hr.");
        EXPECT_FLOAT_EQ(ps.iv_rate, 80.0f);
    }
}

TEST(EtTube, PlacedOnceRemovedOnceAndRefusedOtherwise) {
    const struct {
        const char* label;
        i16 et, modifier;
        Reply reply;
        i16 et_after;
    } cases[] = {
        {"remove", 1, code::stop, {"", "Resp Ther: Removing ET tube!", true}, 0},
        {"remove none",
         0,
         code::stop,
         {"Resp Ther: The ET tube is NOT", "in place, you know.", false},
         0},
        {"place again",
         1,
         0,
         {"Resp Ther: The ET tube is already", "in place, you know.", false},
         1},
        {"place", 0, 0, {"", "Resp Ther: Placing ET tube!", true}, 1},
    };
    for (const auto& c : cases) {
        Bedside b;
        ps.et = c.et;
        set_order(0, code::et, c.modifier);
        et_tube();
        expect_reply(c.reply, b, c.label);
        EXPECT_EQ(ps.et, c.et_after) << c.label;
    }
}

TEST(EtTube, IntubatingTwiceIsRefusedTheSecondTime) {
    Bedside b("{RET}{RET}");
    set_order(0, code::et);
    et_tube();
    EXPECT_TRUE(b.took_minute());
    run.minute_passes = 1.0f;
    clear_messages();
    et_tube();
    EXPECT_EQ(message(15), "Resp Ther: The ET tube is already");
    EXPECT_EQ(message(16), "in place, you know.");
    EXPECT_FALSE(b.took_minute());
}

TEST(NgTube, InCostsAMinuteOutNeverDoesEvenWithNoTube) {
    const struct {
        i16 tube, modifier;
        Reply reply;
        i16 tube_after;
    } cases[] = {
        {0, 0, {"", "Head Nurse: NG tube in place.", true}, 1},
        {1, code::stop, {"", "Head Nurse: NG tube out.", false}, 0},
        {0, code::stop, {"", "Head Nurse: NG tube out.", false}, 0},
    };
    for (const auto& c : cases) {
        Bedside b;
        ps.ng_tube = c.tube;
        set_order(0, code::ng, c.modifier);
        ng_tube_order();
        expect_reply(c.reply, b, std::to_string(c.tube) + " " + std::to_string(c.modifier));
        EXPECT_EQ(ps.ng_tube, c.tube_after);
    }
}

TEST(Hyperventilation, StartsAndStopsWithoutTime) {
    {
        Bedside b;
        set_order(code::hyperventilate);
        run.vital_line_3 = "Resp Ther: bagging";
        hyperventilate();
        expect_reply({"Resp Ther: OK!  I'm", "hyperventilating the patient.", false}, b, "start");
        EXPECT_EQ(ps.hyp, 1);
        EXPECT_EQ(run.vital_line_3, "Resp Ther: bagging");
    }
    {
        Bedside b;
        ps.hyp = 1;
        run.vital_line_3 = "Resp Ther: bagging";
        set_order(code::hyperventilate, 0, code::stop);
        hyperventilate();
        expect_reply({"Resp Ther: OK!  I've stopped", "hyperventilating the patient.", false}, b,
                     "stop");
        EXPECT_EQ(ps.hyp, 0);
        EXPECT_EQ(run.vital_line_3, " ");
    }
}

TEST(Pacemaker, IsAlwaysRefused) {
    Bedside b;
    const PatientState before = ps;
    set_order(code::pacemaker);
    pacemaker();
    expect_reply({"Head Nurse: All available pacers", "are in use in ICU.", false}, b, "pacer");
    EXPECT_EQ(ps.iv, before.iv);
}

TEST(CentralAccess, ReplyDependsOnTheIvAndNothingIsGiven) {
    const struct {
        i16 iv, cy, access;
        Reply reply;
    } cases[] = {
        {1, 0, 20, {"", "Head Nurse: We have a good IV!", false}},
        {2, 1, 5, {"", "Head Nurse: The IV's almost started.", false}},
        {0, 1, 5, {"", "Head Nurse: Order a regular IV first.", false}},
        {2, 1, 6, {"Head Nurse: Good idea.  Not allowed", "for educational purposes.", false}},
        {0, 0, 10, {"Head Nurse: Good idea.  Not allowed", "for educational purposes.", false}},
    };
    for (const auto& c : cases) {
        Bedside b;
        ps.iv = c.iv;
        ps.cy = c.cy;
        ps.iv_access_minute = c.access;
        set_order(code::intracardiac);
        central_access();
        expect_reply(c.reply, b, std::to_string(c.iv) + "/" + std::to_string(c.access));
    }
}

TEST(CentralAccess, IntracardiacEpinephrineGivesNoDrug) {
    Bedside b;
    ps.iv = 1;
    set_order(code::intracardiac, code::iv, 0, 1.0f, code::mg);
    order.order_drug = code::epinephrine;
    const float epic = ps.epic;
    central_access();
    EXPECT_EQ(message(16), "Head Nurse: We have a good IV!");
    EXPECT_EQ(ps.epic, epic);
    EXPECT_FALSE(b.took_minute());
}

TEST(Procedures, EscAtTheContinuePromptGoesToTheEscapeMenu) {
    Bedside b("{ESC}");
    set_order(0, code::et);
    try {
        et_tube();
        FAIL() << "returned";
    } catch (const Jump& j) {
        EXPECT_EQ(j.target, Target::escape_menu);
    }
    EXPECT_EQ(ps.et, 1); // the tube went in before the prompt
}

// ---- typed at the order prompt of a whole headless run ----

namespace {

// A fixture patient whose IV can be started from minute 2.
const std::string kDelayedIv = VANTREL_TEST_FIXTURES "/delayed_iv";
using vantrel::testing::kToFirstMinute;

} // namespace

TEST(IvLineScenario, TroubleThenWaitThenTheNurseAnnouncesTheLine) {
    const auto s = vantrel::testing::play(
        kToFirstMinute + "iv{RET}{SHOW}{RET}iv{RET}{SHOW}{RET}intracardiac epi 1 mg{RET}{SHOW}{RET}"
                         "{RET}{SHOW}{RET}{SHOW}",
        kDelayedIv);
    ASSERT_EQ(s.screens.size(), 6u);
    const std::string m = std::string(21, ' ');
    EXPECT_EQ(s.row_of(0, 15), m + "Med Nurse: I'm having some trouble.");
    EXPECT_EQ(s.row_of(1, 15), m + "Head Nurse: I'll let you know");
    EXPECT_EQ(s.row_of(1, 22).substr(29), "Elapsed time: 0 min."); // neither cost a minute
    EXPECT_EQ(s.row_of(2, 16), m + "Head Nurse: The IV's almost started.");
    EXPECT_EQ(s.row_of(3, 22).substr(29), "Elapsed time: 1 min.");
    EXPECT_EQ(s.row_of(3, 18).substr(21, 8), "ORDERS: "); // no announcement in minute 1
    EXPECT_EQ(s.row_of(4, 15), m + "Head Nurse: IV is started!");
    EXPECT_EQ(s.row_of(4, 22).substr(29), "Elapsed time: 2 min.");
}

TEST(ProceduresScenario, TypedProceduresReachTheirRepliesAndCostTheirTime) {
    const struct {
        const char* typed;
        const char* row15;
        const char* row16;
        int minutes; // elapsed at the next prompt
    } cases[] = {
        {"stop iv", "Head Nurse: The IV isn't even running.", "Perhaps I misunderstood.", 0},
        {"stop ng", "", "Head Nurse: NG tube out.", 0},
        {"ng tube", "", "Head Nurse: NG tube in place.", 1},
        {"intubate", "", "Resp Ther: Placing ET tube!", 1},
        {"stop et", "Resp Ther: The ET tube is NOT", "in place, you know.", 0},
        {"pacer", "Head Nurse: All available pacers", "are in use in ICU.", 0},
        {"hyperventilate", "Resp Ther: OK!  I'm", "hyperventilating the patient.", 0},
        {"subclavian", "", "Head Nurse: Order a regular IV first.", 0},
        {"temp", "", "Head Nurse: Rectal temp is  98.6", 0},
        {"dextrostix", "", "Head Nurse: Glucose is about  100", 1},
    };
    for (const auto& c : cases) {
        const auto s =
            vantrel::testing::play(kToFirstMinute + c.typed + "{RET}{SHOW}{RET}", kDelayedIv);
        ASSERT_EQ(s.screens.size(), 2u) << c.typed;
        const std::string m(21, ' ');
        EXPECT_EQ(s.row_of(0, 15), *c.row15 ? m + c.row15 : "") << c.typed;
        EXPECT_EQ(s.row_of(0, 16), m + c.row16) << c.typed;
        EXPECT_EQ(s.row(22).substr(29), "Elapsed time: " + std::to_string(c.minutes) + " min.")
            << c.typed;
    }
}

TEST(ProceduresScenario, IntubatingTwice) {
    const auto s = vantrel::testing::play(
        kToFirstMinute + "intubate{RET}{RET}intubate{RET}{SHOW}{RET}{SHOW}", kDelayedIv);
    ASSERT_EQ(s.screens.size(), 3u);
    const std::string m(21, ' ');
    EXPECT_EQ(s.row_of(0, 15), m + "Resp Ther: The ET tube is already");
    EXPECT_EQ(s.row_of(0, 16), m + "in place, you know.");
    EXPECT_EQ(s.row_of(1, 22).substr(29), "Elapsed time: 1 min.");
}
