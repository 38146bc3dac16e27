#pragma once
#include <cstdint>
#include <initializer_list>

namespace vantrel {
void give_bicarbonate();
void give_epinephrine();
void give_bretylium();
void give_atropine();
void give_naloxone();
void give_digoxin();
void give_morphine();
void give_diazoxide();
void give_dextrose();
void give_insulin();
void give_verapamil();
void give_calcium();
void give_propranolol();

// Atropine beyond this total per kilogram has no further effect.
inline constexpr float kAtropineCap = 0.03f;
// The atropine action on a beating heart: `dose` mg/kg, as much of it as the cap leaves, speeds
// the rate and eases a block (below a small total it slows the heart instead).
void atropine_on_the_heart(float dose);

// How one ordered unit turns into the drug's own dose unit: amount × times / divided_by.
struct UnitFactor {
    std::int16_t unit;
    float times;
    float divided_by = 1.0f;
};

// `amount_per_kg` of the current order in the drug's own unit: the factor named for the
// order's unit, or `other_units` for every unit not named.
float dose_per_kg(float other_units, std::initializer_list<UnitFactor> named);

// The nurse's plausibility questions, lower bound first (a dose can fail only one of them);
// false when the user withdrew the order.
bool dose_stands(bool too_small, bool too_large);
} // namespace vantrel
