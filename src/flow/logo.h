#pragma once
namespace vantrel {
// The opening graphic.
void draw_logo();
} // namespace vantrel
