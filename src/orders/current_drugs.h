#pragma once
namespace vantrel {
// The current room's drugs and fluids: each checks its dose against the patient's weight (the
// nurse's questions), gives it and notes what the checklist needs.
void current_epinephrine();
void current_atropine();
void current_naloxone();
void current_bicarbonate();
void current_dextrose();
void current_insulin();
void current_calcium();
void current_amiodarone();
void current_lidocaine();
void current_magnesium();
void current_midazolam();
void current_etomidate();
void current_norepinephrine();
void current_blood();
void current_saline();
} // namespace vantrel
