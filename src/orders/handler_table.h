#pragma once
// A table of order handlers by vocabulary code, as the classic and the current room's dispatchers
// keep them.
#include <cstdint>
#include <span>

namespace vantrel {

struct Handler {
    std::int16_t code;
    void (*handle)();
};

// The handler for `code` in `table`; none when the table has no entry for it.
inline const Handler* find_handler(std::span<const Handler> table, std::int16_t code) {
    for (const Handler& h : table)
        if (h.code == code) return &h;
    return nullptr;
}

} // namespace vantrel
