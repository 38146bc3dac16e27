// The current room's orders: each typed line is scanned, checked and carried out in that room,
// and its effect is read off the one state field it must set (or the refusal it must draw). One
// row at least for every word the room adds; the classic room still answers those words as it
// always did.
#include "base/patient_state.h"
#include "base/room.h"
#include "base/run_state.h"
#include "base/typed_order.h"
#include "orders/current_codes.h"
#include "orders/current_vocabulary.h"
#include "orders/dispatcher.h"
#include "orders/order_check.h"
#include "orders/order_prompt.h"
#include "orders/vocabulary.h"
#include "platform/console.h"
#include "platform/frontend.h"
#include "platform/frontends/headless/headless_frontend.h"
#include "platform/jumps.h"
#include "platform/page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <vector>

using namespace vantrel;

namespace {

// A 70 kg adult in sinus rhythm at minute 4, a pressure of 120, stuporous (so a shock or pacing
// is not noted as given to an awake patient unless a row says so), an IV running.
void patient() {
    reset_shared_state();
    reset_platform();
    ps.wt = 70.0f;
    ps.iv = 1;
    ps.cy = 4;
    ps.bp = 120.0f;
    ps.heart_rate = 80.0f;
    ps.ry = rhythm::sinus;
    run.alert_level = 2;
}

bool on_screen(const std::string& text) {
    return text_screen(page()).find(text) != std::string::npos;
}

// Scans, checks and carries out `typed` in the current room; `keys` answer the questions.
void carry_out(const std::string& typed, const std::string& keys) {
    HeadlessFrontEnd fe(keys + "{RET}{RET}{RET}");
    set_front_end(&fe);
    reset_order_record();
    run.input_line = typed + " ";
    scan_order_words();
    check_order();
    if (order.order_error == 0.0f) {
        run.minute_passes = 1.0f;
        try {
            dispatch_order();
        } catch (const Jump&) {
        } catch (const RunExit&) {
        }
    } else {
        locate(message_row_2, text_column); // where the order prompt shows the reply
        show_reply(static_cast<int>(order.order_error));
    }
    set_front_end(nullptr);
}

class CurrentRoom : public ::testing::Test {
  protected:
    void SetUp() override {
        set_room(Room::current);
        patient();
    }
    void TearDown() override { set_room(Room::classic); }
};

// Patients and situations.
void no_line() {
    ps.iv = 0;
}
void io_only() {
    ps.iv = 0;
    ps.io = 1;
}
void tube() {
    ps.et = 1;
}
void io_only_arrest() {
    ps.iv = 0;
    ps.io = 1;
    ps.ry = rhythm::asystole;
    ps.bp = 0.0f;
}
void child_10_arrest() {
    ps.wt = 10.0f;
    ps.ry = rhythm::asystole;
    ps.bp = 0.0f;
}
void child_10() {
    ps.wt = 10.0f;
}
void child_20() {
    ps.wt = 20.0f;
}
void child_8_vf() {
    ps.wt = 8.0f;
    ps.ry = rhythm::v_fib;
    ps.bp = 0.0f;
}
void v_fib() {
    ps.ry = rhythm::v_fib;
    ps.bp = 0.0f;
}
void asystole() {
    ps.ry = rhythm::asystole;
    ps.bp = 0.0f;
}
void slow() {
    ps.heart_rate = 38.0f;
    ps.bp = 80.0f;
    ps.ry = rhythm::complete_block;
}
void v_tach_pulse() {
    ps.ry = rhythm::v_tach;
    ps.bp = 90.0f;
}
void atrial_fib() {
    ps.ry = rhythm::atrial_fib;
    ps.bp = 100.0f;
}
void awake() {
    run.alert_level = 4;
}
void stuporous() {
    run.alert_level = 3;
}
void awake_sedated() {
    run.alert_level = 4;
    ps.sed = 0.05f;
}
void high_potassium() {
    ps.k = 7.0f;
}
void narcotic() {
    ps.narc = 1.0f;
}
void pacing_70() {
    ps.pace_rate = 70;
}

struct Row {
    const char* typed;
    const char* keys = "";       // typed at the questions
    void (*setup)() = nullptr;   // starting fields beyond the fresh patient
    int refusal = 0;             // the check's reply number; 0 accepted
    const char* reply = nullptr; // on the page afterwards; null: not looked for
    float (*field)();            // the field the order sets; null: none looked at
    float want;                  // its value after the order
    bool minute;                 // the order took its minute
};

float f_hyp() {
    return ps.hyp;
}
float f_amio() {
    return ps.amio;
}
float f_lido() {
    return ps.lido;
}
float f_mag() {
    return ps.mag;
}
float f_sed() {
    return ps.sed;
}
float f_norepi() {
    return ps.norepinephrine_rate;
}
float f_io() {
    return ps.io;
}
float f_epic() {
    return ps.epic;
}
float f_last_epi() {
    return ps.last_epi_minute;
}
float f_tatr() {
    return ps.tatr;
}
float f_atropine_no_pulse() {
    return ps.atropine_without_pulse;
}
float f_narc() {
    return ps.narc;
}
float f_ca() {
    return ps.ca;
}
float f_sgl() {
    return ps.sgl;
}
float f_tk() {
    return ps.tk;
}
float f_bic() {
    return ps.bic;
}
float f_bicarb_flag() {
    return ps.bicarbonate_unindicated;
}
float f_vol() {
    return ps.vol;
}
float f_hct() {
    return ps.hct;
}
float f_iv_rate() {
    return ps.iv_rate;
}
float f_pace_rate() {
    return ps.pace_rate;
}
float f_pace_ma() {
    return ps.pace_ma;
}
float f_awake_pacing() {
    return ps.awake_pacing_unsedated;
}
float f_first_shock() {
    return ps.first_shock_minute;
}
float f_shocks() {
    return ps.shocks_in_arrest;
}
float f_joules() {
    return ps.last_shock_joules;
}
float f_too_high() {
    return ps.energy_too_high;
}
float f_unsync() {
    return ps.unsync_shock_with_pulse;
}
float f_awake_shock() {
    return ps.awake_shock_unsedated;
}
float f_shock_minute() {
    return ps.last_shock_minute;
}
float f_dopamine() {
    return ps.dopamine_rate;
}
float f_antiarrhythmic() {
    return ps.antiarrhythmic_given;
}

// clang-format off
const Row kCurrentOrders[] = {
    // Amiodarone: 300 mg, then 150 mg; a child 5 mg/kg.
    {.typed = "amiodarone 300 mg", .setup = v_fib,
     .field = f_amio, .want = 300.0f / 70.0f, .minute = true},
    {.typed = "amiodarone 300 mg", .setup = v_fib,
     .field = f_antiarrhythmic, .want = 1.0f, .minute = true},
    {.typed = "cordarone 50 mg", .setup = child_10,
     .field = f_amio, .want = 5.0f, .minute = true},
    {.typed = "amiodarone 2 amps", .setup = v_fib,
     .field = f_amio, .want = 300.0f / 70.0f, .minute = true},
    {.typed = "amiodarone 300 mg", .keys = "Y", .reply = "That seems like a lot.",
     .field = f_amio, .want = 300.0f / 70.0f, .minute = true},
    {.typed = "amiodarone 150 mg",
     .field = f_amio, .want = 150.0f / 70.0f, .minute = true},
    {.typed = "amiodarone 300 mg", .setup = no_line, .refusal = 7, .reply = "No IV started yet.",
     .field = f_amio, .want = 0.0f, .minute = false},
    {.typed = "amiodarone 300 g", .refusal = 11, .reply = "measure it that way.",
     .field = f_amio, .want = 0.0f, .minute = false},
    {.typed = "amiodarone 300", .refusal = 9, .reply = "with the proper units.",
     .field = f_amio, .want = 0.0f, .minute = false},
    {.typed = "amiodarone", .refusal = 8, .reply = "Re-order it, please.",
     .field = f_amio, .want = 0.0f, .minute = false},
    {.typed = "amiodarone 1000 mg", .keys = "N", .reply = "Cancelling the order.",
     .field = f_amio, .want = 0.0f, .minute = false},
    {.typed = "pediatric amiodarone 100 mg", .refusal = 10, .reply = "regular strength.",
     .field = f_amio, .want = 0.0f, .minute = false},
    {.typed = "amiodarone 150 mg et", .setup = tube, .refusal = 12,
     .reply = "I won't give that by ET!",
     .field = f_amio, .want = 0.0f, .minute = false},
    {.typed = "stop amiodarone", .refusal = 2, .reply = "I don't get it.",
     .field = f_amio, .want = 0.0f, .minute = false},
    // Lidocaine as the alternative: 1 to 1.5 mg/kg.
    {.typed = "lidocaine 100 mg", .setup = v_fib,
     .field = f_lido, .want = 25.0f * 100.0f / 70.0f, .minute = true},
    {.typed = "lidocaine 100 g", .reply = "measure it that way.",
     .field = f_lido, .want = 0.0f, .minute = false},
    {.typed = "lidocaine 500 mg", .keys = "Y", .reply = "That seems like a lot.",
     .field = f_lido, .want = 25.0f * 500.0f / 70.0f, .minute = true},
    // Magnesium: 2 g; a child 25 to 50 mg/kg.
    {.typed = "magnesium 2 g",
     .field = f_mag, .want = 2000.0f / 70.0f, .minute = true},
    {.typed = "magnesium 2 g", .keys = "Y", .setup = child_20, .reply = "That seems like a lot.",
     .field = f_mag, .want = 100.0f, .minute = true},
    {.typed = "magnesium 4 cc",
     .field = f_mag, .want = 2000.0f / 70.0f, .minute = true},
    {.typed = "magnesium 2 meq", .refusal = 11, .reply = "measure it that way.",
     .field = f_mag, .want = 0.0f, .minute = false},
    // Sedation: midazolam, etomidate (midazolam-equivalent mg/kg).
    {.typed = "midazolam 2 mg",
     .field = f_sed, .want = 2.0f / 70.0f, .minute = true},
    {.typed = "versed 2 cc", .refusal = 11, .reply = "measure it that way.",
     .field = f_sed, .want = 0.0f, .minute = false},
    {.typed = "versed 10 mg", .keys = "N", .reply = "Cancelling the order.",
     .field = f_sed, .want = 0.0f, .minute = false},
    {.typed = "etomidate 10 mg",
     .field = f_sed, .want = 10.0f / 70.0f / 3.0f, .minute = true},
    {.typed = "amidate 5 cc",
     .field = f_sed, .want = 10.0f / 70.0f / 3.0f, .minute = true},
    {.typed = "midazolam 2 mg im", .refusal = 1, .reply = "Use a different route.",
     .field = f_sed, .want = 0.0f, .minute = false},
    // Norepinephrine: mcg/min for an adult, mcg/kg/min for a child.
    {.typed = "norepinephrine", .keys = "8{RET}",
     .field = f_norepi, .want = 8.0f, .minute = true},
    {.typed = "levophed drip", .keys = "0.1{RET}", .setup = child_20,
     .field = f_norepi, .want = 2.0f, .minute = true},
    {.typed = "noradrenaline", .keys = "100{RET}N", .reply = "Cancelling the order.",
     .field = f_norepi, .want = 0.0f, .minute = false},
    {.typed = "norepi", .setup = no_line, .refusal = 7, .reply = "No IV started yet.",
     .field = f_norepi, .want = 0.0f, .minute = false},
    {.typed = "norepinephrine et", .setup = tube, .refusal = 12,
     .reply = "I won't give that by ET!",
     .field = f_norepi, .want = 0.0f, .minute = false},
    // The intraosseous needle: a line for every drug and fluid.
    {.typed = "io", .setup = no_line, .reply = "IO needle in and flushed.",
     .field = f_io, .want = 1.0f, .minute = true},
    {.typed = "intraosseous", .reply = "IO needle in and flushed.",
     .field = f_io, .want = 1.0f, .minute = true},
    {.typed = "i.o.", .setup = io_only, .reply = "The IO is already in.",
     .field = f_io, .want = 1.0f, .minute = false},
    {.typed = "stop io", .reply = "There's no IO in place.",
     .field = f_io, .want = 0.0f, .minute = false},
    {.typed = "stop io", .setup = io_only, .reply = "Removing the IO needle.",
     .field = f_io, .want = 0.0f, .minute = true},
    {.typed = "epi 1 mg", .setup = io_only_arrest,
     .field = f_last_epi, .want = 4.0f, .minute = true},
    {.typed = "epi 1 mg io", .reply = "There's no IO in place.",
     .field = f_last_epi, .want = -1.0f, .minute = false},
    {.typed = "epi 1 mg intraosseous", .setup = io_only_arrest,
     .field = f_epic, .want = 10.0f, .minute = true},
    // Epinephrine: 1 mg, or 0.01 mg/kg.
    {.typed = "epi 1 mg", .setup = no_line, .refusal = 7, .reply = "No IV started yet.",
     .field = f_last_epi, .want = -1.0f, .minute = false},
    {.typed = "epinephrine 0.1 mg", .setup = child_10_arrest,
     .field = f_last_epi, .want = 4.0f, .minute = true},
    {.typed = "epinephrine 100 mcg", .setup = child_10_arrest,
     .field = f_epic, .want = 10.0f, .minute = true},
    {.typed = "adrenaline 1 mg", .keys = "N", .setup = child_10_arrest,
     .reply = "Cancelling the order.",
     .field = f_last_epi, .want = -1.0f, .minute = false},
    {.typed = "epi 0.1 mg", .keys = "Y", .setup = asystole, .reply = "That's not very much.",
     .field = f_last_epi, .want = 4.0f, .minute = true},
    {.typed = "epi 1 mg", .keys = "N", .reply = "Cancelling the order.",
     .field = f_last_epi, .want = -1.0f, .minute = false},
    {.typed = "epi 20 mcg",
     .field = f_last_epi, .want = 4.0f, .minute = true},
    // Atropine for a slow rhythm with a pulse: 1 mg, to 3 mg.
    {.typed = "atropine 1 mg", .setup = slow,
     .field = f_tatr, .want = 1.0f / 70.0f, .minute = true},
    {.typed = "atropine 1 mg", .setup = asystole,
     .field = f_atropine_no_pulse, .want = 1.0f, .minute = true},
    {.typed = "atropine 1000 microgram", .setup = slow,
     .field = f_tatr, .want = 1.0f / 70.0f, .minute = true},
    {.typed = "atropine 5 mg", .keys = "N", .setup = slow, .reply = "Cancelling the order.",
     .field = f_tatr, .want = 0.0f, .minute = false},
    // Naloxone: IV, IO, IM or intranasal.
    {.typed = "naloxone 0.4 mg im", .setup = narcotic,
     .field = f_narc, .want = 1.0f - 60.0f * 0.4f / 70.0f * 0.5f, .minute = true},
    {.typed = "narcan 0.4 mg i.m.", .setup = narcotic,
     .field = f_narc, .want = 1.0f - 60.0f * 0.4f / 70.0f * 0.5f, .minute = true},
    {.typed = "naloxone 0.4 mg intramuscular", .setup = narcotic,
     .field = f_narc, .want = 1.0f - 60.0f * 0.4f / 70.0f * 0.5f, .minute = true},
    {.typed = "narcan 4 mg intranasal", .setup = narcotic,
     .field = f_narc, .want = 0.0f, .minute = true},
    {.typed = "naloxone 2 mg nasal", .setup = narcotic,
     .field = f_narc, .want = 1.0f - 60.0f * 2.0f / 70.0f * 0.5f, .minute = true},
    {.typed = "naloxone 2 mg up the nose", .setup = narcotic,
     .field = f_narc, .want = 1.0f - 60.0f * 2.0f / 70.0f * 0.5f, .minute = true},
    {.typed = "naloxone 400 micrograms", .setup = narcotic,
     .field = f_narc, .want = 1.0f - 60.0f * 0.4f / 70.0f, .minute = true},
    {.typed = "naloxone 0.4 mg po", .setup = narcotic, .refusal = 1,
     .reply = "Use a different route.",
     .field = f_narc, .want = 1.0f, .minute = false},
    {.typed = "epi 0.5 mg im", .refusal = 1, .reply = "Use a different route.",
     .field = f_last_epi, .want = -1.0f, .minute = false},
    // Calcium chloride and gluconate: a third of the calcium per cc.
    {.typed = "calcium 10 cc", .reply = "Calcium chloride or gluconate?",
     .field = f_ca, .want = 8.0f, .minute = false},
    {.typed = "calcium chloride 10 cc",
     .field = f_ca, .want = 8.0f + 40.0f * 10.0f / 70.0f, .minute = true},
    {.typed = "calcium gluconate 30 cc",
     .field = f_ca, .want = 8.0f + 40.0f * 10.0f / 70.0f, .minute = true},
    {.typed = "calcium gluconate 10 cc", .keys = "N", .reply = "Cancelling the order.",
     .field = f_ca, .want = 8.0f, .minute = false},
    // Dextrose: 10 % for a child, 50 % for an adult.
    {.typed = "dextrose 25 g",
     .field = f_sgl, .want = 171.0f, .minute = true},
    {.typed = "dextrose 1 amp",
     .field = f_sgl, .want = 171.0f, .minute = true},
    {.typed = "dextrose 50 cc", .setup = child_10,
     .field = f_sgl, .want = 200.0f, .minute = true},
    {.typed = "adult dextrose 50 cc", .setup = child_10, .reply = "For a child I draw up",
     .field = f_sgl, .want = 100.0f, .minute = false},
    {.typed = "dextrose 1 amp", .setup = child_10, .reply = "Dextrose 10 % comes in bags:",
     .field = f_sgl, .want = 100.0f, .minute = false},
    // Insulin: the classic fall in glucose and a shift of potassium.
    {.typed = "insulin 10 units",
     .field = f_tk, .want = 4.0f - 0.7f, .minute = true},
    {.typed = "insulin 3.5 units",
     .field = f_tk, .want = 4.0f - 0.35f, .minute = true},
    {.typed = "insulin 30 units", .keys = "N", .reply = "Cancelling the order.",
     .field = f_tk, .want = 4.0f, .minute = false},
    {.typed = "insulin 10 mg", .reply = "Please reorder in 'units.'",
     .field = f_tk, .want = 4.0f, .minute = false},
    // Bicarbonate: for high potassium (or a sodium-channel poisoning).
    {.typed = "bicarb 50 meq",
     .field = f_bicarb_flag, .want = 1.0f, .minute = true},
    {.typed = "bicarb 50 meq", .setup = high_potassium,
     .field = f_bicarb_flag, .want = 0.0f, .minute = true},
    {.typed = "bicarb 1 amp", .setup = high_potassium,
     .field = f_bic, .want = 24.0f + 7.0f * 50.0f / 70.0f, .minute = true},
    {.typed = "bicarb 50 mg", .refusal = 11, .reply = "measure it that way.",
     .field = f_bic, .want = 24.0f, .minute = false},
    // Blood for haemorrhage; saline.
    {.typed = "blood 500 cc", .reply = "Giving 500 cc of O negative blood.",
     .field = f_vol, .want = 1.0f + 0.03f * 500.0f / 70.0f, .minute = true},
    {.typed = "prbc 2 units", .reply = "Giving 600 cc of O negative blood.",
     .field = f_vol, .want = 1.0f + 0.03f * 600.0f / 70.0f, .minute = true},
    {.typed = "prbcs 1 unit",
     .field = f_hct, .want = (40.0f * 80.0f + 60.0f * 300.0f / 70.0f) / (80.0f + 300.0f / 70.0f),
     .minute = true},
    {.typed = "prbc's 1 unit", .reply = "Giving 300 cc of O negative blood.",
     .field = nullptr, .want = 0.0f, .minute = true},
    {.typed = "blood 500", .reply = "with the proper units.",
     .field = f_vol, .want = 1.0f, .minute = false},
    {.typed = "blood 500 cc", .setup = no_line, .refusal = 7, .reply = "No IV started yet.",
     .field = f_vol, .want = 1.0f, .minute = false},
    {.typed = "blood gas", .reply = "ABG's drawn.",
     .field = f_vol, .want = 1.0f, .minute = false},
    {.typed = "saline 1000 cc", .reply = "Giving 1000 cc of saline.",
     .field = f_vol, .want = 1.0f + 0.03f * 1000.0f / 70.0f, .minute = true},
    {.typed = "saline", .keys = "140{RET}", .setup = io_only,
     .field = f_iv_rate, .want = 2.0f, .minute = true},
    {.typed = "saline 500 cc", .setup = no_line, .reply = "No IV started yet.",
     .field = f_vol, .want = 1.0f, .minute = false},
    // Transcutaneous pacing: a rate, a current, a stop.
    {.typed = "pace 70", .setup = slow, .reply = "Pads on.  Pacing at 70 a minute,",
     .field = f_pace_rate, .want = 70.0f, .minute = true},
    {.typed = "pacing", .keys = "80{RET}", .setup = slow,
     .field = f_pace_rate, .want = 80.0f, .minute = true},
    {.typed = "transcutaneous pacing at 60", .setup = slow,
     .field = f_pace_rate, .want = 60.0f, .minute = true},
    {.typed = "pace 80 ma", .setup = slow, .reply = "current 80 mA.",
     .field = f_pace_ma, .want = 80.0f, .minute = true},
    {.typed = "pace 90 milliamps", .setup = child_10,
     .field = f_pace_rate, .want = 100.0f, .minute = true},
    {.typed = "pace 60 milliamp", .setup = pacing_70, .reply = "Pacing at 70 a minute,",
     .field = f_pace_ma, .want = 60.0f, .minute = true},
    {.typed = "pace 60 milliampere",
     .field = f_pace_ma, .want = 60.0f, .minute = true},
    {.typed = "pace 60 milliamperes",
     .field = f_pace_ma, .want = 60.0f, .minute = true},
    {.typed = "pace 250 ma", .reply = "The pacer gives at most 200 mA.",
     .field = f_pace_rate, .want = 0.0f, .minute = false},
    {.typed = "pace 250", .reply = "from 30 to 180 a minute.",
     .field = f_pace_rate, .want = 0.0f, .minute = false},
    {.typed = "pace 70 per minute", .setup = slow,
     .field = f_pace_rate, .want = 70.0f, .minute = true},
    {.typed = "pacer 60", .setup = slow,
     .field = f_pace_rate, .want = 60.0f, .minute = true},
    {.typed = "stop pacing", .setup = pacing_70, .reply = "Pacing stopped.",
     .field = f_pace_rate, .want = 0.0f, .minute = false},
    {.typed = "stop pacing", .reply = "We aren't pacing.",
     .field = f_pace_rate, .want = 0.0f, .minute = false},
    {.typed = "pace 70", .setup = awake,
     .field = f_awake_pacing, .want = 1.0f, .minute = true},
    {.typed = "pace 70", .setup = awake_sedated,
     .field = f_awake_pacing, .want = 0.0f, .minute = true},
    {.typed = "pace 70", .setup = stuporous,
     .field = f_awake_pacing, .want = 0.0f, .minute = true},
    {.typed = "pace 70 epi", .refusal = 6, .reply = "One step orders only!",
     .field = f_pace_rate, .want = 0.0f, .minute = false},
    // The biphasic defibrillator: at most 200 J; a child up to 10 J/kg.
    {.typed = "defib 200", .setup = v_fib,
     .field = f_first_shock, .want = 4.0f, .minute = true},
    {.typed = "shock 150", .setup = v_fib,
     .field = f_shocks, .want = 1.0f, .minute = true},
    {.typed = "defib 360", .setup = v_fib,
     .field = f_joules, .want = 200.0f, .minute = true},
    {.typed = "defib 360", .setup = v_fib,
     .field = f_too_high, .want = 1.0f, .minute = true},
    {.typed = "defibrillate 200", .setup = v_fib,
     .field = f_too_high, .want = 0.0f, .minute = true},
    {.typed = "shock 100", .keys = "Y", .setup = child_8_vf,
     .field = f_too_high, .want = 1.0f, .minute = true},
    {.typed = "shock 100", .keys = "N", .setup = child_8_vf, .reply = "Cancelling the order.",
     .field = f_shock_minute, .want = -1.0f, .minute = false},
    {.typed = "shock 16", .setup = child_8_vf,
     .field = f_too_high, .want = 0.0f, .minute = true},
    {.typed = "defib", .keys = "150{RET}", .setup = v_fib,
     .field = f_joules, .want = 150.0f, .minute = true},
    {.typed = "defib", .keys = "0{RET}", .setup = v_fib, .reply = "No energy set: no shock.",
     .field = f_shock_minute, .want = -1.0f, .minute = false},
    {.typed = "defib 200", .setup = awake,
     .field = f_unsync, .want = 1.0f, .minute = true},
    {.typed = "defib 200", .setup = awake,
     .field = f_awake_shock, .want = 1.0f, .minute = true},
    {.typed = "defib 200", .setup = awake_sedated,
     .field = f_awake_shock, .want = 0.0f, .minute = true},
    // Synchronized cardioversion.
    {.typed = "sync 100", .setup = v_tach_pulse,
     .field = f_joules, .want = 100.0f, .minute = true},
    {.typed = "sync 100", .setup = v_tach_pulse,
     .field = f_unsync, .want = 0.0f, .minute = true},
    {.typed = "cardiovert sync 120", .setup = atrial_fib,
     .field = f_joules, .want = 120.0f, .minute = true},
    {.typed = "synchronized cardioversion 100", .setup = v_tach_pulse,
     .field = f_unsync, .want = 0.0f, .minute = true},
    {.typed = "synchronised cardioversion 100", .setup = v_tach_pulse,
     .field = f_joules, .want = 100.0f, .minute = true},
    {.typed = "synchronous shock 100", .setup = atrial_fib,
     .field = f_joules, .want = 100.0f, .minute = true},
    {.typed = "sync", .keys = "100{RET}", .setup = v_tach_pulse,
     .field = f_joules, .want = 100.0f, .minute = true},
    {.typed = "cardiovert 100", .keys = "Y", .setup = v_tach_pulse,
     .field = f_unsync, .want = 0.0f, .minute = true},
    {.typed = "cardioversion 100", .keys = "N", .setup = v_tach_pulse,
     .field = f_unsync, .want = 1.0f, .minute = true},
    {.typed = "cardiovert 100", .keys = "Y", .setup = v_fib, .reply = "there's no QRS to sync on.",
     .field = f_shock_minute, .want = -1.0f, .minute = false},
    {.typed = "stop cardiovert", .setup = v_fib, .refusal = 2, .reply = "I don't get it.",
     .field = f_shock_minute, .want = -1.0f, .minute = false},
    {.typed = "sync 200", .setup = v_fib, .reply = "there's no QRS to sync on.",
     .field = f_shock_minute, .want = -1.0f, .minute = false},
    {.typed = "sync 100", .setup = awake,
     .field = f_awake_shock, .want = 1.0f, .minute = true},
    {.typed = "sync 100", .setup = stuporous,
     .field = f_awake_shock, .want = 0.0f, .minute = true},
    // What today's practice no longer uses.
    {.typed = "bretylium 500 mg", .setup = no_line, .reply = "Bretylium is no longer used.",
     .field = nullptr, .want = 0.0f, .minute = false},
    {.typed = "isoproterenol", .reply = "Isoproterenol is not used today.",
     .field = nullptr, .want = 0.0f, .minute = false},
    {.typed = "isuprel drip", .reply = "Epinephrine drip or pacing instead?",
     .field = nullptr, .want = 0.0f, .minute = false},
    {.typed = "mast", .reply = "MAST trousers are not used today.",
     .field = nullptr, .want = 0.0f, .minute = false},
    {.typed = "diazoxide 300 mg", .reply = "Diazoxide is not used today.",
     .field = nullptr, .want = 0.0f, .minute = false},
    {.typed = "thump", .setup = v_fib, .reply = "No thump: the defibrillator",
     .field = nullptr, .want = 0.0f, .minute = false},
    {.typed = "hyperventilate", .setup = v_fib, .reply = "No hyperventilation today: one breath",
     .field = f_hyp, .want = 0.0f, .minute = false},
    {.typed = "stop hyperventilating", .setup = v_fib, .reply = "every 6 s with the tube",
     .field = f_hyp, .want = 0.0f, .minute = false},
    // Dopamine stays the classic second-line infusion.
    {.typed = "dopamine", .keys = "5{RET}",
     .field = f_dopamine, .want = 5.0f, .minute = true},
};
// clang-format on

std::string label(const Row& r) {
    return std::string("'") + r.typed + "'";
}

} // namespace

