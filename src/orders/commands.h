#pragma once
namespace vantrel {
void mast_trousers();    // 90
void give_oxygen();      // 91
void do_cpr();           // 92
void show_chart();       // 93
void show_diagnosis();   // 94
void drug_not_stocked(); // 95
void precordial_thump(); // 96
void dose_per_weight();  // 97
} // namespace vantrel
