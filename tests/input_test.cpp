#include "base/input.h"
#include "base/run_state.h"
#include "platform/console.h"
#include "platform/frontends/headless/headless_frontend.h"
#include "platform/jumps.h"

#include <gtest/gtest.h>

using namespace vantrel;

namespace {

struct Typed {
    HeadlessFrontEnd fe;
    explicit Typed(const char* keys) : fe(keys) {
        reset_shared_state();
        reset_platform();
        set_front_end(&fe);
    }
    ~Typed() { set_front_end(nullptr); }
};

} // namespace

TEST(EnterLine, Table) {
    const struct {
        const char* keys;
        std::string line;
        int typed;
    } cases[] = {
        {"{RET}", " ", 0},
        {"~{RET}", " ", 1}, // ignored key still counts as typing
        {"\x01{RET}", " ", 1},
        {"ab{BS}c{RET}", "ac ", 1},
        {"a{BS}{RET}", " ", 0}, // erasing the only character restarts the entry
        {"ab{DEL}{DEL}{RET}", " ", 0},
        {"Epi 1 mg{RET}", "Epi 1 mg ", 1},
        {"[\\]^_`{{|}{RET}", " ", 1}, // codes 91..96 and 123 and above are ignored
    };
    for (const auto& c : cases) {
        Typed t(c.keys);
        enter_line();
        EXPECT_EQ(run.input_line, c.line) << c.keys;
        EXPECT_EQ(run.line_typed, c.typed) << c.keys;
    }
}

TEST(EnterLine, TheFortyFifthCharacterOverwritesTheLast) {
    Typed t((std::string(44, 'a') + "bc{RET}").c_str());
    enter_line();
    EXPECT_EQ(run.input_line, std::string(43, 'a') + "c");
}

TEST(EnterLine, KeysTypedAheadAreFlushedAndEscLeaves) {
    {
        Typed t("{NOW}x{NOW}y{RET}");
        enter_line(); // x and y sit in the buffer and are flushed away
        EXPECT_EQ(run.input_line, " ");
    }
    Typed t("ab{ESC}");
    try {
        enter_line();
        FAIL();
    } catch (const Jump& j) {
        EXPECT_EQ(j.target, Target::escape_menu);
    }
}

TEST(EnterLine, EchoAndMarkerOnThePromptRow) {
    Typed t("abc{RET}");
    enter_line();
    EXPECT_EQ(row_text(page(), 18), std::string(30, ' ') + "abc<"); // the marker stays
}

TEST(EnterNumber, Table) {
    const struct {
        const char* keys;
        float value;
    } cases[] = {
        {"12.5{RET}", 12.5f},  {"1.5{BS}7{RET}", 1.7f},
        {"..5{RET}", 0.5f},    {"123456789{RET}", 12345678.0f},
        {"{RET}", 0.0f},       {"12.{BS}3{RET}", 123.0f},
        {"45{BS}{RET}", 4.0f}, {"{BS}{BS}3{RET}", 3.0f},
        {"a-1x{RET}", 1.0f},
    };
    for (const auto& c : cases) {
        Typed t(c.keys);
        enter_number();
        EXPECT_FLOAT_EQ(run.entered_number, c.value) << c.keys;
    }
}

TEST(EnterNumber, TakesKeysTypedAhead) {
    Typed t("{NOW}4{NOW}2{RET}");
    enter_number();
    EXPECT_EQ(run.entered_number, 42.0f);
}
