#pragma once
// The built-in catalogue: which case files exist and which problems each presents.
#include <array>
#include <string_view>
#include <vector>

namespace vantrel {

struct CatalogueEntry {
    char letter;                         // problem letter A..P
    std::string_view problem;            // menu text, empty for P (no menu line)
    std::vector<std::string_view> files; // patient letter A first
};

const std::vector<CatalogueEntry>& catalogue();
const CatalogueEntry* catalogue_entry(char letter);

// All 44 case files in the order EASY.A..EASY.O, PEDI.A..PEDI.O (no PEDI.I), DIFF.A..DIFF.O.
const std::vector<std::string_view>& all_case_files();

} // namespace vantrel
