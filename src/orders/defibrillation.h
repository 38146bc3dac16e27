#pragma once
namespace vantrel {
void defibrillate(); // code::defib
} // namespace vantrel
