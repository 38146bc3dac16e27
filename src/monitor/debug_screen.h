#pragma once
namespace vantrel {
void show_debug();
} // namespace vantrel
