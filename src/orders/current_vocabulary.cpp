// The words the current room adds to the order language: today's stock and devices. It is looked
// up first in that room, so that a drug the classic room answers "We don't have any" for
// (amiodarone, midazolam, ...) is stocked here, "IM" names the route naloxone may take and
// "cardiovert" is the synchronized shock it means today; every other word keeps its classic
// meaning.
#include "orders/current_vocabulary.h"

#include "base/typed_order.h"
#include "orders/current_codes.h"

namespace vantrel {

const std::vector<VocabularyEntry>& current_vocabulary() {
    using namespace current_code;
    // clang-format off
    static const std::vector<VocabularyEntry> table{
        {"PACE", pacing}, {"PACING", pacing},
        {"CARDIOVERT", cardioversion}, {"CARDIOVERSION", cardioversion},
        {"AMIODARONE", amiodarone}, {"CORDARONE", amiodarone},
        {"MAGNESIUM", magnesium},
        {"MIDAZOLAM", midazolam}, {"VERSED", midazolam},
        {"ETOMIDATE", etomidate}, {"AMIDATE", etomidate},
        {"NOREPINEPHRINE", norepinephrine}, {"NORADRENALINE", norepinephrine},
        {"LEVOPHED", norepinephrine}, {"NOREPI", norepinephrine},
        {"BLOOD", blood}, {"PRBC", blood}, {"PRBCS", blood}, {"PRBC'S", blood},
        {"IO", io}, {"I.O", io}, {"INTRAOSSEOUS", io},
        {"IM", im_or_nasal}, {"I.M", im_or_nasal}, {"INTRAMUSCULAR", im_or_nasal},
        {"INTRANASAL", im_or_nasal}, {"NASAL", im_or_nasal}, {"NOSE", im_or_nasal},
        {"MA", milliamps}, {"MILLIAMP", milliamps}, {"MILLIAMPS", milliamps},
        {"MILLIAMPERE", milliamps}, {"MILLIAMPERES", milliamps},
        {"MCG", mcg}, {"MICROGRAM", mcg}, {"MICROGRAMS", mcg},
        {"SYNC", sync}, {"SYNCHRONIZED", sync}, {"SYNCHRONISED", sync}, {"SYNCHRONOUS", sync},
        {"CHLORIDE", chloride},
        {"GLUCONATE", gluconate},
        {"!", 0},
    };
    // clang-format on
    return table;
}

std::int16_t lookup_current_word(std::string_view word) {
    for (const auto& entry : current_vocabulary()) {
        if (entry.code == 0) break;
        if (entry.word == word) return entry.code;
    }
    return 0;
}

} // namespace vantrel
