// The scan of a typed order: what is echoed and how each word is filed into the typed order.
#include "base/patient_state.h"
#include "base/run_state.h"
#include "base/screens.h"
#include "base/typed_order.h"
#include "orders/order_prompt.h"
#include "orders/vocabulary.h"
#include "platform/console.h"
#include "platform/frontend.h"
#include "platform/frontends/headless/headless_frontend.h"
#include "platform/page.h"

#include <gtest/gtest.h>

#include <string>

using namespace vantrel;

namespace {

// The line as enter_line leaves it: what was typed and one blank.
std::string scan(const std::string& typed) {
    reset_shared_state();
    run.input_line = typed + " ";
    return scan_order_words();
}

struct Filed {
    int procedure, drug, route, unit, modifier, command;
    float actions, units, routes;
};

Filed filed() {
    return {order.order_procedure, order.order_drug,     order.order_route,
            order.order_unit,      order.order_modifier, order.order_command,
            order.action_words,    order.unit_words,     order.route_words};
}

bool operator==(const Filed& a, const Filed& b) {
    return a.procedure == b.procedure && a.drug == b.drug && a.route == b.route &&
           a.unit == b.unit && a.modifier == b.modifier && a.command == b.command &&
           a.actions == b.actions && a.units == b.units && a.routes == b.routes;
}

std::ostream& operator<<(std::ostream& os, const Filed& f) {
    return os << "proc " << f.procedure << " drug " << f.drug << " route " << f.route << " unit "
              << f.unit << " mod " << f.modifier << " cmd " << f.command << " counts " << f.actions
              << "/" << f.units << "/" << f.routes;
}

} // namespace

