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
    const char* keys;
    void (*setup)();
    int refusal;       // the check's reply number; 0 accepted
    const char* reply; // on the page afterwards; null: not looked for
    float (*field)();  // the field the order sets; null: none looked at
    float want;        // its value after the order
    bool minute;       // the order took its minute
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
    {"amiodarone 300 mg", "", v_fib, 0, nullptr, f_amio, 300.0f / 70.0f, true},
    {"amiodarone 300 mg", "", v_fib, 0, nullptr, f_antiarrhythmic, 1.0f, true},
    {"cordarone 50 mg", "", child_10, 0, nullptr, f_amio, 5.0f, true},
    {"amiodarone 2 amps", "", v_fib, 0, nullptr, f_amio, 300.0f / 70.0f, true},
    {"amiodarone 300 mg", "Y", nullptr, 0, "That seems like a lot.", f_amio, 300.0f / 70.0f,
     true},
    {"amiodarone 150 mg", "", nullptr, 0, nullptr, f_amio, 150.0f / 70.0f, true},
    {"amiodarone 300 mg", "", no_line, 7, "No IV started yet.", f_amio, 0.0f, false},
    {"amiodarone 300 g", "", nullptr, 11, "measure it that way.", f_amio, 0.0f, false},
    {"amiodarone 300", "", nullptr, 9, "with the proper units.", f_amio, 0.0f, false},
    {"amiodarone", "", nullptr, 8, "Re-order it, please.", f_amio, 0.0f, false},
    {"amiodarone 1000 mg", "N", nullptr, 0, "Cancelling the order.", f_amio, 0.0f, false},
    {"pediatric amiodarone 100 mg", "", nullptr, 10, "regular strength.", f_amio, 0.0f, false},
    {"amiodarone 150 mg et", "", tube, 12, "I won't give that by ET!", f_amio, 0.0f, false},
    {"stop amiodarone", "", nullptr, 2, "I don't get it.", f_amio, 0.0f, false},
    // Lidocaine as the alternative: 1 to 1.5 mg/kg.
    {"lidocaine 100 mg", "", v_fib, 0, nullptr, f_lido, 25.0f * 100.0f / 70.0f, true},
    {"lidocaine 100 g", "", nullptr, 0, "measure it that way.", f_lido, 0.0f, false},
    {"lidocaine 500 mg", "Y", nullptr, 0, "That seems like a lot.", f_lido, 25.0f * 500.0f / 70.0f,
     true},
    // Magnesium: 2 g; a child 25 to 50 mg/kg.
    {"magnesium 2 g", "", nullptr, 0, nullptr, f_mag, 2000.0f / 70.0f, true},
    {"magnesium 2 g", "Y", child_20, 0, "That seems like a lot.", f_mag, 100.0f, true},
    {"magnesium 4 cc", "", nullptr, 0, nullptr, f_mag, 2000.0f / 70.0f, true},
    {"magnesium 2 meq", "", nullptr, 11, "measure it that way.", f_mag, 0.0f, false},
    // Sedation: midazolam, etomidate (midazolam-equivalent mg/kg).
    {"midazolam 2 mg", "", nullptr, 0, nullptr, f_sed, 2.0f / 70.0f, true},
    {"versed 2 cc", "", nullptr, 11, "measure it that way.", f_sed, 0.0f, false},
    {"versed 10 mg", "N", nullptr, 0, "Cancelling the order.", f_sed, 0.0f, false},
    {"etomidate 10 mg", "", nullptr, 0, nullptr, f_sed, 10.0f / 70.0f / 3.0f, true},
    {"amidate 5 cc", "", nullptr, 0, nullptr, f_sed, 10.0f / 70.0f / 3.0f, true},
    {"midazolam 2 mg im", "", nullptr, 1, "Use a different route.", f_sed, 0.0f, false},
    // Norepinephrine: mcg/min for an adult, mcg/kg/min for a child.
    {"norepinephrine", "8{RET}", nullptr, 0, nullptr, f_norepi, 8.0f, true},
    {"levophed drip", "0.1{RET}", child_20, 0, nullptr, f_norepi, 2.0f, true},
    {"noradrenaline", "100{RET}N", nullptr, 0, "Cancelling the order.", f_norepi, 0.0f, false},
    {"norepi", "", no_line, 7, "No IV started yet.", f_norepi, 0.0f, false},
    {"norepinephrine et", "", tube, 12, "I won't give that by ET!", f_norepi, 0.0f, false},
    // The intraosseous needle: a line for every drug and fluid.
    {"io", "", no_line, 0, "IO needle in and flushed.", f_io, 1.0f, true},
    {"intraosseous", "", nullptr, 0, "IO needle in and flushed.", f_io, 1.0f, true},
    {"i.o.", "", io_only, 0, "The IO is already in.", f_io, 1.0f, false},
    {"stop io", "", nullptr, 0, "There's no IO in place.", f_io, 0.0f, false},
    {"stop io", "", io_only, 0, "Removing the IO needle.", f_io, 0.0f, true},
    {"epi 1 mg", "", io_only_arrest, 0, nullptr, f_last_epi, 4.0f, true},
    {"epi 1 mg io", "", nullptr, 0, "There's no IO in place.", f_last_epi, -1.0f, false},
    {"epi 1 mg intraosseous", "", io_only_arrest, 0, nullptr, f_epic, 10.0f, true},
    // Epinephrine: 1 mg, or 0.01 mg/kg.
    {"epi 1 mg", "", no_line, 7, "No IV started yet.", f_last_epi, -1.0f, false},
    {"epinephrine 0.1 mg", "", child_10_arrest, 0, nullptr, f_last_epi, 4.0f, true},
    {"epinephrine 100 mcg", "", child_10_arrest, 0, nullptr, f_epic, 10.0f, true},
    {"adrenaline 1 mg", "N", child_10_arrest, 0, "Cancelling the order.", f_last_epi, -1.0f,
     false},
    {"epi 0.1 mg", "Y", asystole, 0, "That's not very much.", f_last_epi, 4.0f, true},
    {"epi 1 mg", "N", nullptr, 0, "Cancelling the order.", f_last_epi, -1.0f, false},
    {"epi 20 mcg", "", nullptr, 0, nullptr, f_last_epi, 4.0f, true},
    // Atropine for a slow rhythm with a pulse: 1 mg, to 3 mg.
    {"atropine 1 mg", "", slow, 0, nullptr, f_tatr, 1.0f / 70.0f, true},
    {"atropine 1 mg", "", asystole, 0, nullptr, f_atropine_no_pulse, 1.0f, true},
    {"atropine 1000 microgram", "", slow, 0, nullptr, f_tatr, 1.0f / 70.0f, true},
    {"atropine 5 mg", "N", slow, 0, "Cancelling the order.", f_tatr, 0.0f, false},
    // Naloxone: IV, IO, IM or intranasal.
    {"naloxone 0.4 mg im", "", narcotic, 0, nullptr, f_narc, 1.0f - 60.0f * 0.4f / 70.0f * 0.5f,
     true},
    {"narcan 0.4 mg i.m.", "", narcotic, 0, nullptr, f_narc, 1.0f - 60.0f * 0.4f / 70.0f * 0.5f,
     true},
    {"naloxone 0.4 mg intramuscular", "", narcotic, 0, nullptr, f_narc,
     1.0f - 60.0f * 0.4f / 70.0f * 0.5f, true},
    {"narcan 4 mg intranasal", "", narcotic, 0, nullptr, f_narc, 0.0f, true},
    {"naloxone 2 mg nasal", "", narcotic, 0, nullptr, f_narc, 1.0f - 60.0f * 2.0f / 70.0f * 0.5f,
     true},
    {"naloxone 2 mg up the nose", "", narcotic, 0, nullptr, f_narc,
     1.0f - 60.0f * 2.0f / 70.0f * 0.5f, true},
    {"naloxone 400 micrograms", "", narcotic, 0, nullptr, f_narc, 1.0f - 60.0f * 0.4f / 70.0f, true},
    {"naloxone 0.4 mg po", "", narcotic, 1, "Use a different route.", f_narc, 1.0f, false},
    {"epi 0.5 mg im", "", nullptr, 1, "Use a different route.", f_last_epi, -1.0f, false},
    // Calcium chloride and gluconate: a third of the calcium per cc.
    {"calcium 10 cc", "", nullptr, 0, "Calcium chloride or gluconate?", f_ca, 8.0f, false},
    {"calcium chloride 10 cc", "", nullptr, 0, nullptr, f_ca, 8.0f + 40.0f * 10.0f / 70.0f, true},
    {"calcium gluconate 30 cc", "", nullptr, 0, nullptr, f_ca, 8.0f + 40.0f * 10.0f / 70.0f,
     true},
    {"calcium gluconate 10 cc", "N", nullptr, 0, "Cancelling the order.", f_ca, 8.0f, false},
    // Dextrose: 10 % for a child, 50 % for an adult.
    {"dextrose 25 g", "", nullptr, 0, nullptr, f_sgl, 171.0f, true},
    {"dextrose 1 amp", "", nullptr, 0, nullptr, f_sgl, 171.0f, true},
    {"dextrose 50 cc", "", child_10, 0, nullptr, f_sgl, 200.0f, true},
    {"adult dextrose 50 cc", "", child_10, 0, "For a child I draw up", f_sgl, 100.0f, false},
    {"dextrose 1 amp", "", child_10, 0, "Dextrose 10 % comes in bags:", f_sgl, 100.0f, false},
    // Insulin: the classic fall in glucose and a shift of potassium.
    {"insulin 10 units", "", nullptr, 0, nullptr, f_tk, 4.0f - 0.7f, true},
    {"insulin 3.5 units", "", nullptr, 0, nullptr, f_tk, 4.0f - 0.35f, true},
    {"insulin 30 units", "N", nullptr, 0, "Cancelling the order.", f_tk, 4.0f, false},
    {"insulin 10 mg", "", nullptr, 0, "Please reorder in 'units.'", f_tk, 4.0f, false},
    // Bicarbonate: for high potassium (or a sodium-channel poisoning).
    {"bicarb 50 meq", "", nullptr, 0, nullptr, f_bicarb_flag, 1.0f, true},
    {"bicarb 50 meq", "", high_potassium, 0, nullptr, f_bicarb_flag, 0.0f, true},
    {"bicarb 1 amp", "", high_potassium, 0, nullptr, f_bic, 24.0f + 7.0f * 50.0f / 70.0f, true},
    {"bicarb 50 mg", "", nullptr, 11, "measure it that way.", f_bic, 24.0f, false},
    // Blood for haemorrhage; saline.
    {"blood 500 cc", "", nullptr, 0, "Giving 500 cc of O negative blood.", f_vol,
     1.0f + 0.03f * 500.0f / 70.0f, true},
    {"prbc 2 units", "", nullptr, 0, "Giving 600 cc of O negative blood.", f_vol,
     1.0f + 0.03f * 600.0f / 70.0f, true},
    {"prbcs 1 unit", "", nullptr, 0, nullptr, f_hct,
     (40.0f * 80.0f + 60.0f * 300.0f / 70.0f) / (80.0f + 300.0f / 70.0f), true},
    {"prbc's 1 unit", "", nullptr, 0, "Giving 300 cc of O negative blood.", nullptr, 0.0f, true},
    {"blood 500", "", nullptr, 0, "with the proper units.", f_vol, 1.0f, false},
    {"blood 500 cc", "", no_line, 7, "No IV started yet.", f_vol, 1.0f, false},
    {"blood gas", "", nullptr, 0, "ABG's drawn.", f_vol, 1.0f, false},
    {"saline 1000 cc", "", nullptr, 0, "Giving 1000 cc of saline.", f_vol,
     1.0f + 0.03f * 1000.0f / 70.0f, true},
    {"saline", "140{RET}", io_only, 0, nullptr, f_iv_rate, 2.0f, true},
    {"saline 500 cc", "", no_line, 0, "No IV started yet.", f_vol, 1.0f, false},
    // Transcutaneous pacing: a rate, a current, a stop.
    {"pace 70", "", slow, 0, "Pads on.  Pacing at 70 a minute,", f_pace_rate, 70.0f, true},
    {"pacing", "80{RET}", slow, 0, nullptr, f_pace_rate, 80.0f, true},
    {"transcutaneous pacing at 60", "", slow, 0, nullptr, f_pace_rate, 60.0f, true},
    {"pace 80 ma", "", slow, 0, "current 80 mA.", f_pace_ma, 80.0f, true},
    {"pace 90 milliamps", "", child_10, 0, nullptr, f_pace_rate, 100.0f, true},
    {"pace 60 milliamp", "", pacing_70, 0, "Pacing at 70 a minute,", f_pace_ma, 60.0f, true},
    {"pace 60 milliampere", "", nullptr, 0, nullptr, f_pace_ma, 60.0f, true},
    {"pace 60 milliamperes", "", nullptr, 0, nullptr, f_pace_ma, 60.0f, true},
    {"pace 250 ma", "", nullptr, 0, "The pacer gives at most 200 mA.", f_pace_rate, 0.0f, false},
    {"pace 250", "", nullptr, 0, "from 30 to 180 a minute.", f_pace_rate, 0.0f, false},
    {"pace 70 per minute", "", slow, 0, nullptr, f_pace_rate, 70.0f, true},
    {"pacer 60", "", slow, 0, nullptr, f_pace_rate, 60.0f, true},
    {"stop pacing", "", pacing_70, 0, "Pacing stopped.", f_pace_rate, 0.0f, false},
    {"stop pacing", "", nullptr, 0, "We aren't pacing.", f_pace_rate, 0.0f, false},
    {"pace 70", "", awake, 0, nullptr, f_awake_pacing, 1.0f, true},
    {"pace 70", "", awake_sedated, 0, nullptr, f_awake_pacing, 0.0f, true},
    {"pace 70", "", stuporous, 0, nullptr, f_awake_pacing, 0.0f, true},
    {"pace 70 epi", "", nullptr, 6, "One step orders only!", f_pace_rate, 0.0f, false},
    // The biphasic defibrillator: at most 200 J; a child up to 10 J/kg.
    {"defib 200", "", v_fib, 0, nullptr, f_first_shock, 4.0f, true},
    {"shock 150", "", v_fib, 0, nullptr, f_shocks, 1.0f, true},
    {"defib 360", "", v_fib, 0, nullptr, f_joules, 200.0f, true},
    {"defib 360", "", v_fib, 0, nullptr, f_too_high, 1.0f, true},
    {"defibrillate 200", "", v_fib, 0, nullptr, f_too_high, 0.0f, true},
    {"shock 100", "Y", child_8_vf, 0, nullptr, f_too_high, 1.0f, true},
    {"shock 100", "N", child_8_vf, 0, "Cancelling the order.", f_shock_minute, -1.0f, false},
    {"shock 16", "", child_8_vf, 0, nullptr, f_too_high, 0.0f, true},
    {"defib", "150{RET}", v_fib, 0, nullptr, f_joules, 150.0f, true},
    {"defib", "0{RET}", v_fib, 0, "No energy set: no shock.", f_shock_minute, -1.0f, false},
    {"defib 200", "", awake, 0, nullptr, f_unsync, 1.0f, true},
    {"defib 200", "", awake, 0, nullptr, f_awake_shock, 1.0f, true},
    {"defib 200", "", awake_sedated, 0, nullptr, f_awake_shock, 0.0f, true},
    // Synchronized cardioversion.
    {"sync 100", "", v_tach_pulse, 0, nullptr, f_joules, 100.0f, true},
    {"sync 100", "", v_tach_pulse, 0, nullptr, f_unsync, 0.0f, true},
    {"cardiovert sync 120", "", atrial_fib, 0, nullptr, f_joules, 120.0f, true},
    {"synchronized cardioversion 100", "", v_tach_pulse, 0, nullptr, f_unsync, 0.0f, true},
    {"synchronised cardioversion 100", "", v_tach_pulse, 0, nullptr, f_joules, 100.0f, true},
    {"synchronous shock 100", "", atrial_fib, 0, nullptr, f_joules, 100.0f, true},
    {"sync", "100{RET}", v_tach_pulse, 0, nullptr, f_joules, 100.0f, true},
    {"cardiovert 100", "Y", v_tach_pulse, 0, nullptr, f_unsync, 0.0f, true},
    {"cardioversion 100", "N", v_tach_pulse, 0, nullptr, f_unsync, 1.0f, true},
    {"cardiovert 100", "Y", v_fib, 0, "there's no QRS to sync on.", f_shock_minute, -1.0f, false},
    {"stop cardiovert", "", v_fib, 2, "I don't get it.", f_shock_minute, -1.0f, false},
    {"sync 200", "", v_fib, 0, "there's no QRS to sync on.", f_shock_minute, -1.0f, false},
    {"sync 100", "", awake, 0, nullptr, f_awake_shock, 1.0f, true},
    {"sync 100", "", stuporous, 0, nullptr, f_awake_shock, 0.0f, true},
    // What today's practice no longer uses.
    {"bretylium 500 mg", "", no_line, 0, "Bretylium is no longer used.", nullptr, 0.0f, false},
    {"isoproterenol", "", nullptr, 0, "Isoproterenol is not used today.", nullptr, 0.0f, false},
    {"isuprel drip", "", nullptr, 0, "Epinephrine drip or pacing instead?", nullptr, 0.0f, false},
    {"mast", "", nullptr, 0, "MAST trousers are not used today.", nullptr, 0.0f, false},
    {"diazoxide 300 mg", "", nullptr, 0, "Diazoxide is not used today.", nullptr, 0.0f, false},
    {"thump", "", v_fib, 0, "No thump: the defibrillator", nullptr, 0.0f, false},
    {"hyperventilate", "", v_fib, 0, "No hyperventilation today: one breath", f_hyp, 0.0f, false},
    {"stop hyperventilating", "", v_fib, 0, "every 6 s with the tube", f_hyp, 0.0f, false},
    // Dopamine stays the classic second-line infusion.
    {"dopamine", "5{RET}", nullptr, 0, nullptr, f_dopamine, 5.0f, true},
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
