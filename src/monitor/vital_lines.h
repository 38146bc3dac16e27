#pragma once
namespace vantrel {
void compose_vital_lines();
} // namespace vantrel
