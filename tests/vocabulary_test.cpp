// The vocabulary is the whole of the order language: every word, its code and its place.
#include "orders/vocabulary.h"

#include "support/scenario.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using namespace vantrel;

namespace {

struct Group {
    int code;
    std::vector<std::string> words;
};

// The words grouped by code, in table order.
// clang-format off
const std::vector<Group> kExpected = {
    {1, {"DEFIB", "DEFIBRILLATE", "CARDIOVERT", "CARDIOVERSION", "SHOCK", "DEFIBRILLATION"}},
    {2, {"TRANSFER", "ADMIT"}},
    {3, {"OBSERVE", "WATCH", "NOTHING", "WAIT"}},
    {4, {"QUIT"}},
    {5, {"TEMP", "TEMPERATURE"}},
    {6, {"HYPERVENTILATE", "HYPERVENTILATION", "HYPERVENTILATING"}},
    {9, {"PACEMAKER", "PACER"}},
    {10, {"IC", "I.C", "INTRACARDIAC", "SUBCLAVIAN", "JUGULAR", "CUTDOWN"}},
    {11, {"BICARB", "BICARBONATE"}},
    {12, {"EPI", "EPINEPHRINE", "ADRENALINE"}},
    {13, {"BRETYLIUM", "BRETYLOL"}},
    {14, {"ATROPINE"}},
    {15, {"NARCAN", "NALOXONE"}},
    {16, {"LANOXIN", "DIGOXIN"}},
    {17, {"MORPHINE"}},
    {18, {"DIAZOXIDE", "HYPERSTAT"}},
    {19, {"DEXTROSE"}},
    {20, {"INSULIN"}},
    {21, {"VERAPAMIL", "CALAN", "ISOPTIN"}},
    {22, {"CALCIUM"}},
    {23, {"INDERAL", "PROPRANOLOL"}},
    {31, {"LIDOCAINE", "XYLOCAINE"}},
    {32, {"DOBUTAMINE", "DOBUTREX"}},
    {33, {"DOPAMINE", "INTROPIN"}},
    {34, {"ISUPREL", "ISOPROTERENOL"}},
    {35, {"GLUCOSE/INSULIN", "GLUCOSE-INSULIN", "INSULIN/GLUCOSE", "INSULIN-GLUCOSE"}},
    {36, {"SALINE", "N.S", "NS", "RINGERS", "RINGER'S"}},
    {37, {"WARM", "WARMING"}},
    {38, {"COLD", "COOLING", "ICE", "COOL"}},
    {39, {"KCL", "POTASSIUM"}},
    {50, {"I.V", "IV", "VEIN"}},
    {52, {"ET", "E.T", "ENDOTRACHEAL", "INTUBATE", "ENDOTRACHEALLY", "INTUBATION"}},
    {53, {"NG", "N.G", "NASOGASTRIC"}},
    {54, {"INFUSE", "INFUSION", "DRIP", "IVAC", "PUMP"}},
    {56, {"INTRAMUSCULAR", "IM", "I.M", "MOUTH", "PO", "P.O", "ORALLY", "ORAL"}},
    {57, {"GAS", "ABG", "GASES", "ABGS", "ABG'S", "PH"}},
    {58, {"LYTES", "ELCTROLYTE", "ELECTROLYTES", "CHEMISTRY"}},
    {59, {"DEXTROSTIX", "FINGERSTICK"}},
    {60, {"MG", "MILLIGRAM", "MILLIGRAMS"}},
    {61, {"CC", "C.C", "CC'S", "ML", "MILLILITER", "MILLILITERS"}},
    {62, {"AMP", "AMPS", "AMPULES", "AMPULE"}},
    {63, {"MEQ", "MILLIEQUIVALENTS", "MILLIEQUIVALENT"}},
    {64, {"MIN", "MINUTE", "MINUTES"}},
    {65, {"UNIT", "UNITS"}},
    {66, {"GRAM", "GRAMS", "GM", "G"}},
    {70, {"PEDIATRIC", "PEDI", "SMALL", "NEONATAL"}},
    {71, {"ADULT", "REGULAR", "LARGE"}},
    {72, {"DC", "D.C", "D/C", "STOP", "HOLD", "CANCEL", "NO"}},
    {73, {"FULL", "OPEN"}},
    {74, {"INCREASE", "SPEED", "UP", "CHANGE", "SLOW", "DECREASE", "DOWN"}},
    {75, {"SECOND", "ANOTHER"}},
    {90, {"MAST", "M.A.S.T"}},
    {91, {"OXYGEN"}},
    {92, {"CPR", "C.P.R"}},
    {93, {"HISTORY", "CHART"}},
    {94, {"HELP", "CHEAT", "DIAGNOSIS"}},
    {95,
     {"LASIX", "FUROSEMIDE", "DILANTIN", "PHENYTOIN", "BENADRYL", "DIPHENHYDRAMINE", "PRONESTYL",
      "PROCAINAMIDE", "DECADRON", "SOLU-MEDROL", "SOLU-CORTEF", "DEXAMETHASONE", "NIPRIDE",
      "NITROPRUSSIDE", "NTG", "NITROGLYCERIN", "NITRO", "VALIUM", "DIAZEPAM", "PHENOBARBITAL",
      "PHENOBARB", "DEMEROL", "MEPERIDINE", "PHENERGAN", "PROMETHAZINE", "THIAMINE", "DIGIBIND"}},
    {96, {"THUMP"}},
    {97, {"PER", "KG", "KILO", "POUND", "LB", "KILOGRAM", "KGM"}},
    {98, {"DEBUG"}},
};
// clang-format on

} // namespace

