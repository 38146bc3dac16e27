// The shipped case library: every catalogue file is in the case format, its texts fit their rows,
// its patient suits its series, and its first minutes present the problems the catalogue lists.
#include "drivers/scripted_physician.h"

#include "casefile/case_loader.h"
#include "flow/catalogue.h"
#include "platform/console.h"
#include "platform/frontend.h"
#include "platform/jumps.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

using namespace vantrel;

namespace {

// Texts are printed from column 22 and must stay inside the frame.
constexpr std::size_t kWidestText = 55;

struct CaseFile {
    std::vector<std::string> history, teaching;
    std::vector<double> numbers;
};

// Reads a shipped file with the system's own field reader, exactly as the loader and the
// teaching reader do; a missing field raises RunError.
CaseFile read_case(std::string_view name) {
    reset_platform();
    set_data_dir(VANTREL_SOURCE_DATA);
    CaseFile c;
    open_input(name);
    for (int i = 0; i < kHistoryTexts; ++i) c.history.push_back(read_field());
    for (int i = 0; i < kCaseNumbers; ++i) c.numbers.push_back(read_number_field_exact());
    for (int i = 0; i < kTeachingTexts; ++i) c.teaching.push_back(read_field());
    return c;
}

// The catalogue letters of a file.
std::string letters_of(std::string_view file) {
    std::string out;
    for (const CatalogueEntry& e : catalogue())
        for (std::string_view f : e.files)
            if (f == file) out += e.letter;
    return out;
}

} // namespace

TEST(CaseLibrary, EveryCatalogueFileHasExactlyTheFieldsOfTheFormat) {
    ASSERT_EQ(all_case_files().size(), 44u);
    for (std::string_view name : all_case_files()) {
        SCOPED_TRACE(std::string(name));
        CaseFile c;
        ASSERT_NO_THROW(c = read_case(name));
        // Nothing may follow the tenth teaching text: an extra field would mean a text split at
        // an unquoted comma and every later field shifted by one.
        EXPECT_THROW(read_field(), RunError);
        close_file();
        for (const std::string& t : c.history) EXPECT_FALSE(t.empty());
        for (const std::string& t : c.teaching) EXPECT_FALSE(t.empty());
    }
}

TEST(CaseLibrary, EveryTextFitsItsRowFromColumn22) {
    for (std::string_view name : all_case_files()) {
        SCOPED_TRACE(std::string(name));
        const CaseFile c = read_case(name);
        close_file();
        for (const auto* texts : {&c.history, &c.teaching})
            for (const std::string& t : *texts) {
                EXPECT_LE(t.size(), kWidestText) << t;
                EXPECT_EQ(t.find('"'), std::string::npos) << t;
            }
    }
}

TEST(CaseLibrary, EveryHistoryStatesTheAgeAndTheWeight) {
    // Doses go by the weight and the age the trainee reads, as the scripted physician reads them.
    for (std::string_view name : all_case_files()) {
        SCOPED_TRACE(std::string(name));
        const CaseFile c = read_case(name);
        close_file();
        std::string history;
        for (const std::string& t : c.history) history += t + " ";
        const auto weight = scripted::stated_weight(history);
        const auto age = scripted::stated_age(history);
        ASSERT_TRUE(weight.has_value());
        ASSERT_TRUE(age.has_value());
        // The stated weight is the one the model starts from.
        EXPECT_NEAR(*weight, c.numbers[1], 0.5 * c.numbers[1]);
        EXPECT_EQ(name.substr(0, 4) == "PEDI", *age < 18.0f) << *age;
    }
}

TEST(CaseLibrary, EveryLineOfAFileIsOneField) {
    // One field per line keeps the files readable and the field count checkable by eye: 13 + 29
    // + 10 lines, and a text holding a comma in double quotes.
    for (std::string_view name : all_case_files()) {
        SCOPED_TRACE(std::string(name));
        std::ifstream in(std::string(VANTREL_SOURCE_DATA) + "/" + std::string(name));
        ASSERT_TRUE(in);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        ASSERT_EQ(lines.size(), 52u);
        for (const std::string& line : lines) {
            if (line.find(',') == std::string::npos) continue;
            EXPECT_TRUE(line.front() == '"' && line.back() == '"') << line;
        }
    }
}

