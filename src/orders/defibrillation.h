#pragma once
namespace vantrel {
void defibrillate(); // procedure 1
} // namespace vantrel
