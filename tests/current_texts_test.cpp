// The current room's texts in data/current/: each case's teaching points and the instructions
// page, read with the system's own field reader, and its managements in
// tools/managements/current/. Beside the format, the doses the teaching names
// are checked against the patient they are written for: a child's first shock is 2 J/kg, no
// shock goes beyond the biphasic 200 J or 10 J/kg, a child's epinephrine is 0.01 mg/kg and
// amiodarone 5 mg/kg (300 mg at most), an adult's epinephrine is 1 mg, and a sedation is enough
// to count as one (0.02 mg/kg of midazolam) without going past 0.15 mg/kg.
#include "casefile/case_loader.h"
#include "drivers/scripted_physician.h"
#include "flow/catalogue.h"
#include "platform/console.h"
#include "platform/frontend.h"
#include "platform/jumps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

using namespace vantrel;

namespace {

const std::string kCurrentData = std::string(VANTREL_SOURCE_DATA) + "/current";

// Teaching texts are printed from column 22 inside the frame.
constexpr std::size_t kWidestTeaching = 56;
// Instruction lines are printed from column 5 of 80; a page holds 19 rows.
constexpr std::size_t kWidestInstruction = 75, kPageRows = 19;

bool printable(const std::string& s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return c >= ' ' && c <= '~'; });
}

// The non-empty lines of a file of the current room, as written.
std::vector<std::string> file_lines(const std::string& name) {
    std::ifstream in(kCurrentData + "/" + name);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        if (line.find_first_not_of(" \t\r") != std::string::npos) lines.push_back(line);
    return lines;
}

std::vector<std::string> read_teaching(std::string_view name) {
    reset_platform();
    set_data_dir(kCurrentData);
    open_input(name);
    std::vector<std::string> t;
    for (int i = 0; i < kTeachingTexts; ++i) t.push_back(read_field());
    // A text split at an unquoted comma would leave an eleventh field.
    EXPECT_THROW(read_field(), RunError) << "more than " << kTeachingTexts << " fields";
    close_file();
    return t;
}

// The weight the model gives the patient on average: 0.85 times the file's weight plus half
// its spread (the loader's rule), and the least it can draw.
struct Weight {
    double mean, least, most;
};

Weight case_weight(std::string_view name) {
    reset_platform();
    set_data_dir(VANTREL_SOURCE_DATA);
    open_input(name);
    for (int i = 0; i < kHistoryTexts; ++i) read_field();
    read_number_field_exact(); // special-problem type
    const double wt = read_number_field_exact(), spread = read_number_field_exact();
    close_file();
    return {0.85 * wt + spread / 2.0, 0.85 * wt, 0.85 * wt + spread};
}

// Every amount that follows `word` in the joined teaching text ("EPI 0.2 MG" gives 0.2).
std::vector<double> amounts_after(const std::string& text, const std::string& word) {
    std::vector<double> out;
    const std::regex re("\\b" + word + " ([0-9]+(\\.[0-9]+)?)\\b");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), re); it != std::sregex_iterator();
         ++it)
        out.push_back(std::stod((*it)[1].str()));
    return out;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string s;
    for (const auto& l : lines) s += l + " ";
    return s;
}

bool is_child(std::string_view name) {
    return name.substr(0, 4) == "PEDI";
}

} // namespace

TEST(CurrentTeaching, EveryCaseHasTenTextsThatFitTheirRows) {
    ASSERT_EQ(all_case_files().size(), 44u);
    for (std::string_view name : all_case_files()) {
        SCOPED_TRACE(std::string(name));
        const auto lines = file_lines(std::string(name));
        ASSERT_EQ(lines.size(), static_cast<std::size_t>(kTeachingTexts)) << "one text a line";
        for (const std::string& line : lines) {
            if (line.find(',') != std::string::npos) {
                EXPECT_TRUE(line.front() == '"' && line.back() == '"') << line;
            }
        }
        std::vector<std::string> texts;
        ASSERT_NO_THROW(texts = read_teaching(name));
        for (const std::string& t : texts) {
            EXPECT_FALSE(t.empty());
            EXPECT_LE(t.size(), kWidestTeaching) << t;
            EXPECT_TRUE(printable(t)) << t;
            EXPECT_EQ(t.find('"'), std::string::npos) << t;
        }
    }
}

