#pragma once
namespace vantrel {
void show_iv_started();
void show_chemistry_results();
void show_blood_gas_results();

// The pH of the blood-gas snapshot; always finite, whatever the snapshot holds.
float blood_gas_ph();
} // namespace vantrel
