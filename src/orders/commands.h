#pragma once
namespace vantrel {
void mast_trousers();    // code::mast
void give_oxygen();      // code::oxygen
void do_cpr();           // code::cpr
void show_chart();       // code::history
void show_diagnosis();   // code::diagnosis
void drug_not_stocked(); // code::not_stocked
void precordial_thump(); // code::thump
void dose_per_weight();  // code::per_weight
} // namespace vantrel
