// The random source and the clock. random() is uniform in [0, 1) and never returns 1: it takes
// 24 random bits, exactly the precision of a float. Every randomize() starts a new sequence;
// with a run seed (--seed N) the sequences are reproducible, otherwise they come from the clock.
#include "platform/console.h"
#include "platform/frontend.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <ctime>

namespace vantrel {

namespace {

struct RandomSource {
    std::uint64_t state = 0x9E3779B97F4A7C15ull;
    std::uint64_t run_seed = 1;
    bool fixed = false;
    std::uint64_t randomize_calls = 0;
};

RandomSource source;

std::uint64_t splitmix(std::uint64_t& s) {
    std::uint64_t z = (s += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::uint64_t mix(std::uint64_t a, std::uint64_t b) {
    std::uint64_t s = a ^ (b * 0xD1B54A32D192ED03ull);
    return splitmix(s);
}

std::uint64_t clock_entropy() {
    return static_cast<std::uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

} // namespace

float random() {
    const std::uint64_t bits = splitmix(source.state) >> 40; // 24 bits
    return static_cast<float>(bits) * 0x1p-24f;
}

void randomize(double seed) {
    ++source.randomize_calls;
    if (source.fixed) {
        source.state = mix(source.run_seed, source.randomize_calls);
        return;
    }
    std::uint64_t seed_bits = 0;
    std::memcpy(&seed_bits, &seed, sizeof seed_bits);
    source.state = mix(mix(seed_bits, clock_entropy()), source.randomize_calls);
}

double timer_seconds() {
    return front_end().seconds_since_midnight();
}

double local_seconds_since_midnight() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t t = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    const double fraction = duration<double>(now - system_clock::from_time_t(t)).count();
    const double seconds =
        local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + std::max(fraction, 0.0);
    return seconds < 86400.0 ? seconds : 86399.0;
}

RandomPosition random_position() {
    return {source.state, source.randomize_calls};
}

void set_random_position(const RandomPosition& at) {
    source.state = at.state;
    source.randomize_calls = at.randomize_calls;
}

RandomSourceState random_source_state() {
    return {source.state, source.run_seed, source.randomize_calls, source.fixed};
}

void restore_random_source(const RandomSourceState& saved) {
    source.state = saved.state;
    source.run_seed = saved.run_seed;
    source.randomize_calls = saved.randomize_calls;
    source.fixed = saved.fixed;
}

void set_run_seed(bool fixed, unsigned long long seed) {
    source = RandomSource{};
    source.fixed = fixed;
    source.run_seed = fixed ? seed : clock_entropy();
    source.state = mix(source.run_seed, 0);
}

} // namespace vantrel
