#pragma once
namespace vantrel {
bool question_low_dose(); // true when the user keeps the order
bool question_high_dose();
} // namespace vantrel
