#pragma once
namespace vantrel {
void select_rhythm();
} // namespace vantrel