TEST_F(CurrentRoom, OrdersSetTheirFieldsOrAreRefused) {
    for (const Row& r : kCurrentOrders) {
        patient();
        if (r.setup != nullptr) r.setup();
        carry_out(r.typed, r.keys);
        EXPECT_EQ(order.order_error, static_cast<float>(r.refusal)) << label(r);
        if (r.reply != nullptr) {
            EXPECT_TRUE(on_screen(r.reply)) << label(r) << "\n" << text_screen(page());
        }
        if (r.field != nullptr) {
            EXPECT_NEAR(r.field(), r.want, 1e-4f) << label(r);
        }
        if (r.refusal == 0) {
            EXPECT_EQ(run.minute_passes != 0.0f, r.minute) << label(r);
        }
        // Every reply stays in the message columns, clear of the panel box from column 71.
        for (int row = message_row_1; row <= prompt_row; ++row)
            EXPECT_LE(row_text(page(), row).size(), 70u) << label(r) << " row " << row;
    }
}

// Every word the room adds is typed in at least one row of the table.
TEST(CurrentVocabulary, EveryWordHasARow) {
    for (const auto& entry : current_vocabulary()) {
        if (entry.code == 0) break;
        const bool typed =
            std::any_of(std::begin(kCurrentOrders), std::end(kCurrentOrders), [&](const Row& r) {
                std::string line = std::string(" ") + r.typed + " ";
                for (char& c : line)
                    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
                for (char& c : line)
                    if (c == '/') c = ' ';
                const std::string word = std::string(entry.word);
                return line.find(" " + word + " ") != std::string::npos ||
                       line.find(" " + word + ". ") != std::string::npos;
            });
        EXPECT_TRUE(typed) << entry.word;
    }
}

