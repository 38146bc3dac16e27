#pragma once
namespace vantrel {
void check_order();
void show_reply(int n);
} // namespace vantrel
