// The golden records: every case played at seed 1 by its good management and by no management,
// kept in tests/golden/. Each replays with the real program's --replay to the same minutes and
// end, so a change that alters what a classic case shows, draws or records fails here by case.
// tools/regenerate-golden writes them again (tests/golden/README.md).
#include "flow/catalogue.h"
#include "record_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

using namespace vantrel;
using namespace vantrel::testing;

namespace {

const fs::path kGolden = fs::path(VANTREL_SOURCE_DATA) / ".." / "tests" / "golden";
constexpr const char* kPlays[] = {"good", "none"};

std::vector<std::string> expected_records() {
    std::vector<std::string> names;
    for (std::string_view file : all_case_files())
        for (const char* play : kPlays) names.push_back(std::string(file) + "." + play + ".json");
    std::sort(names.begin(), names.end());
    return names;
}

std::string test_name(const ::testing::TestParamInfo<std::string>& info) {
    std::string name = info.param.substr(0, info.param.size() - 5); // without ".json"
    std::replace(name.begin(), name.end(), '.', '_');
    return name;
}

} // namespace

TEST(GoldenRecords, TheFolderHoldsBothPlaysOfEveryCaseAndNothingElse) {
    std::vector<std::string> held;
    for (const std::string& name : files_in(kGolden))
        if (name != "README.md") held.push_back(name);
    EXPECT_EQ(held, expected_records());
}

TEST(GoldenRecords, EachIsACompleteRecordOfItsCaseAtSeedOne) {
    for (const std::string& name : expected_records()) {
        const record::ParsedRecord r = record::record_from_json(read_file(kGolden / name));
        ASSERT_EQ(r.error, record::ReadError::none) << name << ": " << r.detail;
        EXPECT_EQ(r.record.case_file +
                      (name.find(".good.") != std::string::npos ? ".good.json" : ".none.json"),
                  name);
        EXPECT_TRUE(r.record.outcome_index.has_value()) << name << " was left, not ended";
        EXPECT_TRUE(r.record.good_management.has_value()) << name << " has no comparison";
    }
}

// Replay compares what the screens showed; this compares every byte, the comparison run and the
// teaching texts included, so that no change to what the recorder writes goes unseen.
TEST(GoldenRecords, WrittenAgainTheyAreTheSameByteForByte) {
    TempFolder fresh;
    const std::string command = std::string(VANTREL_GOLDEN_TOOL) + " --jobs 4 --data " +
                                VANTREL_SOURCE_DATA + " " + fresh.str();
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    std::vector<std::string> differing;
    for (const std::string& name : expected_records())
        if (read_file(fresh.path / name) != read_file(kGolden / name)) differing.push_back(name);
    ASSERT_TRUE(differing.empty())
        << differing.size() << " records differ, the first " << differing.front()
        << "; if the change is meant, run tools/regenerate-golden and commit with the reason";
}

class GoldenReplay : public ::testing::TestWithParam<std::string> {};

TEST_P(GoldenReplay, ComesOutTheSame) {
    const ProgramRun run = run_program_with("--replay " + (kGolden / GetParam()).string() +
                                            " --data " + VANTREL_SOURCE_DATA);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("came out the same"), std::string::npos) << run.out;
}

INSTANTIATE_TEST_SUITE_P(Case, GoldenReplay, ::testing::ValuesIn(expected_records()), test_name);
