#pragma once
// The one state of the current patient. Every subsystem reads and writes its fields directly;
// the short names are the labels of the debug screen.
// docs/patient-state.md gives every field's unit, meaning, writers, readers and starting value.
#include <array>
#include <cstdint>

namespace vantrel {

using i16 = std::int16_t;

// Rhythm codes, the values of `ry`.
namespace rhythm {
constexpr i16 shocked = 0; // just shocked or thumped; replaced by the next selection
constexpr i16 v_fib = 1;   // ventricular fibrillation
constexpr i16 v_tach = 2;  // ventricular tachycardia
constexpr i16 asystole = 3;
constexpr i16 agonal = 4; // agonal idioventricular rhythm
constexpr i16 atrial_fib = 5;
constexpr i16 sinus = 6;
constexpr i16 block_2_to_1 = 7;   // second-degree AV block, 2:1
constexpr i16 complete_block = 8; // complete AV block
constexpr i16 no_p_waves = 9;     // case file only
constexpr i16 no_tracing = 10;    // case file only
} // namespace rhythm

// Special-problem types, the values of `xl`.
namespace problem {
constexpr i16 none = 0;
constexpr i16 rising_potassium = 1; // potassium rises during the first 18 minutes
constexpr i16 atrial_fib_drift = 2; // organised rhythms turn into atrial fibrillation
constexpr i16 swallowed_narcotic = 3;
constexpr i16 low_pressure_damage = 4;
constexpr i16 volume_recovers = 5; // volume recovers while catecholamines are high
constexpr i16 blood_loss = 6;
} // namespace problem

constexpr int kProblemFlags = 25; // management problems 1..25

struct PatientState {
    // Case identity and clock
    i16 xl = 0;
    float wt = 70.0f;
    i16 cy = -1;
    i16 clock_hour = 0;
    i16 clock_minute = 0;

    // Chemistry and body
    float bic = 24.0f, tk = 4.0f, k = 4.0f, ca = 8.0f, sgl = 100.0f, temp = 98.6f, vol = 1.0f;
    float hct = 40.0f, bun = 15.0f, narc = 0.0f, dig = 0.0f, tatr = 0.0f, epic = 0.0f, lido = 0.0f;

    // Airway, lines, infusions and external measures
    i16 et = 0, hyp = 0, iv = 0, iv_access_minute = 0;
    float iv_rate = 0.0f, kcl_per_liter = 0.0f;
    i16 glucose_insulin_on = 0;
    float dobutamine_rate = 0.0f, dopamine_rate = 0.0f, isoproterenol_rate = 0.0f;
    float epinephrine_rate = 0.0f, lidocaine_rate = 0.0f;
    i16 lidocaine_given = 0, heat = 0;
    float mast = 0.0f;
    i16 ng_tube = 0;
    float last_shock_joules = 200.0f;

    // Damage and case constants
    float ad = 0.0f, cns = 0.0f;
    i16 dwn = 0;
    float S = 0.0f, res = 0.0f, fps = 0.0f, cbs = 0.0f, icb = 0.0f, imi = 0.0f, fd = 0.0f;

    // Drug effects
    float dea = 0.0f, dec = 0.0f, dcb = 0.0f, dfe = 0.0f, dfv = 0.0f;

    // Derived cardiac parameters, recomputed every minute
    float fv = 1.0f, au = 1.0f, ct = 1.0f, dr = 0.0f, cb = 0.0f, fp = 0.0f;

    // Rhythm and trace parameters
    i16 ry = rhythm::sinus;
    float heart_rate = 0.0f, rr = 30.0f, pr = 8.0f, stl = 9.0f;
    i16 qrs = 1, t = 1, st = 1, p_wave_shape = 0;

    // Vital signs
    float bp = 0.0f;

    // Laboratory and evaluation
    i16 lab_age = 61, gas_age = 61;
    float lab_bic = 0.0f, lab_k = 0.0f, lab_ca = 0.0f, lab_sgl = 0.0f, lab_bun = 0.0f;
    float gas_bic = 0.0f, gas_hgb = 0.0f, gas_pco2 = 0.0f;
    std::array<i16, kProblemFlags + 1> problem_flags{}; // index 1..25; 0 unused
    i16 outcome_index = 0;

    // Current room only: the classic room never reads or writes these, so they stay at their
    // defaults there. The orders of the current room set them; its model steps read them.
    i16 io = 0;        // intraosseous needle in place (a line for every drug and fluid)
    float amio = 0.0f; // amiodarone level, mg/kg in the body (decays in the model)
    float sed = 0.0f;  // procedural sedation level, midazolam-equivalent mg/kg
    float mag = 0.0f;  // magnesium given, mg/kg (decays in the model)
    float norepinephrine_rate = 0.0f; // mcg/min
    i16 pace_rate = 0;                // transcutaneous pacing rate ordered; 0 = not pacing
    float pace_ma = 0.0f;             // pacing current, mA (0 = the device's default)
    i16 pace_captured = 0;            // set by the model each minute while pacing captures
    i16 low_flow_minutes = 0;         // consecutive minutes with a systolic under the age's floor
    i16 hypoglycaemic_minutes = 0;    // consecutive minutes with a glucose under 40 mg/dl
    i16 pulseless_since = -1;         // minute the current arrest began (-1 = a pulse)
    // What the current room's checklist and evaluation need (minutes are `cy`; -1 = never).
    i16 shockable_since = -1;    // minute V-fib or pulseless V-tach began (the current episode)
    i16 nonshockable_since = -1; // minute asystole, agonal or a pulseless block began
    i16 first_shock_minute = -1, shocks_in_arrest = 0, last_epi_minute = -1;
    i16 antiarrhythmic_given = 0;   // amiodarone or lidocaine after the third shock
    i16 atropine_without_pulse = 0; // atropine given while pulseless
    i16 unsync_shock_with_pulse = 0, awake_shock_unsedated = 0, awake_pacing_unsedated = 0;
    i16 energy_too_high = 0, bicarbonate_unindicated = 0;
    i16 last_shock_minute = -1;       // minute (`cy`) of the last shock given; -1 = none yet
    i16 sodium_channel_poisoning = 0; // 1: the case is a sodium-channel-blocker poisoning
    // Kept by the current room's model (1 = the checkpoint's fault happened; energy_too_high
    // goes from 1 to 2 once the model has taken the shock's harm, so a later shock shows anew).
    float amio_seen = 0.0f;       // amiodarone level after the last minute's decay, mg/kg
    float amio_fresh = 0.0f;      // amiodarone given lately (its fast-dose hypotension), mg/kg
    i16 third_shock_minute = -1;  // minute the third shock in arrest was seen
    i16 arrest_shocks_seen = 0;   // shocks_in_arrest as the model last saw it
    i16 arrest_shock_minute = -1; // minute of the last shock of an arrest (first of an episode)
    i16 return_minute = -1;       // minute a pulse came back after the last pulseless minute
    i16 late_first_shock = 0;
    i16 late_epinephrine = 0;
    i16 epinephrine_gap = 0;
    i16 no_antiarrhythmic = 0;
    i16 low_after_return = 0;
};

extern PatientState ps;

} // namespace vantrel
