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

// The fields of the patient state in their order, each as X(type, name, start value). The
// struct itself, its reset, the comparison run's copy and every walk over the fields (the tests'
// field-by-field comparison) are made from this one list, so a field added here reaches each.
// clang-format off
#define VANTREL_PATIENT_FIELDS(X)                                                                  \
    /* Case identity and clock */                                                                  \
    X(i16, xl, 0)                                                                                  \
    X(float, wt, 70.0f)                                                                            \
    X(i16, cy, -1)                                                                                 \
    X(i16, clock_hour, 0)                                                                          \
    X(i16, clock_minute, 0)                                                                        \
    /* Chemistry and body */                                                                       \
    X(float, bic, 24.0f)                                                                           \
    X(float, tk, 4.0f)                                                                             \
    X(float, k, 4.0f)                                                                              \
    X(float, ca, 8.0f)                                                                             \
    X(float, sgl, 100.0f)                                                                          \
    X(float, temp, 98.6f)                                                                          \
    X(float, vol, 1.0f)                                                                            \
    X(float, hct, 40.0f)                                                                           \
    X(float, bun, 15.0f)                                                                           \
    X(float, narc, 0.0f)                                                                           \
    X(float, dig, 0.0f)                                                                            \
    X(float, tatr, 0.0f)                                                                           \
    X(float, epic, 0.0f)                                                                           \
    X(float, lido, 0.0f)                                                                           \
    /* Airway, lines, infusions and external measures */                                           \
    X(i16, et, 0)                                                                                  \
    X(i16, hyp, 0)                                                                                 \
    X(i16, iv, 0)                                                                                  \
    X(i16, iv_access_minute, 0)                                                                    \
    X(float, iv_rate, 0.0f)                                                                        \
    X(float, kcl_per_liter, 0.0f)                                                                  \
    X(i16, glucose_insulin_on, 0)                                                                  \
    X(float, dobutamine_rate, 0.0f)                                                                \
    X(float, dopamine_rate, 0.0f)                                                                  \
    X(float, isoproterenol_rate, 0.0f)                                                             \
    X(float, epinephrine_rate, 0.0f)                                                               \
    X(float, lidocaine_rate, 0.0f)                                                                 \
    X(i16, lidocaine_given, 0)                                                                     \
    X(i16, heat, 0)                                                                                \
    X(float, mast, 0.0f)                                                                           \
    X(i16, ng_tube, 0)                                                                             \
    X(float, last_shock_joules, 200.0f)                                                            \
    /* Damage and case constants */                                                                \
    X(float, ad, 0.0f)                                                                             \
    X(float, cns, 0.0f)                                                                            \
    X(i16, dwn, 0)                                                                                 \
    X(float, S, 0.0f)                                                                              \
    X(float, res, 0.0f)                                                                            \
    X(float, fps, 0.0f)                                                                            \
    X(float, cbs, 0.0f)                                                                            \
    X(float, icb, 0.0f)                                                                            \
    X(float, imi, 0.0f)                                                                            \
    X(float, fd, 0.0f)                                                                             \
    /* Drug effects */                                                                             \
    X(float, dea, 0.0f)                                                                            \
    X(float, dec, 0.0f)                                                                            \
    X(float, dcb, 0.0f)                                                                            \
    X(float, dfe, 0.0f)                                                                            \
    X(float, dfv, 0.0f)                                                                            \
    /* Derived cardiac parameters, recomputed every minute */                                      \
    X(float, fv, 1.0f)                                                                             \
    X(float, au, 1.0f)                                                                             \
    X(float, ct, 1.0f)                                                                             \
    X(float, dr, 0.0f)                                                                             \
    X(float, cb, 0.0f)                                                                             \
    X(float, fp, 0.0f)                                                                             \
    /* Rhythm and trace parameters */                                                              \
    X(i16, ry, rhythm::sinus)                                                                      \
    X(float, heart_rate, 0.0f)                                                                     \
    X(float, rr, 30.0f)                                                                            \
    X(float, pr, 8.0f)                                                                             \
    X(float, stl, 9.0f)                                                                            \
    X(i16, qrs, 1)                                                                                 \
    X(i16, t, 1)                                                                                   \
    X(i16, st, 1)                                                                                  \
    X(i16, p_wave_shape, 0)                                                                        \
    /* Vital signs */                                                                              \
    X(float, bp, 0.0f)                                                                             \
    /* Laboratory and evaluation */                                                                \
    X(i16, lab_age, 61)                                                                            \
    X(i16, gas_age, 61)                                                                            \
    X(float, lab_bic, 0.0f)                                                                        \
    X(float, lab_k, 0.0f)                                                                          \
    X(float, lab_ca, 0.0f)                                                                         \
    X(float, lab_sgl, 0.0f)                                                                        \
    X(float, lab_bun, 0.0f)                                                                        \
    X(float, gas_bic, 0.0f)                                                                        \
    X(float, gas_hgb, 0.0f)                                                                        \
    X(float, gas_pco2, 0.0f)                                                                       \
    X(ProblemFlags, problem_flags, {}) /* index 1..25; 0 unused */                                 \
    X(i16, outcome_index, 0)                                                                       \
    /* Current room only: the classic room never reads or writes these, so they stay at their      \
       defaults there. The orders of the current room set them; its model steps read them. */      \
    X(i16, io, 0) /* intraosseous needle in place (a line for every drug and fluid) */             \
    X(float, amio, 0.0f) /* amiodarone level, mg/kg in the body (decays in the model) */           \
    X(float, sed, 0.0f) /* procedural sedation level, midazolam-equivalent mg/kg */                \
    X(float, mag, 0.0f) /* magnesium given, mg/kg (decays in the model) */                         \
    X(float, norepinephrine_rate, 0.0f) /* mcg/min */                                              \
    X(i16, pace_rate, 0) /* transcutaneous pacing rate ordered; 0 = not pacing */                  \
    X(float, pace_ma, 0.0f) /* pacing current, mA (0 = the device's default) */                    \
    X(i16, pace_captured, 0) /* set by the model each minute while pacing captures */              \
    X(i16, low_flow_minutes, 0) /* consecutive minutes with a systolic under the age's floor */    \
    X(i16, hypoglycaemic_minutes, 0) /* consecutive minutes with a glucose under 40 mg/dl */       \
    X(i16, pulseless_since, -1) /* minute the current arrest began (-1 = a pulse) */               \
    /* What the current room's checklist and evaluation need (minutes are `cy`; -1 = never). */    \
    X(i16, shockable_since, -1) /* minute V-fib or pulseless V-tach began (the current episode) */ \
    X(i16, nonshockable_since, -1) /* minute asystole, agonal or a pulseless block began */        \
    X(i16, first_shock_minute, -1)                                                                 \
    X(i16, shocks_in_arrest, 0)                                                                    \
    X(i16, last_epi_minute, -1)                                                                    \
    X(i16, antiarrhythmic_given, 0) /* amiodarone or lidocaine after the third shock */            \
    X(i16, atropine_without_pulse, 0) /* atropine given while pulseless */                         \
    X(i16, unsync_shock_with_pulse, 0)                                                             \
    X(i16, awake_shock_unsedated, 0)                                                               \
    X(i16, awake_pacing_unsedated, 0)                                                              \
    X(i16, energy_too_high, 0)                                                                     \
    X(i16, bicarbonate_unindicated, 0)                                                             \
    X(i16, last_shock_minute, -1) /* minute (`cy`) of the last shock given; -1 = none yet */       \
    X(i16, sodium_channel_poisoning, 0) /* 1: the case is a sodium-channel-blocker poisoning */    \
    /* Kept by the current room's model (1 = the checkpoint's fault happened; energy_too_high      \
       goes from 1 to 2 once the model has taken the shock's harm, so a later shock shows          \
       anew). */                                                                                   \
    X(float, amio_seen, 0.0f) /* amiodarone level after the last minute's decay, mg/kg */          \
    X(float, amio_fresh, 0.0f) /* amiodarone given lately (its fast-dose hypotension), mg/kg */    \
    X(i16, third_shock_minute, -1) /* minute the third shock in arrest was seen */                 \
    X(i16, arrest_shocks_seen, 0) /* shocks_in_arrest as the model last saw it */                  \
    /* minute of the last shock of an arrest (first of an episode) */                              \
    X(i16, arrest_shock_minute, -1)                                                                \
    X(i16, return_minute, -1) /* minute a pulse came back after the last pulseless minute */       \
    X(i16, late_first_shock, 0)                                                                    \
    X(i16, late_epinephrine, 0)                                                                    \
    X(i16, epinephrine_gap, 0)                                                                     \
    X(i16, no_antiarrhythmic, 0)                                                                   \
    X(i16, low_after_return, 0)

// clang-format on

using ProblemFlags = std::array<i16, kProblemFlags + 1>;

// The members are declared from the list, with their start values.
struct PatientState {
#define VANTREL_DECLARE(type, name, start) type name = start;
    VANTREL_PATIENT_FIELDS(VANTREL_DECLARE)
#undef VANTREL_DECLARE
};

// Calls visit(name, &PatientState::name) for every field, in the list's order.
template <class Visit> constexpr void for_each_patient_field(Visit&& visit) {
#define VANTREL_VISIT(type, name, start) visit(#name, &PatientState::name);
    VANTREL_PATIENT_FIELDS(VANTREL_VISIT)
#undef VANTREL_VISIT
}

extern PatientState ps;

} // namespace vantrel
