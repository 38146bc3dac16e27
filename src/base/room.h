#pragma once
// The room the run plays in, chosen once at start (--room) and kept across cases and menus.
// The classic room is the program as it always was; the current room stocks and models today's
// resuscitation practice. Only the current room's own tables and steps consult this: no classic
// path tests it.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vantrel {

enum class Room : std::int16_t { classic = 0, current = 1 };

Room room();
void set_room(Room r);
inline bool in_current_room() {
    return room() == Room::current;
}

// "classic" or "current": the names on the command line, in the case record and on titles.
std::string_view room_name(Room r);
std::optional<Room> room_from_name(std::string_view name);

// The data file that holds a text of the run's room: "current/NAME" in the current room (its
// instructions, outcome and evaluation texts, and one teaching file per case), NAME in the
// classic room.
std::string room_file(std::string_view name);

} // namespace vantrel
