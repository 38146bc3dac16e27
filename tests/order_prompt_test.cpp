// The order prompt: an empty line lets a minute pass, a refused order is answered under its
// echo and asked again, an accepted one is echoed and handed back.
#include "base/patient_state.h"
#include "base/run_state.h"
#include "base/typed_order.h"
#include "orders/order_prompt.h"
#include "platform/frontend.h"
#include "platform/frontends/headless/headless_frontend.h"
#include "platform/jumps.h"
#include "platform/page.h"
#include "support/scenario.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace vantrel;

namespace {

const std::string kMargin(21, ' ');
const std::string kAccepted = "l16 o3 c l8 o3 g l2 p2";
const std::string kRefused = "l6 o0 c";
const std::string kOrders = kMargin + "ORDERS:  <"; // an empty field with its marker
const std::string kContinue = kMargin + "Press the RETURN key to continue: >";

struct Prompt {
    HeadlessFrontEnd fe;
    explicit Prompt(const std::string& keys, int iv = 0) : fe(keys) {
        reset_shared_state();
        reset_platform();
        set_front_end(&fe);
        ps.wt = 70.0f;
        ps.iv = static_cast<std::int16_t>(iv);
        run.vital_line_1 = "Pulse: 80";
        run.vital_line_2 = "BP: 120/80";
        run.vital_line_3 = "Resp: 14";
    }
    ~Prompt() { set_front_end(nullptr); }
    Prompt(const Prompt&) = delete;
    Prompt& operator=(const Prompt&) = delete;

    // Runs the prompt until it returns (true) or the keys run out at a wait (false).
    bool run_prompt() {
        try {
            order_prompt();
            return true;
        } catch (const RunExit& e) {
            EXPECT_EQ(e.status, 3);
            return false;
        }
    }
    static std::string row(int r) { return row_text(page(), r); }
    static bool vital_lines_shown() {
        return row(15) == kMargin + "Pulse: 80" && row(16) == kMargin + "BP: 120/80" &&
               row(17) == kMargin + "Resp: 14";
    }
    std::vector<std::string> tunes() const { return fe.tune_log(); }
};

} // namespace

TEST(OrderPrompt, EmptyLineLetsOneMinutePass) {
    for (const char* keys : {"{RET}", "a{BS}{RET}", "ab{BS}{BS}{RET}"}) {
        Prompt p(keys);
        order.order_drug = 12;
        order.order_error = 7.0f;
        order.order_amount = 4.0f;
        ASSERT_TRUE(p.run_prompt()) << keys;
        EXPECT_EQ(run.observe_minutes, 1) << keys;
        EXPECT_TRUE(p.tunes().empty()) << keys;
        EXPECT_EQ(order.order_drug, 0) << keys; // the record was reset for the new order
        EXPECT_EQ(order.order_amount, 4.0f) << keys;
        EXPECT_TRUE(Prompt::vital_lines_shown()) << keys;
        EXPECT_EQ(Prompt::row(18), kOrders) << keys;
    }
}

TEST(OrderPrompt, AcceptedOrderIsEchoedWithTheTwoNotesAndReturns) {
    Prompt p("Lidocaine 100 mg IV please.{RET}", 1);
    ASSERT_TRUE(p.run_prompt());
    EXPECT_EQ(run.observe_minutes, 0);
    EXPECT_EQ(order.order_error, 0.0f);
    EXPECT_EQ(order.order_drug, 31);
    EXPECT_EQ(order.order_amount, 100.0f);
    EXPECT_EQ(order.order_unit, 60);
    EXPECT_EQ(order.order_route, 50);
    EXPECT_EQ(p.tunes(), std::vector<std::string>{kAccepted});
    EXPECT_EQ(Prompt::row(15), kMargin + "processing... LIDOCAINE 100 MG IV");
    for (int r = 16; r <= 18; ++r) EXPECT_EQ(Prompt::row(r), "") << r;
}

