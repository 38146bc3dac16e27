#pragma once
namespace vantrel {
void apply_case_drift();
void derive_heart_parameters();
void apply_drug_kinetics();
void check_problems_each_minute();
void clamp_heart_parameters();
void end_of_minute_update();

// The model's part of a minute, as a case runs it: the case's drift, the cardiac parameters, the
// drug effects, the problems noticed, then the rhythm. The monitor and the end-of-minute update
// follow it (run_minute_steps).
void run_model_steps();
} // namespace vantrel
