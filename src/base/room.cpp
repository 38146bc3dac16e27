#include "base/room.h"

namespace vantrel {

namespace {
Room chosen = Room::classic;
}

Room room() {
    return chosen;
}

void set_room(Room r) {
    chosen = r;
}

std::string_view room_name(Room r) {
    return r == Room::current ? "current" : "classic";
}

std::optional<Room> room_from_name(std::string_view name) {
    if (name == "classic") return Room::classic;
    if (name == "current") return Room::current;
    return std::nullopt;
}

std::string room_file(std::string_view name) {
    if (chosen == Room::current) return "current/" + std::string(name);
    return std::string(name);
}

} // namespace vantrel
