#pragma once
namespace vantrel {
void current_defibrillate(); // the current room's biphasic shock, plain or synchronized
} // namespace vantrel
