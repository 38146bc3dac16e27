// The delayed announcements of the message area: the IV comes in, the chemistry and the blood
// gases come back from the laboratory. Each holds the minute until RETURN; ESC at that prompt
// goes to the escape menu and the rest of the minute is never run.
#include "monitor/result_screens.h"

#include "base/patient_state.h"
#include "base/run_state.h"
#include "base/screens.h"
#include "base/weight.h"
#include "platform/console.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace vantrel {

namespace {

// The time the sample was drawn, `minutes_back` (under 60) before the wall clock, as "13:57".
std::string drawing_time(int minutes_back) {
    int minute = ps.clock_minute - minutes_back;
    int hour = ps.clock_hour;
    if (ps.clock_minute < minutes_back) {
        minute = ps.clock_minute + 60 - minutes_back;
        hour = hour - 1;
        if (hour < 0) hour = 23;
    }
    return trimmed_number(static_cast<float>(hour)) + ":" + (minute < 10 ? "0" : "") +
           trimmed_number(static_cast<float>(minute));
}

void print_chemistry_line_1() {
    locate(message_row_2, text_column);
    print_text("Na+");
    // The model keeps no sodium: a normal one, 134 to 142, is drawn for each report.
    print_number(std::floor(134.0f + 9.0f * random()));
    print_text("   K+ ");
    print_using("##.#", ps.lab_k);
    print_text("   CL-");
    // Chloride falls with the damage and down time that arose after the blood was drawn.
    print_number(std::floor(ps.lab_bic + 80.0f - 20.0f * ps.cns - static_cast<float>(ps.dwn)));
    print_text("   HCO3- ");
    print_using("##.#", ps.lab_bic);
    print_text("", true);
}

void print_chemistry_line_2() {
    locate(message_row_3, text_column);
    print_text("Ca++ ");
    print_using("##.#", ps.lab_ca);
    print_text("   Glu");
    print_number(std::floor(ps.lab_sgl));
    print_text("   BUN");
    print_number(std::floor(ps.lab_bun));
    print_text("", true);
}

} // namespace

// The sample's bicarbonate is at least 4 and its carbon dioxide at least 21 for any state the
// model reaches; a case file may still start anywhere, so the logarithm's argument is kept
// positive whatever the snapshot holds.
float blood_gas_ph() {
    const auto bounded = [](float x) { return x >= 1.0f ? std::min(x, 1.0e6f) : 1.0f; };
    const float bic = bounded(ps.gas_bic);
    const float pco2 = bounded(ps.gas_pco2);
    return static_cast<float>(std::log10(static_cast<double>(bic / (0.0306f * pco2)))) + 6.103f;
}

void show_iv_started() {
    print_at(message_row_1, text_column, std::string(head_nurse) + "IV is started!");
    print_at(message_row_2, text_column, std::string(med_nurse) + "It's running TKO.");
    ps.iv = 1;
    ps.iv_rate = 80.0f / weight_divisor(); // to keep open

    press_return();
    clear_messages();
}

void show_chemistry_results() {
    const std::string drawn = drawing_time(10);
    run.observe_minutes = 0;
    print_at(message_row_1, text_column, "Lab results, drawn at " + drawn);
    print_chemistry_line_1();
    print_chemistry_line_2();
    press_return();
    clear_messages();
}

void show_blood_gas_results() {
    const std::string drawn = drawing_time(5);
    run.observe_minutes = 0;
    print_at(message_row_1, text_column, "Blood gas results, drawn " + drawn);

    const float ph = blood_gas_ph();
    locate(message_row_2, text_column);
    print_text("pH ");
    print_using("#.###", ph);
    print_text("   pO2");
    // The oxygen is always on and the model keeps no oxygenation: a high pO2 is drawn.
    print_number(std::floor(350.0f + 80.0f * random()));
    print_text("   pCO2");
    print_number(std::floor(ps.gas_pco2));

    const float base_excess = (ps.gas_bic - 25.0f) + (ph - 7.4f) * 16.2f;
    locate(message_row_3, text_column);
    print_text("HCO3- ");
    print_using("##.#", ps.gas_bic);
    print_text("   Hgb ");
    print_using("##.#", ps.gas_hgb);
    print_text("    B.E. ");
    print_using("###.#", base_excess);
    print_text("", true);
    press_return();
    clear_messages();
}

} // namespace vantrel
