// The vocabulary: every word of the order language with its code. The code's range files the
// word into the typed order: 1-10 procedures, 11-49 drugs and infusions, 50-59 routes, sites and
// tests, 60-69 units, 70-89 modifiers, 90 and above commands. Sorted by code; within a code the
// words keep the order in which they are looked up. The scan takes a word's trailing points and
// commas off before the lookup, so "I.V." is found as I.V and the table has no final points.
#include "orders/vocabulary.h"

#include "base/room.h"
#include "orders/current_vocabulary.h"

namespace vantrel {

const std::vector<VocabularyEntry>& vocabulary() {
    // A line or two per code.
    // clang-format off
    static const std::vector<VocabularyEntry> table{
        {"DEFIB", 1}, {"DEFIBRILLATE", 1}, {"CARDIOVERT", 1}, {"CARDIOVERSION", 1}, {"SHOCK", 1},
        {"DEFIBRILLATION", 1},
        {"TRANSFER", 2}, {"ADMIT", 2},
        {"OBSERVE", 3}, {"WATCH", 3}, {"NOTHING", 3}, {"WAIT", 3},
        {"QUIT", 4},
        {"TEMP", 5}, {"TEMPERATURE", 5},
        {"HYPERVENTILATE", 6}, {"HYPERVENTILATION", 6}, {"HYPERVENTILATING", 6},
        {"PACEMAKER", 9}, {"PACER", 9},
        {"IC", 10}, {"I.C", 10}, {"INTRACARDIAC", 10}, {"SUBCLAVIAN", 10}, {"JUGULAR", 10},
        {"CUTDOWN", 10},
        {"BICARB", 11}, {"BICARBONATE", 11},
        {"EPI", 12}, {"EPINEPHRINE", 12}, {"ADRENALINE", 12},
        {"BRETYLIUM", 13}, {"BRETYLOL", 13},
        {"ATROPINE", 14},
        {"NARCAN", 15}, {"NALOXONE", 15},
        {"LANOXIN", 16}, {"DIGOXIN", 16},
        {"MORPHINE", 17},
        {"DIAZOXIDE", 18}, {"HYPERSTAT", 18},
        {"DEXTROSE", 19},
        {"INSULIN", 20},
        {"VERAPAMIL", 21}, {"CALAN", 21}, {"ISOPTIN", 21},
        {"CALCIUM", 22},
        {"INDERAL", 23}, {"PROPRANOLOL", 23},
        {"LIDOCAINE", 31}, {"XYLOCAINE", 31},
        {"DOBUTAMINE", 32}, {"DOBUTREX", 32},
        {"DOPAMINE", 33}, {"INTROPIN", 33},
        {"ISUPREL", 34}, {"ISOPROTERENOL", 34},
        {"GLUCOSE/INSULIN", 35}, {"GLUCOSE-INSULIN", 35}, {"INSULIN/GLUCOSE", 35},
        {"INSULIN-GLUCOSE", 35},
        {"SALINE", 36}, {"N.S", 36}, {"NS", 36}, {"RINGERS", 36}, {"RINGER'S", 36},
        {"WARM", 37}, {"WARMING", 37},
        {"COLD", 38}, {"COOLING", 38}, {"ICE", 38}, {"COOL", 38},
        {"KCL", 39}, {"POTASSIUM", 39},
        {"I.V", 50}, {"IV", 50}, {"VEIN", 50},
        {"ET", 52}, {"E.T", 52}, {"ENDOTRACHEAL", 52}, {"INTUBATE", 52}, {"ENDOTRACHEALLY", 52},
        {"INTUBATION", 52},
        {"NG", 53}, {"N.G", 53}, {"NASOGASTRIC", 53},
        {"INFUSE", 54}, {"INFUSION", 54}, {"DRIP", 54}, {"IVAC", 54}, {"PUMP", 54},
        {"INTRAMUSCULAR", 56}, {"IM", 56}, {"I.M", 56}, {"MOUTH", 56}, {"PO", 56}, {"P.O", 56},
        {"ORALLY", 56}, {"ORAL", 56},
        {"GAS", 57}, {"ABG", 57}, {"GASES", 57}, {"ABGS", 57}, {"ABG'S", 57}, {"PH", 57},
        // The singular is known only as misspelt here, as it always was: ELECTROLYTE is no word.
        {"LYTES", 58}, {"ELCTROLYTE", 58}, {"ELECTROLYTES", 58}, {"CHEMISTRY", 58},
        {"DEXTROSTIX", 59}, {"FINGERSTICK", 59},
        {"MG", 60}, {"MILLIGRAM", 60}, {"MILLIGRAMS", 60},
        {"CC", 61}, {"C.C", 61}, {"CC'S", 61}, {"ML", 61}, {"MILLILITER", 61}, {"MILLILITERS", 61},
        {"AMP", 62}, {"AMPS", 62}, {"AMPULES", 62}, {"AMPULE", 62},
        {"MEQ", 63}, {"MILLIEQUIVALENTS", 63}, {"MILLIEQUIVALENT", 63},
        {"MIN", 64}, {"MINUTE", 64}, {"MINUTES", 64},
        {"UNIT", 65}, {"UNITS", 65},
        {"GRAM", 66}, {"GRAMS", 66}, {"GM", 66}, {"G", 66},
        {"PEDIATRIC", 70}, {"PEDI", 70}, {"SMALL", 70}, {"NEONATAL", 70},
        {"ADULT", 71}, {"REGULAR", 71}, {"LARGE", 71},
        {"DC", 72}, {"D.C", 72}, {"D/C", 72}, {"STOP", 72}, {"HOLD", 72}, {"CANCEL", 72},
        {"NO", 72},
        {"FULL", 73}, {"OPEN", 73},
        {"INCREASE", 74}, {"SPEED", 74}, {"UP", 74}, {"CHANGE", 74}, {"SLOW", 74}, {"DECREASE", 74},
        {"DOWN", 74},
        {"SECOND", 75}, {"ANOTHER", 75},
        {"MAST", 90}, {"M.A.S.T", 90},
        {"OXYGEN", 91},
        {"CPR", 92}, {"C.P.R", 92},
        {"HISTORY", 93}, {"CHART", 93},
        {"HELP", 94}, {"CHEAT", 94}, {"DIAGNOSIS", 94},
        {"LASIX", 95}, {"FUROSEMIDE", 95}, {"DILANTIN", 95}, {"PHENYTOIN", 95}, {"BENADRYL", 95},
        {"DIPHENHYDRAMINE", 95}, {"PRONESTYL", 95}, {"PROCAINAMIDE", 95}, {"DECADRON", 95},
        {"SOLU-MEDROL", 95}, {"SOLU-CORTEF", 95}, {"DEXAMETHASONE", 95}, {"NIPRIDE", 95},
        {"NITROPRUSSIDE", 95}, {"NTG", 95}, {"NITROGLYCERIN", 95}, {"NITRO", 95}, {"VALIUM", 95},
        {"DIAZEPAM", 95}, {"PHENOBARBITAL", 95}, {"PHENOBARB", 95}, {"DEMEROL", 95},
        {"MEPERIDINE", 95}, {"PHENERGAN", 95}, {"PROMETHAZINE", 95}, {"THIAMINE", 95},
        {"DIGIBIND", 95},
        {"THUMP", 96},
        {"PER", 97}, {"KG", 97}, {"KILO", 97}, {"POUND", 97}, {"LB", 97}, {"KILOGRAM", 97},
        {"KGM", 97},
        {"DEBUG", 98},
        // The table's end mark, kept as it always stood: the lookup stops at a code of 0, so "!"
        // is no word either.
        {"!", 0},
    };
    // clang-format on
    return table;
}

// Drugs of current practice that this room does not stock. They are not words of the order
// language: the scan skips them like any unknown word, and the nurse names the shortage only
// when the rest of the line means nothing to her.
const std::vector<std::string_view>& added_not_stocked_names() {
    // clang-format off
    static const std::vector<std::string_view> names{
        "AMIODARONE", "CORDARONE", "ADENOSINE", "ADENOCARD", "MAGNESIUM", "VASOPRESSIN",
        "NOREPINEPHRINE", "NORADRENALINE", "LEVOPHED", "PHENYLEPHRINE", "ETOMIDATE", "KETAMINE",
        "MIDAZOLAM", "VERSED", "PROPOFOL", "FENTANYL", "ROCURONIUM", "SUCCINYLCHOLINE",
        "ONDANSETRON", "ZOFRAN", "TPA", "ALTEPLASE", "ACTIVASE", "TENECTEPLASE", "HEPARIN",
        "ASPIRIN",
    };
    // clang-format on
    return names;
}

bool is_added_not_stocked_name(std::string_view word) {
    for (const auto name : added_not_stocked_names())
        if (name == word) return true;
    return false;
}

std::int16_t lookup_word(std::string_view word) {
    // The current room's own words come first there: it stocks some the classic room lacks.
    if (in_current_room())
        if (const std::int16_t c = lookup_current_word(word); c != 0) return c;
    for (const auto& entry : vocabulary()) {
        if (entry.code == 0) break;
        if (entry.word == word) return entry.code;
    }
    return 0;
}

} // namespace vantrel
