#include "flow/catalogue.h"

namespace vantrel {

const std::vector<CatalogueEntry>& catalogue() {
    static const std::vector<CatalogueEntry> entries = {
        {'A',
         "A. V-tach",
         {"EASY.G", "EASY.J", "EASY.H", "PEDI.B", "DIFF.D", "DIFF.E", "DIFF.H", "DIFF.M"}},
        {'B',
         "B. V-fib",
         {"EASY.A", "EASY.B", "EASY.C", "EASY.D", "EASY.E", "EASY.K", "EASY.M", "EASY.N", "PEDI.C",
          "PEDI.D", "PEDI.F", "PEDI.G", "PEDI.L", "PEDI.M", "PEDI.O", "DIFF.I", "DIFF.L",
          "DIFF.O"}},
        {'C', "C. Block", {"EASY.B", "EASY.F", "EASY.M", "DIFF.A", "DIFF.M"}},
        {'D',
         "D. Asystole",
         {"EASY.L", "EASY.O", "PEDI.A", "PEDI.H", "PEDI.K", "DIFF.G", "DIFF.I", "DIFF.N"}},
        {'E',
         "E. Endotracheal drugs",
         {"DIFF.C", "DIFF.B", "DIFF.N", "DIFF.A", "PEDI.J", "DIFF.F"}},
        {'F', "F. Hyperkalemia", {"PEDI.B", "PEDI.O", "DIFF.H", "DIFF.L"}},
        {'G', "G. Hypokalemia", {"DIFF.C", "DIFF.G"}},
        {'H', "H. Hypothermia", {"PEDI.E", "DIFF.B", "DIFF.K"}},
        {'I', "I. Heat stroke", {"DIFF.I", "DIFF.O"}},
        {'J', "J. Narcotic O.D", {"EASY.H", "PEDI.E", "DIFF.B"}},
        {'K', "K. Hypoglycemia", {"EASY.D", "PEDI.N", "DIFF.N"}},
        {'L', "L. Hypocalcemia", {"PEDI.F", "DIFF.D"}},
        {'M', "M. Hypercalcemia", {"DIFF.E"}},
        {'N', "N. Digoxin toxicity", {"DIFF.F", "DIFF.M"}},
        {'O', "O. Cardiac shock", {"EASY.E", "EASY.K", "DIFF.J"}},
        // P has no menu line, yet the menu takes the letter: it is the one way there to EASY.I,
        // which no listed problem holds. Kept as the menu has always had it.
        {'P', "", {"EASY.I"}},
    };
    return entries;
}

const CatalogueEntry* catalogue_entry(char letter) {
    for (const auto& e : catalogue())
        if (e.letter == letter) return &e;
    return nullptr;
}

const std::vector<std::string_view>& all_case_files() {
    static const std::vector<std::string_view> files = [] {
        std::vector<std::string_view> out;
        static const char* const names[] = {
            "EASY.A", "EASY.B", "EASY.C", "EASY.D", "EASY.E", "EASY.F", "EASY.G", "EASY.H",
            "EASY.I", "EASY.J", "EASY.K", "EASY.L", "EASY.M", "EASY.N", "EASY.O", "PEDI.A",
            "PEDI.B", "PEDI.C", "PEDI.D", "PEDI.E", "PEDI.F", "PEDI.G", "PEDI.H", "PEDI.J",
            "PEDI.K", "PEDI.L", "PEDI.M", "PEDI.N", "PEDI.O", "DIFF.A", "DIFF.B", "DIFF.C",
            "DIFF.D", "DIFF.E", "DIFF.F", "DIFF.G", "DIFF.H", "DIFF.I", "DIFF.J", "DIFF.K",
            "DIFF.L", "DIFF.M", "DIFF.N", "DIFF.O"};
        for (const char* n : names) out.emplace_back(n);
        return out;
    }();
    return files;
}

} // namespace vantrel
