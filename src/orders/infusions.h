#pragma once
namespace vantrel {
void give_lidocaine();
void set_catecholamine_infusion(); // codes 32, 33, 34, 40
void set_glucose_insulin();
void set_temperature_measure(); // codes 37, 38
void set_iv_fluid();
void ask_iv_rate();
void add_potassium();
} // namespace vantrel