TEST(OrderPrompt, RefusedOrderIsAnsweredUnderItsEcho) {
    const struct {
        const char* keys;
        int iv;
        const char* echo;
        const char* first;
        const char* second;
    } cases[] = {
        {"epi 1 mg{RET}", 0, "processing... EPI 1 MG", "Head Nurse: No IV started yet.", ""},
        {"epi 1 mg 2{RET}", 1, "processing... EPI 1 MG 2",
         "Med Nurse: Gosh, I can't compute the dose.",
         "Head Nurse: One numerical dose per order, please."},
        {"insulin{RET}", 1, "processing... INSULIN", "Med Nurse: What dose?",
         "Re-order it, please."},
        // An ignored key still counts as typing: the line is one blank.
        {"~{RET}", 0, "processing...", "Head Nurse: What?", ""},
        {"!!!{RET}", 0, "processing...", "Head Nurse: What?", ""},
        {"stop{RET}", 0, "processing... STOP", "Head Nurse: What?", ""},
    };
    for (const auto& c : cases) {
        Prompt p(c.keys, c.iv);
        EXPECT_FALSE(p.run_prompt()) << c.keys; // waits at the continue prompt
        EXPECT_EQ(p.tunes(), std::vector<std::string>{kRefused}) << c.keys;
        EXPECT_EQ(Prompt::row(15), kMargin + c.echo) << c.keys;
        EXPECT_EQ(Prompt::row(16), kMargin + c.first) << c.keys;
        EXPECT_EQ(Prompt::row(17), *c.second ? kMargin + c.second : "") << c.keys;
        EXPECT_EQ(Prompt::row(18), kContinue) << c.keys;
    }
}

TEST(OrderPrompt, AfterARefusalThePromptAsksAgainWithTheVitalLines) {
    Prompt p("epi 1 mg{RET}{RET}");
    EXPECT_FALSE(p.run_prompt()); // waits for the next order
    EXPECT_TRUE(Prompt::vital_lines_shown());
    EXPECT_EQ(Prompt::row(18), kOrders);
    EXPECT_EQ(order.order_drug, 0);
    EXPECT_EQ(order.order_amount, 1.0f); // the refused order's number stays

    Prompt q("epi 7 mg{RET}{RET}temp{RET}");
    ASSERT_TRUE(q.run_prompt());
    EXPECT_EQ(order.order_procedure, 5);
    EXPECT_EQ(order.order_drug, 0);
    EXPECT_EQ(order.order_amount, 7.0f);
    EXPECT_EQ(q.tunes(), (std::vector<std::string>{kRefused, kAccepted}));
}

TEST(OrderPrompt, EscLeavesForTheEscapeMenu) {
    for (const char* keys : {"{ESC}", "epi{ESC}", "~{RET}{ESC}"}) {
        Prompt p(keys);
        try {
            order_prompt();
            ADD_FAILURE() << keys << " returned";
        } catch (const Jump& j) {
            EXPECT_EQ(j.target, Target::escape_menu) << keys;
        }
    }
}

// The whole program: an order refused, then one that takes no time; the clock stays at the
// minute and the prompt comes back each time.
TEST(OrderPromptScenario, RefusedAndTimelessOrdersKeepTheMinute) {
    using namespace vantrel::testing;
    const std::string basic = VANTREL_TEST_FIXTURES "/basic";
    auto s = play(
        kToFirstMinute + "{RET}epi 1 mg 2{RET}{SHOW}{RET}{SHOW}drip{RET}{SHOW}{RET}{SHOW}", basic);
    ASSERT_GE(s.screens.size(), 5u);
    const std::string minute_1 = "    Vantrel! Disk            Elapsed time: 1 min.";
    EXPECT_EQ(s.row_of(0, 15), kMargin + "processing... EPI 1 MG 2");
    EXPECT_EQ(s.row_of(0, 16), kMargin + "Med Nurse: Gosh, I can't compute the dose.");
    EXPECT_EQ(s.row_of(0, 18), kContinue);
    EXPECT_EQ(s.row_of(1, 18), kOrders);
    EXPECT_EQ(s.row_of(1, 22), minute_1);
    // "drip" alone passes the check and the dispatcher answers it, with no time passing.
    EXPECT_EQ(s.row_of(2, 16), kMargin + "Head Nurse: Huh?");
    EXPECT_EQ(s.row_of(2, 18), kContinue);
    EXPECT_EQ(s.row_of(3, 18), kOrders);
    EXPECT_EQ(s.row_of(3, 22), minute_1);
    // An empty line then lets the minute pass.
    auto t = play(kToFirstMinute + "{RET}epi 1 mg 2{RET}{RET}drip{RET}{RET}{RET}", basic);
    EXPECT_EQ(t.row(22), "    Vantrel! Disk            Elapsed time: 2 min.");
}
