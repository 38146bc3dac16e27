#pragma once
namespace vantrel {
void draw_chemistry();   // code::chemistry (a route word)
void draw_blood_gases(); // code::blood_gas (a route word)
void glucose_strip();    // code::glucose_strip (a route word)
void take_temperature(); // code::temperature
} // namespace vantrel
