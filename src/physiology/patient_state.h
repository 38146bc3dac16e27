#pragma once
// The one record of the current patient. Every subsystem reads and writes its fields directly;
// the short names are the labels of the debug screen.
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
};

extern PatientState ps;

} // namespace vantrel
