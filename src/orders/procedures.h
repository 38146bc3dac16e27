#pragma once
namespace vantrel {
// A route word alone (no drug) is the order for its line or tube.
void iv_line();        // code::iv alone
void et_tube();        // code::et alone
void ng_tube_order();  // code::ng alone
void hyperventilate(); // code::hyperventilate
void pacemaker();      // code::pacemaker
void central_access(); // code::intracardiac
} // namespace vantrel
