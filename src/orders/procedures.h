#pragma once
namespace vantrel {
void iv_line();        // route 50 alone
void et_tube();        // route 52 alone
void ng_tube_order();  // route 53 alone
void hyperventilate(); // procedure 6
void pacemaker();      // procedure 9
void central_access(); // procedure 10
} // namespace vantrel
