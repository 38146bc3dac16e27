#pragma once
namespace vantrel {
void enter_line();   // free-text line at row 18 from column 31 into input_line / line_typed
void enter_number(); // number at row 18 from column 35 into entered_number
} // namespace vantrel