TEST(Vocabulary, EveryWordInTableOrderEndingWithTheEndEntry) {
    std::vector<std::pair<std::string, int>> expected;
    for (const auto& g : kExpected)
        for (const auto& w : g.words) expected.emplace_back(w, g.code);
    const auto& table = vocabulary();
    ASSERT_EQ(table.size(), expected.size() + 1);
    // 204 words plus D/C and the two slashed glucose-insulin words. The not-stocked names of
    // current practice are kept apart (not_stocked_test.cpp).
    EXPECT_EQ(expected.size(), 207u);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(table[i].word, expected[i].first) << i;
        EXPECT_EQ(table[i].code, expected[i].second) << expected[i].first;
    }
    EXPECT_EQ(table.back().word, "!");
    EXPECT_EQ(table.back().code, 0);
}

TEST(Vocabulary, SortedByCodeWithUniqueWellFormedWords) {
    const auto& table = vocabulary();
    std::set<std::string> seen;
    for (std::size_t i = 0; i + 1 < table.size(); ++i) {
        const std::string w(table[i].word);
        EXPECT_TRUE(seen.insert(w).second) << w;
        EXPECT_GE(w.size(), 1u);
        EXPECT_LE(w.size(), 16u) << w;
        EXPECT_EQ(w.find(' '), std::string::npos) << w;
        for (char c : w) {
            const bool ok = (c >= 'A' && c <= 'Z') || c == '.' || c == '\'' || c == '-' || c == '/';
            EXPECT_TRUE(ok) << w;
        }
        if (i > 0) {
            EXPECT_LE(table[i - 1].code, table[i].code) << w;
        }
    }
}

TEST(Vocabulary, LookupIsExactAndZeroForUnknownWords) {
    const struct {
        const char* word;
        int code;
    } cases[] = {
        {"EPI", 12},   {"I.V", 50}, {"RINGER'S", 36}, {"SOLU-MEDROL", 95}, {"D/C", 72}, {"G", 66},
        {"DEBUG", 98}, {"KG", 97},  {"epi", 0},       {"EP", 0},           {"EPIS", 0}, {"I.V.", 0},
        {"", 0},       {"!", 0},    {"O2", 0},        {"GLUCOSE", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(lookup_word(c.word), c.code) << c.word;
}

TEST(Vocabulary, CurrentDrugNamesGetTheNotStockedReply) {
    // As a clinician trained today types them; the reply costs no time.
    for (const char* typed : {"amiodarone 300 mg",     "cordarone 150 mg", "adenosine 6 mg",
                              "adenocard 12 mg",       "magnesium 2 g",    "vasopressin 40 units",
                              "norepinephrine drip",   "noradrenaline",    "levophed 8 mcg",
                              "phenylephrine 100 mcg", "etomidate 20 mg",  "ketamine 100 mg",
                              "midazolam 2 mg",        "versed 2 mg",      "propofol 50 mg",
                              "fentanyl 50 mcg",       "rocuronium 70 mg", "succinylcholine 100 mg",
                              "ondansetron 4 mg",      "zofran 4 mg",      "tpa 100 mg",
                              "alteplase 50 mg",       "activase",         "tenecteplase 50 mg",
                              "heparin 5000 units",    "aspirin 325 mg po"}) {
        const auto s =
            vantrel::testing::play(vantrel::testing::kToFirstMinute + typed + "{RET}{SHOW}{RET}",
                                   VANTREL_TEST_FIXTURES "/basic");
        ASSERT_EQ(s.screens.size(), 2u) << typed;
        const std::string m(21, ' ');
        EXPECT_EQ(s.row_of(0, 15), m + "Head Nurse: Oh, oh. We don't have any.") << typed;
        EXPECT_EQ(s.row_of(0, 16), m + "Med Nurse: Could you order something else?") << typed;
        EXPECT_EQ(s.row(22).substr(29), "Elapsed time: 0 min.") << typed;
    }
}
