#pragma once
namespace vantrel {
void order_prompt();
void reset_order_record();
} // namespace vantrel