TEST(CaseLibrary, StartingNumbersAreInTheirRanges) {
    // Field numbers (1-based) of the starting state.
    enum {
        xl = 1,
        wt,
        spread,
        hour,
        minute,
        bic,
        tk,
        ca,
        sgl,
        vol,
        ad,
        S,
        fps,
        cbs,
        res,
        ry,
        pcode,
        temp,
        narc,
        dig,
        iv,
        iv_minute,
        et,
        dwn,
        hct,
        icb,
        bun,
        fd,
        imi
    };
    for (std::string_view name : all_case_files()) {
        SCOPED_TRACE(std::string(name));
        const CaseFile c = read_case(name);
        close_file();
        const auto n = [&](int field) { return c.numbers[static_cast<std::size_t>(field - 1)]; };
        EXPECT_GE(n(xl), 0);
        EXPECT_LE(n(xl), 6);
        EXPECT_GT(n(wt), 0);
        EXPECT_GE(n(spread), 0);
        EXPECT_GE(n(hour), 0);
        EXPECT_LE(n(hour), 23);
        EXPECT_GE(n(minute), 0);
        EXPECT_LE(n(minute), 59);
        EXPECT_GE(n(bic), 5);
        EXPECT_GT(n(sgl), 0);
        EXPECT_GT(n(vol), 0);
        EXPECT_GE(n(ry), 1);
        EXPECT_LE(n(ry), 10);
        EXPECT_NE(n(ry), 4); // an agonal start would leave nothing to teach
        for (int f : {ad, S, fps, cbs, res, narc, dig, icb, fd, imi}) EXPECT_GE(n(f), 0) << f;
        for (int f : {iv, et}) EXPECT_TRUE(n(f) == 0 || n(f) == 1) << f;
        EXPECT_GE(n(iv_minute), 0);
        EXPECT_LE(n(iv_minute), 45);
        EXPECT_GE(n(dwn), 0);
        EXPECT_LE(n(dwn), 12);
        EXPECT_GT(n(hct), 0);
        EXPECT_GE(n(bun), 0);
        EXPECT_TRUE(n(pcode) == 3870 || n(pcode) == 3950 || n(pcode) == 0);
    }
}

TEST(CaseLibrary, PaediatricFilesAreChildrenOfAllSizes) {
    int under_15 = 0, under_7 = 0;
    for (std::string_view name : all_case_files()) {
        SCOPED_TRACE(std::string(name));
        const CaseFile c = read_case(name);
        close_file();
        // The weight the patient gets: 0.85 x the file weight plus up to the spread.
        const double lightest = 0.85 * c.numbers[1], heaviest = lightest + c.numbers[2];
        if (name.substr(0, 4) == "PEDI") {
            EXPECT_LT(heaviest, 70.0);
            under_15 += heaviest < 15.0;
            under_7 += heaviest < 7.0;
            // The clock test of the rhythm (-7 per beat step below 15 kg) must not flip within
            // one patient's weight range.
            EXPECT_EQ(lightest < 15.0, heaviest < 15.0);
            EXPECT_EQ(lightest < 7.0, heaviest < 7.0);
        } else {
            EXPECT_GE(lightest, 40.0);
        }
    }
    EXPECT_GE(under_15, 3);
    EXPECT_GE(under_7, 2);
}

// ---- the signature of each file: its first minutes without any order ----

namespace {

struct Minute {
    int cy, ry, xl, iv, iv_access_minute;
    float cb, k, temp, narc, sgl, ca, dig, vol, fd;
};

// The model as it stands at each order prompt of minutes 0 to 5, with RETURN for every order.
std::vector<Minute> first_minutes(std::string_view file, unsigned long long seed) {
    std::vector<Minute> seen;
    scripted::ScriptedPhysician doctor(std::string(file), {}, 1, [&] {
        seen.push_back({ps.cy, ps.ry, ps.xl, ps.iv, ps.iv_access_minute, ps.cb, ps.k, ps.temp,
                        ps.narc, ps.sgl, ps.ca, ps.dig, ps.vol, ps.fd});
        return ps.cy < 5;
    });
    scripted::play_program(doctor, VANTREL_SOURCE_DATA, seed);
    return seen;
}

bool rhythm_seen(const std::vector<Minute>& m, std::initializer_list<int> codes) {
    for (const Minute& x : m)
        for (int c : codes)
            if (x.ry == c) return true;
    return false;
}

// Whether one run shows problem `letter`. Rhythms may change before the first trace is drawn,
// so they are looked for over the first six minutes; the chemistry is read in minute 0.
bool presents(char letter, const std::vector<Minute>& m) {
    const Minute& first = m.front();
    switch (letter) {
    case 'A':
        return rhythm_seen(m, {rhythm::v_tach});
    case 'B':
        return rhythm_seen(m, {rhythm::v_fib});
    // A block may hide behind V-tach or V-fib; the conduction itself is then blocked.
    case 'C':
        return rhythm_seen(m, {rhythm::block_2_to_1, rhythm::complete_block}) || first.cb > 0.4f;
    case 'D':
        return rhythm_seen(m, {rhythm::asystole});
    case 'E':
        return first.iv == 0 && first.iv_access_minute >= 10;
    case 'F':
        return first.k > 6.0f;
    case 'G':
        return first.k < 3.0f;
    case 'H':
        return first.temp < 92.0f;
    case 'I':
        return first.temp > 105.0f;
    case 'J':
        return first.narc >= 0.5f;
    case 'K':
        return first.sgl < 40.0f;
    case 'L':
        return first.ca < 6.5f;
    case 'M':
        return first.ca > 13.0f;
    case 'N':
        return first.dig >= 0.015f;
    case 'O':
        return first.vol < 0.8f || first.xl == problem::blood_loss || first.fd >= 0.4f;
    case 'P':
        return first.xl == problem::atrial_fib_drift && rhythm_seen(m, {rhythm::atrial_fib});
    }
    return false;
}

} // namespace

