#pragma once
// The strips of the rhythm drill: every rhythm the monitor draws, and the P-wave, QRS, ST and T
// variants and rates it draws them with, each set up in the patient state as the model would
// leave it, so that the monitor's own strip code draws them.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace vantrel::drill {

// What the choices of a strip are drawn from: look-alikes of one family.
enum class Family : std::uint8_t { arrest, rhythm, waves };

// The body a variant of a strip comes from; what is not named stays as a healthy adult's.
struct Body {
    float au = 1.1f;       // automaticity: the sinus rate
    float cb = 0.0f;       // conduction block: the PR interval, the block and the QRS
    float k = 4.0f;        // potassium
    float ca = 9.0f;       // calcium
    float ad = 0.0f;       // acute damage of the heart muscle
    float temp = 98.6f;    // temperature (F)
    float ct = 1.0f;       // contractility (the size of fibrillation waves with `au`)
    std::int16_t p = 1;    // P wave: 1 upright, 2 biphasic
    const char* note = ""; // what this variant adds to the strip's tell; may be empty
};

struct StripKind {
    std::string_view id; // kept in the drill's records and schedule: never renamed
    std::int16_t rhythm; // the monitor's rhythm code
    Family family;
    std::string_view name;  // the answer as the choices list it
    std::string_view brief; // the name in the round's summary (at most 24 characters)
    std::string_view tell;  // what tells it, as an instructor says it
    std::span<const Body> variants;
};

std::span<const StripKind> strip_kinds();
const StripKind* find_kind(std::string_view id);

// Sets the patient state up for the variant and draws the strip into the monitor's box of the
// page (the box itself included); the rate the monitor measured on it, a minute's beats.
int draw_strip(const StripKind& kind, std::size_t variant);

} // namespace vantrel::drill
