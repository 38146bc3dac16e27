#pragma once
namespace vantrel {
void draw_rhythm_strip();
} // namespace vantrel