TEST(CaseLibrary, EveryFilePresentsItsCatalogueProblemsInTheFirstMinutes) {
    constexpr int kSeeds = 20;
    for (std::string_view file : all_case_files()) {
        SCOPED_TRACE(std::string(file));
        const std::string letters = letters_of(file);
        ASSERT_FALSE(letters.empty());
        std::map<char, int> shown;
        for (int seed = 1; seed <= kSeeds; ++seed) {
            const std::vector<Minute> m =
                first_minutes(file, static_cast<unsigned long long>(seed));
            ASSERT_GE(m.size(), 6u) << "the case did not reach minute 5";
            EXPECT_EQ(m.front().cy, 0);
            for (char l : letters) shown[l] += presents(l, m);
        }
        for (char l : letters) {
            // Rhythms are chance: most runs must show them. Everything else is in the numbers.
            const bool rhythm = l == 'A' || l == 'B' || l == 'D' || l == 'P';
            EXPECT_GE(shown[l], rhythm ? kSeeds * 6 / 10 : kSeeds) << "problem " << l;
        }
    }
}

TEST(CaseLibrary, EveryFileHasAManagementThatParses) {
    for (std::string_view file : all_case_files()) {
        SCOPED_TRACE(std::string(file));
        std::vector<scripted::Rule> rules;
        std::string error;
        EXPECT_TRUE(scripted::read_management_file(std::string(VANTREL_SOURCE_DATA) +
                                                       "/../tools/managements/" + std::string(file),
                                                   rules, error))
            << error;
        EXPECT_FALSE(rules.empty());
    }
}

TEST(CaseLibrary, TheTeachingManagementSavesThePatientAndNeglectDoesNot) {
    // A small version of tools/calibrate: the full table, with 1000 runs per case and
    // management, is in docs/calibration.md.
    constexpr int kRuns = 20;
    unsigned long long seed = 7;
    for (std::string_view file : all_case_files()) {
        SCOPED_TRACE(std::string(file));
        std::vector<scripted::Rule> rules;
        std::string error;
        ASSERT_TRUE(scripted::read_management_file(std::string(VANTREL_SOURCE_DATA) +
                                                       "/../tools/managements/" + std::string(file),
                                                   rules, error));
        const auto recovered = [&](const std::vector<scripted::Rule>& management) {
            scripted::ScriptedPhysician doctor(std::string(file), management, kRuns);
            EXPECT_EQ(scripted::play_program(doctor, VANTREL_SOURCE_DATA, seed++), 0)
                << doctor.failure();
            EXPECT_EQ(doctor.results().size(), static_cast<std::size_t>(kRuns));
            int n = 0;
            for (const scripted::CaseResult& r : doctor.results())
                n += scripted::good_outcome(r.outcome_index);
            return n;
        };
        // The hardest cases save about two patients in three; a chance dip below 40 % in 20 runs
        // is rare, a real fault in the case or the model is not.
        EXPECT_GE(recovered(rules), kRuns * 4 / 10);
        EXPECT_LE(recovered({}), kRuns / 10);
    }
}

// A user who picks "C. Block" must see a block: with no orders, a 2:1 or complete block is on
// the monitor within the first four minutes in most runs (a block hidden behind a tachycardia
// does not count). DIFF.M's V-tach gives way to its block by itself.
TEST(CaseLibrary, EveryBlockFileShowsItsBlockInTheFirstFourMinutes) {
    constexpr int kSeeds = 20;
    const CatalogueEntry* block = catalogue_entry('C');
    ASSERT_NE(block, nullptr);
    for (std::string_view file : block->files) {
        SCOPED_TRACE(std::string(file));
        int shown = 0;
        for (int seed = 1; seed <= kSeeds; ++seed) {
            bool seen = false;
            scripted::ScriptedPhysician doctor(std::string(file), {}, 1, [&] {
                seen = seen || ps.ry == rhythm::block_2_to_1 || ps.ry == rhythm::complete_block;
                return ps.cy < 4;
            });
            scripted::play_program(doctor, VANTREL_SOURCE_DATA,
                                   static_cast<unsigned long long>(seed));
            shown += seen;
        }
        EXPECT_GE(shown, kSeeds * 6 / 10);
    }
}
