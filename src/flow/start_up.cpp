// Start-up, the title page, the main menu and the options reminder shown before a case.
#include "base/record_events.h"
#include "base/room.h"
#include "base/run_state.h"
#include "base/screens.h"
#include "flow/catalogue.h"
#include "flow/logo.h"
#include "flow/menus.h"
#include "flow/text_viewer.h"
#include "platform/console.h"
#include "platform/jumps.h"

#include <string_view>

namespace vantrel {

namespace {

struct Placed {
    int row;
    int column;
    std::string_view text;
};

constexpr Placed kMainMenu[] = {
    {5, 30, "Vantrel!"},
    {8, 30, "R = random patient"},
    {9, 30, "E = easier patient"},
    {10, 30, "P = pediatric patient"},
    {11, 30, "D = difficult patient"},
    {12, 30, "S = specific problem"},
    {13, 30, "N = next patient on disk"},
    {14, 30, "I = instructions"},
    {15, 30, "A = advertisement!"},
    {17, 30, "ESC = exit to MS-DOS"},
};

// The options reminder, column by column; an empty text is a blank cell.
constexpr std::string_view kReminder[3][15] = {
    {"PROCEDURES", "cheat", "cooling", "defibrillation", "endotracheal tube", "history",
     "hyperventilation", "I.V.", "M.A.S.T.", "nasogastric tube", "observe", "quit", "transfer",
     "warming", ""},
    {"BOLUS DRUGS", "atropine", "bicarbonate", "bretylium", "calcium", "dextrose", "diazoxide",
     "digoxin", "epinephrine", "insulin", "lidocaine", "morphine", "naloxone", "propranolol",
     "verapamil"},
    {"LAB TESTS", "blood gases", "dextrostix", "chemistry", "temperature", "---", "INFUSIONS",
     "dobutamine", "dopamine", "epinephrine", "insulin/glucose", "isoproterenol", "lidocaine",
     "potassium", "saline"},
};

// The current room's stock, in the same three columns.
constexpr std::string_view kCurrentReminder[3][15] = {
    {"PROCEDURES", "cheat", "defibrillation", "endotracheal tube", "history", "I.V.",
     "intraosseous (IO)", "nasogastric tube", "observe", "pacing", "quit", "sync cardioversion",
     "transfer", "warming, cooling", ""},
    {"BOLUS DRUGS", "amiodarone", "atropine", "bicarbonate", "calcium", "dextrose", "digoxin",
     "epinephrine", "insulin", "lidocaine", "magnesium", "midazolam", "morphine", "naloxone",
     "verapamil"},
    {"LAB TESTS", "blood gases", "dextrostix", "chemistry", "temperature", "---", "INFUSIONS",
     "blood", "dopamine", "epinephrine", "insulin/glucose", "lidocaine", "norepinephrine",
     "potassium", "saline"},
};

// r(n): a whole number from 0 to n - 1.
int pick(int n) {
    return static_cast<int>(static_cast<float>(n) * random());
}

// A case of one series at random ("EASY", "PEDI", "DIFF"), or of all when the series is empty.
std::string_view pick_case(std::string_view series) {
    std::vector<std::string_view> files;
    for (std::string_view f : all_case_files())
        if (series.empty() || f.substr(0, 4) == series) files.push_back(f);
    return files[static_cast<std::size_t>(pick(static_cast<int>(files.size())))];
}

std::string_view next_case_on_disk() {
    const auto& files = all_case_files();
    const int next = (run.last_catalogue_index + 1) % static_cast<int>(files.size());
    return files[static_cast<std::size_t>(next)];
}

} // namespace

void start_up() {
    run.graphics_ready = 0;
    run.case_active = 0;
    draw_logo();
    set_screen_mode(1);
    draw_frame();
    print_at(6, 8, "Vantrel!");
    print_at(20, 6, "Press the RETURN key to begin:", false);
    wait_return();
    set_screen_mode(2);
    if (run.key_code == kEscape) jump_to(Target::escape_menu);
    jump_to(Target::main_menu);
}

void main_menu() {
    record_case_left();
    run.case_active = 0;
    draw_frame();
    for (const Placed& p : kMainMenu) print_at(p.row, p.column, p.text);
    print_at(20, 30, "Press a key: >", false);
    constexpr std::string_view options = "REPDSNIA";
    for (;;) {
        read_letter();
        if (run.key_code == kEscape) jump_to(Target::escape_menu);
        const auto at = options.find(static_cast<char>(run.key_code));
        if (at != std::string_view::npos) {
            run.menu_choice = static_cast<std::int16_t>(at + 1);
            break;
        }
    }
    // 5, 7 and 8 never return (each jumps on), so nothing falls through to the next case; 6, N,
    // is the default.
    switch (run.menu_choice) {
    case 5:
        choose_problem();
    case 7:
        show_text_file(room_file("INSTRUCT"));
    case 8:
        show_text_file("ADVERT");
    case 2:
        run.patient = pick_case("EASY");
        break;
    case 3:
        run.patient = pick_case("PEDI");
        break;
    case 4:
        run.patient = pick_case("DIFF");
        break;
    case 1:
        run.patient = pick_case("");
        break;
    default:
        run.patient = next_case_on_disk();
        break;
    }
    show_options_reminder_and_start();
}

void show_options_reminder_and_start() {
    clear_screen();
    print_at(2, 22, "   A REMINDER OF PROGRAM OPTIONS", false);
    const auto& reminder = in_current_room() ? kCurrentReminder : kReminder;
    for (int col = 0; col < 3; ++col)
        for (int row = 0; row < 15; ++row)
            if (!reminder[col][row].empty())
                print_at(4 + row, 23 * col + 11, reminder[col][row], false);
    print_at(20, 25, "<<  Press RETURN to go on.  >>", false);
    wait_return();
    if (run.key_code == kEscape) jump_to(Target::escape_menu);
    run.case_active = 1;
    jump_to(Target::start_case);
}

} // namespace vantrel
