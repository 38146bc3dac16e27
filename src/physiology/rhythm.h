#pragma once
namespace vantrel {
void select_rhythm();

// The parts of the selection, open to tests.
float arrest_push();         // extra fibrillation chance of a long arrest in an organised rhythm
float acid_offset();         // distance of the bicarbonate from 24
void set_trace_parameters(); // qrs, t, st, rr, pr, stl of an organised rhythm
} // namespace vantrel
