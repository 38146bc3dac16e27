#pragma once
namespace vantrel {
void apply_case_drift();
void derive_heart_parameters();
void apply_drug_kinetics();
void check_problems_each_minute();
void clamp_heart_parameters();
void end_of_minute_update();
} // namespace vantrel
