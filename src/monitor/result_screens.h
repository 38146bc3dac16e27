#pragma once
namespace vantrel {
void show_iv_started();
void show_chemistry_results();
void show_blood_gas_results();
} // namespace vantrel