TEST(CurrentTeaching, ShocksStayWithinTheDeviceAndTheWeight) {
    for (std::string_view name : all_case_files()) {
        SCOPED_TRACE(std::string(name));
        const std::string text = joined(read_teaching(name));
        const Weight w = case_weight(name);
        std::vector<double> shocks = amounts_after(text, "DEFIB");
        for (double j : amounts_after(text, "SYNC")) shocks.push_back(j);
        for (double j : shocks) {
            EXPECT_LE(j, 200.0) << "beyond the biphasic maximum";
            EXPECT_LE(j / w.least, 10.0) << j << " J is over 10 J/kg";
        }
        const std::vector<double> defib = amounts_after(text, "DEFIB");
        if (is_child(name) && !defib.empty()) {
            const double per_kg = defib.front() / w.mean;
            EXPECT_NEAR(per_kg, 2.0, 0.3)
                << "a child's first shock is 2 J/kg, not " << defib.front() << " J";
        } else if (!is_child(name)) {
            for (double j : defib)
                EXPECT_EQ(j, 200.0) << "an adult is shocked at the device's dose";
        }
    }
}

TEST(CurrentTeaching, DrugDosesSuitThePatient) {
    for (std::string_view name : all_case_files()) {
        SCOPED_TRACE(std::string(name));
        const std::string text = joined(read_teaching(name));
        const Weight w = case_weight(name);
        for (double mg : amounts_after(text, "EPI")) {
            if (is_child(name)) {
                EXPECT_NEAR(mg / w.mean, 0.01, 0.0015) << "a child's epinephrine of " << mg;
                EXPECT_LE(mg, 1.0);
            } else {
                EXPECT_EQ(mg, 1.0) << "an adult's epinephrine is 1 mg";
            }
        }
        for (double mg : amounts_after(text, "AMIODARONE")) {
            EXPECT_LE(mg, 300.0);
            if (is_child(name) && 5.0 * w.mean < 300.0) {
                EXPECT_NEAR(mg / w.mean, 5.0, 0.75) << "a child's amiodarone of " << mg;
            }
            if (!is_child(name)) {
                EXPECT_TRUE(mg == 300.0 || mg == 150.0) << mg;
            }
        }
        for (double mg : amounts_after(text, "MIDAZOLAM")) {
            EXPECT_GE(mg / w.most, 0.02) << "too little midazolam to sedate: " << mg;
            EXPECT_LE(mg / w.least, 0.15) << "midazolam enough to stop the breathing: " << mg;
        }
    }
}

TEST(CurrentInstructions, EveryPageFitsTheScreenAndTheTextEnds) {
    const auto lines = file_lines("INSTRUCT");
    reset_platform();
    set_data_dir(kCurrentData);
    open_input("INSTRUCT");
    std::vector<std::vector<std::string>> pages(1);
    int fields = 0;
    bool ended = false;
    while (!ended) {
        std::string field;
        ASSERT_NO_THROW(field = read_field()) << "the text must end with END";
        ++fields;
        if (field == "END") {
            ended = true;
        } else if (field == "---") {
            pages.emplace_back();
        } else {
            pages.back().push_back(field);
        }
    }
    close_file();
    EXPECT_EQ(static_cast<std::size_t>(fields), lines.size()) << "a line is not one field";
    ASSERT_GE(pages.size(), 2u);
    EXPECT_TRUE(pages.back().empty()) << "the last page must end with --- before END";
    pages.pop_back();
    for (std::size_t p = 0; p < pages.size(); ++p) {
        SCOPED_TRACE("page " + std::to_string(p + 1));
        EXPECT_FALSE(pages[p].empty());
        EXPECT_LE(pages[p].size(), kPageRows);
        for (const std::string& line : pages[p]) {
            EXPECT_LE(line.size(), kWidestInstruction) << line;
            EXPECT_TRUE(printable(line)) << line;
        }
    }
}

TEST(CurrentManagements, EveryCaseHasAGoodManagementAndACommonErrorThatParse) {
    const std::string folder = std::string(VANTREL_SOURCE_DATA) + "/../tools/managements/current/";
    std::vector<std::string> files{"STANDARD"};
    for (std::string_view name : all_case_files()) {
        files.push_back(std::string(name));
        files.push_back("errors/" + std::string(name));
    }
    for (const std::string& f : files) {
        SCOPED_TRACE(f);
        std::vector<scripted::Rule> rules;
        std::string error;
        EXPECT_TRUE(scripted::read_management_file(folder + f, rules, error)) << error;
        EXPECT_FALSE(rules.empty());
    }
}
