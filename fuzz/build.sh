#!/bin/sh
# Builds the order-line fuzz target with clang and libFuzzer (with AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs it.
#   fuzz/build.sh [SECONDS]      default 60; 0 builds only
# The build, the corpus and any crash files go to build-fuzz/ at the top of the repository.
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
out="$here/build-fuzz"
seconds=${1:-60}
mkdir -p "$out/corpus"

# The core sources the scan and the check need, and the page they print the echo on.
sources="
  src/orders/vocabulary.cpp src/orders/order_scan.cpp src/orders/order_check.cpp
  src/platform/screen.cpp src/platform/page.cpp src/platform/font.cpp
  src/platform/frontend.cpp src/platform/number_format.cpp src/platform/jumps.cpp
  src/platform/keyboard.cpp src/platform/random_clock.cpp src/platform/text_file.cpp
  src/platform/tune.cpp src/platform/speaker.cpp src/platform/headless_frontend.cpp
"
cd "$here"
clang++ -std=c++20 -O1 -g -Wall -Wextra -Wpedantic -Wdouble-promotion -I src \
    -fsanitize=fuzzer,address,undefined,float-cast-overflow -fno-sanitize-recover=undefined \
    -fno-omit-frame-pointer $sources fuzz/order_line_fuzz.cpp -o "$out/order_line_fuzz"

# Seeds: typical orders; a dictionary of the vocabulary's words.
printf 'lidocaine 100 mg iv ' > "$out/corpus/seed1"
printf 'epi 1 mg 2' > "$out/corpus/seed2"
printf 'd/c insulin/glucose drip.' > "$out/corpus/seed3"
printf '2 amps bicarb, .5 mg/kg' > "$out/corpus/seed4"
grep -o '{"[^"]*", [0-9]*}' src/orders/vocabulary.cpp | sed -E 's/\{("[^"]*").*/\1/' \
    > "$out/order_words.dict"

[ "$seconds" -gt 0 ] || exit 0
cd "$out"
exec ./order_line_fuzz -max_len=44 -max_total_time="$seconds" -dict=order_words.dict \
    -print_final_stats=1 corpus
