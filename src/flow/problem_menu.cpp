// The special-problem menu: a clinical problem, then a specific patient with it.
#include "base/run_state.h"
#include "base/screens.h"
#include "flow/catalogue.h"
#include "flow/menus.h"
#include "platform/console.h"

namespace vantrel {

namespace {

const CatalogueEntry& read_problem_letter() {
    for (;;) {
        print_at(20, 27, "Your choice: >", false);
        read_letter();
        if (run.key_code == kEscape) go_escape_menu();
        // Up to P, the unlisted letter (see the catalogue).
        if (run.key_code >= 'A' && run.key_code <= 'P')
            return *catalogue_entry(static_cast<char>(run.key_code));
    }
}

// The place (1 = A) of the patient chosen among n.
int read_patient_letter(int n) {
    print_at(3, 22, "CHOICE OF SPECIFIC PATIENT:");
    locate(5, 22);
    print_text("   There are");
    print_number(static_cast<float>(n));
    print_text("patients to choose", true);
    constexpr const char* lines[] = {
        "from who have the condition you've",   "chosen.  Some will have additional",
        "problems which you must discover and", "treat.  (If a specific RHYTHM has been",
        "chosen, remember that it can change,", "even before you see the first EKG.)"};
    int row = 6;
    for (const char* line : lines) print_at(row++, 22, line);
    print_at(13, 22, "   Pick a specific patient by entering");
    print_at(14, 22, "a letter between");
    print_at(16, 36, std::string("A and ") + static_cast<char>(64 + n));
    print_at(19, 22, "Press the letter: >", false);
    for (;;) {
        read_letter();
        if (run.key_code == kEscape) go_escape_menu();
        if (run.key_code >= 'A' && run.key_code < 'A' + n) return run.key_code - 'A' + 1;
    }
}

} // namespace

void choose_problem() {
    draw_frame();
    print_at(2, 27, "SPECIAL PROBLEM CHOOSING MENU");
    int row = 4;
    for (const CatalogueEntry& e : catalogue())
        if (!e.problem.empty()) print_at(row++, 32, e.problem);
    const CatalogueEntry& entry = read_problem_letter();
    const int n = static_cast<int>(entry.files.size());
    draw_frame();
    int choice = 1;
    if (n == 1) {
        print_at(10, 22, "There's ONE patient with that problem.");
        press_return();
    } else {
        choice = read_patient_letter(n);
    }
    run.patient = entry.files[static_cast<std::size_t>(choice - 1)];
    show_options_reminder_and_start();
}

} // namespace vantrel