TEST(OrderScan, EchoAndRecordOfTypedOrders) {
    const struct {
        const char* typed;
        const char* echo;
        Filed record;
        int number_start, number_end;
    } cases[] = {
        // The last word loses its dot and is still not a word.
        {"Epinephrine 1 mg please.", "EPINEPHRINE 1 MG ", {0, 12, 0, 60, 0, 0, 1, 1, 0}, 13, 13},
        {"I.V.", "I.V ", {0, 0, 50, 0, 0, 0, 0, 0, 1}, 0, 0},
        {"i.v", "I.V ", {0, 0, 50, 0, 0, 0, 0, 0, 1}, 0, 0},
        // Digits run into letters: the number counts, the word is not recognised.
        {"100mg", "100", {0, 0, 0, 0, 0, 0, 0, 0, 0}, 1, 3},
        {"2 amps bicarb", "2 AMPS BICARB ", {0, 11, 0, 62, 0, 0, 1, 1, 0}, 1, 1},
        {"bicarb 2 amps", "BICARB 2 AMPS ", {0, 11, 0, 62, 0, 0, 1, 1, 0}, 8, 8},
        // The infusion word is not counted as a route, and a later IV does not replace it.
        {"lidocaine drip iv", "LIDOCAINE DRIP IV ", {0, 31, 54, 0, 0, 0, 1, 0, 1}, 0, 0},
        {"iv drip", "IV DRIP ", {0, 0, 54, 0, 0, 0, 0, 0, 1}, 0, 0},
        // A second endotracheal word is echoed but neither filed again nor counted.
        {"endotracheal intubation", "ENDOTRACHEAL INTUBATION ", {0, 0, 52, 0, 0, 0, 0, 0, 1}, 0, 0},
        {"iv iv", "IV IV ", {0, 0, 50, 0, 0, 0, 0, 0, 2}, 0, 0},
        {"iv et", "IV ET ", {0, 0, 52, 0, 0, 0, 0, 0, 2}, 0, 0},
        // "/" separates words; the per-weight command is not an action.
        {"mg/kg", "MG KG ", {0, 0, 0, 60, 0, 97, 0, 1, 0}, 0, 0},
        {"epi 0.01 mg/kg", "EPI 0.01 MG KG ", {0, 12, 0, 60, 0, 97, 1, 1, 0}, 5, 8},
        // A word that ends in a digit is never looked up; its digit is the number.
        {"o2", "2 ", {0, 0, 0, 0, 0, 0, 0, 0, 0}, 2, 2},
        {"oxygen", "OXYGEN ", {0, 0, 0, 0, 0, 91, 1, 0, 0}, 0, 0},
        // Two numbers: the stretch runs from the first digit to the last.
        {"epi 1 mg 2", "EPI 1 MG 2 ", {0, 12, 0, 60, 0, 0, 1, 1, 0}, 5, 10},
        {"stop epi", "STOP EPI ", {0, 12, 0, 0, 72, 0, 1, 0, 0}, 0, 0},
        {"intracardiac epi 1 mg", "INTRACARDIAC EPI 1 MG ", {10, 12, 0, 60, 0, 0, 2, 1, 0}, 18, 18},
        {"lidocaine 100 mg po", "LIDOCAINE 100 MG PO ", {0, 31, 56, 60, 0, 0, 1, 1, 1}, 11, 13},
        {"temp", "TEMP ", {5, 0, 0, 0, 0, 0, 1, 0, 0}, 0, 0},
        {"stop", "STOP ", {0, 0, 0, 0, 72, 0, 0, 0, 0}, 0, 0},
        {"drip", "DRIP ", {0, 0, 54, 0, 0, 0, 0, 0, 0}, 0, 0},
        // Punctuation alone, and a blank line (a lone "~" is dropped by the line entry).
        {".,?!/", "", {0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, 0},
        {"?", "", {0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, 0},
        {"", "", {0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, 0},
        // Leading punctuation stays and hides the word; trailing punctuation goes.
        {",epi atropine!?", "ATROPINE ", {0, 14, 0, 0, 0, 0, 1, 0, 0}, 0, 0},
        // A dot before the first digit belongs to the number and is echoed.
        {"atropine .5 mg", "ATROPINE .5 MG ", {0, 14, 0, 60, 0, 0, 1, 1, 0}, 10, 11},
        {"epi 1.5.2 mg", "EPI 1.5.2 MG ", {0, 12, 0, 60, 0, 0, 1, 1, 0}, 5, 9},
        // A later word of a category replaces the earlier one; every one is counted.
        {"epi atropine 1 mg cc", "EPI ATROPINE 1 MG CC ", {0, 14, 0, 61, 0, 0, 2, 2, 0}, 14, 14},
        {"pediatric bicarb 1 amp",
         "PEDIATRIC BICARB 1 AMP ",
         {0, 11, 0, 62, 70, 0, 1, 1, 0},
         18,
         18},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(scan(c.typed), c.echo) << c.typed;
        EXPECT_EQ(filed(), c.record) << c.typed;
        EXPECT_EQ(order.number_start, c.number_start) << c.typed;
        EXPECT_EQ(order.number_end, c.number_end) << c.typed;
    }
}

TEST(OrderScan, WordsWithASlashMatchWholeBeforeTheLineIsSplit) {
    const struct {
        const char* typed;
        const char* echo;
        int drug, route, modifier;
    } cases[] = {
        {"d/c iv", "D/C IV ", 0, 50, 72},
        {"D/C. iv", "D/C IV ", 0, 50, 72},
        {"insulin/glucose drip", "INSULIN/GLUCOSE DRIP ", 35, 54, 0},
        {"Glucose/Insulin", "GLUCOSE/INSULIN ", 35, 0, 0},
        // Tokens that are not words themselves still split at "/".
        {"insulin/glucosee", "INSULIN ", 20, 0, 0},
        {"iv/d/c", "IV ", 0, 50, 0},
        {"stop/iv", "STOP IV ", 0, 50, 72},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(scan(c.typed), c.echo) << c.typed;
        EXPECT_EQ(order.order_drug, c.drug) << c.typed;
        EXPECT_EQ(order.order_route, c.route) << c.typed;
        EXPECT_EQ(order.order_modifier, c.modifier) << c.typed;
    }
}

TEST(OrderScan, UpperCasesTheLineAndKeepsEverythingElse) {
    scan("Lidocaine 100 mg, iv~");
    EXPECT_EQ(run.input_line, "LIDOCAINE 100 MG, IV~ ");
}

TEST(OrderScan, OrderWithoutNumberLeavesPositionsAtZero) {
    const char* lines[] = {"iv", "epi mg", "..."};
    for (const char* l : lines) {
        scan(l);
        EXPECT_EQ(order.number_start, 0) << l;
        EXPECT_EQ(order.number_end, 0) << l;
    }
}

TEST(OrderScan, AFullLineWithoutTrailingBlankIsScannedToItsEnd) {
    reset_shared_state();
    run.input_line = "give 2 amps of bicarb now, and then some epi";
    ASSERT_EQ(run.input_line.size(), 44u);
    EXPECT_EQ(scan_order_words(), "2 AMPS BICARB EPI ");
    EXPECT_EQ(order.order_drug, 12);
    EXPECT_EQ(order.action_words, 2.0f);
    run.input_line = std::string(43, ' ') + "7";
    order = TypedOrder{};
    EXPECT_EQ(scan_order_words(), "7");
    EXPECT_EQ(order.number_start, 44);
}

// The echo starts at column 36 and stops at column 70: the panel box at column 77 and the rows
// below stay untouched however much was understood.
TEST(OrderScan, LongEchoIsCutAtTheEndOfTheMessageArea) {
    reset_shared_state();
    reset_platform();
    HeadlessFrontEnd fe("");
    set_front_end(&fe);
    draw_monitor_frame();
    ASSERT_TRUE(pixel_at(page(), 609, 115));
    run.input_line = "iv iv iv iv iv iv iv iv iv iv iv iv iv iv iv";
    ASSERT_EQ(run.input_line.size(), 44u);
    print_at(message_row_1, text_column, "processing... ", false);
    scan_order_line();
    const std::string row = row_text(page(), message_row_1);
    EXPECT_EQ(row.size(), 70u);
    EXPECT_EQ(row.substr(21), "processing... IV IV IV IV IV IV IV IV IV IV IV IV");
    EXPECT_EQ(order.route_words, 15.0f);
    EXPECT_TRUE(pixel_at(page(), 609, 115));
    EXPECT_TRUE(pixel_at(page(), 30, 115));
    EXPECT_EQ(row_text(page(), message_row_2), "");
    set_front_end(nullptr);
}

TEST(OrderScan, ClassifyWordPrintsItsEcho) {
    reset_shared_state();
    reset_platform();
    HeadlessFrontEnd fe("");
    set_front_end(&fe);
    run.input_line = "XX EPI. ";
    order.word_start = 4;
    order.word_end = 7;
    locate(1, 1);
    classify_word(7);
    EXPECT_EQ(row_text(page(), 1), "EPI");
    EXPECT_EQ(order.order_drug, 12);
    EXPECT_EQ(order.word_end, 6);
    EXPECT_EQ(order.word_start, 9);
    set_front_end(nullptr);
}
