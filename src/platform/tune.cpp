// The tune language: L n note length 1/n of a whole note, O n octave 0..6, P n pause of 1/n,
// A..G a note (optionally # or + sharp, - flat, and its own length). Blanks are ignored and
// letters may be in either case. A whole note lasts 2 seconds.
#include "platform/console.h"
#include "platform/frontend.h"
#include "platform/page.h"

#include <algorithm>
#include <cctype>

namespace vantrel {

namespace {

constexpr double kWholeNoteSeconds = 2.0;

// Reads an unsigned number at i; returns `fallback` when there is none.
int read_count(std::string_view s, std::size_t& i, int fallback) {
    while (i < s.size() && s[i] == ' ') ++i;
    if (i >= s.size() || !std::isdigit(static_cast<unsigned char>(s[i]))) return fallback;
    long n = 0;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) {
        n = std::min(n * 10 + (s[i] - '0'), 100000L);
        ++i;
    }
    return static_cast<int>(n);
}

int semitone(char letter) {
    constexpr int steps[7] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G
    return steps[letter - 'A'];
}

} // namespace

std::vector<Note> parse_tune(std::string_view tune) {
    std::vector<Note> notes;
    int length = 4, octave = 4;
    std::size_t i = 0;
    while (i < tune.size()) {
        const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(tune[i++])));
        if (c == 'L') {
            const int n = read_count(tune, i, length);
            if (n >= 1) length = n;
        } else if (c == 'O') {
            octave = std::clamp(read_count(tune, i, octave), 0, 6);
        } else if (c == 'P') {
            const int n = read_count(tune, i, length);
            if (n >= 1) notes.push_back({-1, kWholeNoteSeconds / n});
        } else if (c >= 'A' && c <= 'G') {
            int pitch = octave * 12 + semitone(c);
            if (i < tune.size() && (tune[i] == '#' || tune[i] == '+'))
                ++pitch, ++i;
            else if (i < tune.size() && tune[i] == '-')
                --pitch, ++i;
            const int n = read_count(tune, i, length);
            notes.push_back({std::max(pitch, 0), kWholeNoteSeconds / (n >= 1 ? n : length)});
        }
        // Anything else (blanks, stray characters) is ignored.
    }
    return notes;
}

double tune_seconds(std::string_view tune) {
    double total = 0;
    for (const Note& n : parse_tune(tune)) total += n.seconds;
    return total;
}

void play_tune(std::string_view tune) {
    FrontEnd& fe = front_end();
    fe.present(page());
    fe.tune_started(tune);
    fe.play(parse_tune(tune));
}

} // namespace vantrel