// In the classic room every word of the current room means what the classic table says.
TEST(CurrentVocabulary, ClassicRoomKeepsItsWords) {
    set_room(Room::classic);
    for (const auto& entry : current_vocabulary()) {
        if (entry.code == 0) break;
        std::int16_t classic = 0;
        for (const auto& c : vocabulary()) {
            if (c.code == 0) break;
            if (c.word == entry.word) {
                classic = c.code;
                break;
            }
        }
        EXPECT_EQ(lookup_word(entry.word), classic) << entry.word;
    }
    set_room(Room::current);
    EXPECT_EQ(lookup_word("AMIODARONE"), current_code::amiodarone);
    EXPECT_EQ(lookup_word("EPINEPHRINE"), code::epinephrine);
    set_room(Room::classic);
}

// An unsynchronized shock of a rhythm with a pulse starts V-fib on one draw in twenty, and a
// synchronized one never: the draw after the conversion draw decides.
TEST_F(CurrentRoom, UnsynchronizedShockWithAPulseMayStartFibrillation) {
    int fibrillated = 0, kept = 0;
    for (unsigned long long seed = 1; seed <= 400; ++seed) {
        for (const char* typed : {"defib 200", "sync 200"}) {
            patient();
            ps.ry = rhythm::sinus;
            set_run_seed(true, seed);
            randomize(0.0);
            (void)vantrel::random();
            const bool lands_on_t = vantrel::random() < 0.05f;
            set_run_seed(true, seed);
            randomize(0.0);
            carry_out(typed, "");
            const bool sync = typed[0] == 's';
            EXPECT_EQ(ps.ry == rhythm::v_fib, !sync && lands_on_t) << typed << " seed " << seed;
            if (!sync) (lands_on_t ? fibrillated : kept) += 1;
        }
    }
    EXPECT_GT(fibrillated, 5);
    EXPECT_GT(kept, 300);
}

// The biphasic energy converts as 1.8 classic joules: with an irritability that 200 J classic
// can never overcome but 360 J classic can, a 200 J biphasic shock converts V-fib on some draws.
TEST_F(CurrentRoom, BiphasicJoulesConvertAsClassicOnes) {
    int converted = 0;
    for (unsigned long long seed = 1; seed <= 100; ++seed) {
        patient();
        v_fib();
        ps.dr = 200.0f / 70.0f / 3.0f; // 200 classic joules: the draw would have to reach 1
        set_run_seed(true, seed);
        randomize(0.0);
        carry_out("defib 200", "");
        if (ps.ry == rhythm::shocked) ++converted;
    }
    EXPECT_GT(converted, 20);
    EXPECT_LT(converted, 80);
}
