#pragma once
namespace vantrel {
void draw_chemistry();   // route 58
void draw_blood_gases(); // route 57
void glucose_strip();    // route 59
void take_temperature(); // procedure 5
} // namespace vantrel
