// The command line's one table: every switch read in one pass, a value-taking switch never taking
// another switch as its value, the record switches among the others.
#include "drivers/options.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace vantrel;

struct Parsed {
    std::optional<int> status;
    std::string err;
    Options o;
};

Parsed parse(std::vector<const char*> words) {
    words.insert(words.begin(), "vantrel");
    Parsed p;
    std::ostringstream err;
    p.status = parse_options(static_cast<int>(words.size()), words.data(), p.o, err);
    p.err = err.str();
    return p;
}

std::string first_line(const std::string& text) {
    return text.substr(0, text.find('\n'));
}

bool usage_follows(const std::string& err) {
    return err.find("\nusage: vantrel") != std::string::npos;
}

// A switch that takes a value is refused when the next word is another switch, whichever comes
// first on the line: the record switches are read with the rest, not taken out beforehand.
TEST(Options, ASwitchIsNeverTakenAsAnotherSwitchsValue) {
    struct Case {
        std::vector<const char*> words;
        std::string first_err;
    };
    const Case cases[] = {
        {{"--headless", "--keys", "--no-record"}, "vantrel: option '--keys' needs a value"},
        {{"--headless", "--keys", "--no-record", "--data", "d"},
         "vantrel: option '--keys' needs a value"},
        {{"--headless", "--screenshot", "--record", "x.png"},
         "vantrel: option '--screenshot' needs a value"},
        {{"--headless", "--seed", "--replay", "r.json"}, "vantrel: option '--seed' needs a value"},
        {{"--record", "--headless"}, "vantrel: --record needs a value"},
        {{"--replay", "--data", "d"}, "vantrel: --replay needs a value"},
    };
    for (const Case& c : cases) {
        const Parsed p = parse(c.words);
        ASSERT_TRUE(p.status) << c.first_err;
        EXPECT_EQ(*p.status, kStatusUsage) << c.first_err;
        EXPECT_EQ(first_line(p.err), c.first_err);
        EXPECT_TRUE(usage_follows(p.err)) << c.first_err;
        EXPECT_FALSE(p.o.records.folder) << c.first_err << ": no record folder from a bad line";
    }
}

TEST(Options, TheRecordSwitchesSetTheirFields) {
    Parsed p = parse({"--headless", "--record", "recs", "--keys", "{NOW}x", "--seed", "7"});
    ASSERT_FALSE(p.status) << p.err;
    EXPECT_EQ(p.o.records.folder.value_or(""), "recs");
    EXPECT_FALSE(p.o.records.off);
    EXPECT_EQ(p.o.headless.keys, "{NOW}x");
    EXPECT_EQ(p.o.headless.seed.value_or(0), 7u);
    EXPECT_EQ(p.o.mode, Options::Mode::headless);

    p = parse({"--no-record", "--room", "current", "--data", "d"});
    ASSERT_FALSE(p.status) << p.err;
    EXPECT_TRUE(p.o.records.off);
    EXPECT_FALSE(p.o.records.folder);
    EXPECT_EQ(p.o.room, Room::current);
    EXPECT_EQ(p.o.headless.data_dir, "d");

    p = parse({"--replay", "r.json", "--data", "d"});
    ASSERT_FALSE(p.status) << p.err;
    EXPECT_EQ(p.o.records.replay.value_or(""), "r.json");

    // Keys may hold what looks like a short switch or dashes: only the long switches are refused.
    p = parse({"--headless", "--keys", "-h"});
    ASSERT_FALSE(p.status) << p.err;
    EXPECT_EQ(p.o.headless.keys, "-h");
    p = parse({"--headless", "--keys", "--x"});
    ASSERT_FALSE(p.status) << p.err;
    EXPECT_EQ(p.o.headless.keys, "--x");
}

// Each fault keeps its own line; a misused switch is followed by the usage, a value or a
// combination that will not do is not.
TEST(Options, EveryFaultHasItsLine) {
    struct Case {
        std::vector<const char*> words;
        std::string first_err;
        bool usage;
    };
    const Case cases[] = {
        {{"--bogus"}, "vantrel: unknown option '--bogus'", true},
        {{"--headless", "--record"}, "vantrel: --record needs a value", true},
        {{"--replay", ""}, "vantrel: --replay needs a value", true},
        {{"--headless", "--record", "a", "--no-record"},
         "vantrel: --record and --no-record contradict each other",
         true},
        {{"--headless", "--data"}, "vantrel: option '--data' needs a value", true},
        {{"--headless", "--seed", "-1"}, "vantrel: --seed wants a whole number", false},
        {{"--headless", "--screenshot", ""}, "vantrel: --screenshot needs a file name", false},
        {{"--terminal", "--keys", "x"}, "vantrel: --keys and --screenshot need --headless", false},
        {{"--headless", "--keys", "{BAD}"}, "vantrel: bad key script", false},
        {{"--html"}, "vantrel: --html needs --debrief", false},
        {{"--speed", "2"}, "vantrel: --speed needs --watch", false},
        {{"--watch", "w.json", "--speed", "51"}, "vantrel: --speed wants a number", false},
        {{"--debrief", "d.json", "--watch", "w.json"},
         "vantrel: --debrief and --watch cannot",
         false},
        {{"--watch", "w.json", "--seed", "1"}, "vantrel: --watch plays the record's own", false},
        {{"--rewind", "r.json"}, "vantrel: --rewind and --minute go together", false},
        {{"--minute", "x"}, "vantrel: --minute wants a minute from 0 on, not 'x'", false},
        {{"--room", "modern"}, "vantrel: --room is classic or current, not 'modern'", false},
        {{"--replay", "r.json", "--debrief", "d.json"},
         "vantrel: --replay does not go with --debrief or --watch",
         false},
        {{"--record", "recs", "--watch", "w.json"},
         "vantrel: --debrief and --watch keep no records",
         false},
    };
    for (const Case& c : cases) {
        const Parsed p = parse(c.words);
        ASSERT_TRUE(p.status) << c.first_err;
        EXPECT_EQ(*p.status, kStatusUsage) << c.first_err;
        EXPECT_EQ(first_line(p.err).substr(0, c.first_err.size()), c.first_err);
        EXPECT_EQ(usage_follows(p.err), c.usage) << c.first_err;
    }
}

// Every switch the usage names is one of the table's.
TEST(Options, EverySwitchOfTheUsageIsInTheTable) {
    const std::string usage = kUsage;
    int seen = 0;
    for (std::size_t at = usage.find("--"); at != std::string::npos; at = usage.find("--", at)) {
        const std::size_t end = usage.find_first_not_of("abcdefghijklmnopqrstuvwxyz-", at + 2);
        const std::string name = usage.substr(at, end - at);
        at = end;
        const Parsed p = parse({name.c_str()});
        EXPECT_EQ(p.err.find("unknown option"), std::string::npos) << name << ": " << p.err;
        ++seen;
    }
    EXPECT_GT(seen, 20);
}

// --help and --version answer without looking at what follows them; before them, a fault still
// counts.
TEST(Options, HelpStopsTheReading) {
    Parsed p = parse({"--headless", "--help", "--bogus"});
    EXPECT_FALSE(p.status) << p.err;
    EXPECT_EQ(p.o.action, Options::Action::help);
    p = parse({"-h"});
    EXPECT_EQ(p.o.action, Options::Action::help);
    p = parse({"--version", "--record"});
    EXPECT_FALSE(p.status) << p.err;
    EXPECT_EQ(p.o.action, Options::Action::version);
    p = parse({"--bogus", "--help"});
    ASSERT_TRUE(p.status);
    EXPECT_EQ(*p.status, kStatusUsage);
}

} // namespace
