#!/usr/bin/env bash
# Builds a libFuzzer target of fuzz/ with clang (AddressSanitizer, UndefinedBehaviorSanitizer and
# the float-to-int overflow check) and runs it.
#   fuzz/build.sh [SECONDS]                          the order-line target; default 60; 0 builds only
#   fuzz/build.sh TARGET [SECONDS] [libFuzzer options...]
#   fuzz/build.sh all                                builds every target, runs none
# TARGET names fuzz/TARGET_fuzz.cpp (with or without "_fuzz"). The build, the corpora and any
# crash files go to build-fuzz/ at the top of the repository: new inputs to
# build-fuzz/corpus/TARGET (the small seeds of fuzz/corpus/TARGET are only read), crashes to
# build-fuzz/artifacts/TARGET/. Two targets may be built and run at once. VANTREL_JOBS limits
# the compiles run at once. Without clang's libFuzzer the script builds nothing and exits with 77.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
out="$here/build-fuzz"
cd "$here"

target=order_line
if [ $# -gt 0 ] && ! [[ $1 =~ ^[0-9]+$ ]]; then
    target=${1%.cpp}
    target=${target%_fuzz}
    shift
fi
seconds=${1:-60}
[ $# -gt 0 ] && shift
[ "$target" = all ] && seconds=0
[ "$target" = all ] || [ -f "fuzz/${target}_fuzz.cpp" ] || {
    echo "no fuzz target fuzz/${target}_fuzz.cpp" >&2
    exit 2
}
mkdir -p "$out/obj"
[ "$target" = all ] || mkdir -p "$out/corpus/$target" "$out/artifacts/$target"

CXX=${CXX:-clang++}
# The targets need a compiler with libFuzzer (clang and its runtime): a small probe says so.
probe=$(mktemp -d "${TMPDIR:-/tmp}/vantrel-fuzz-probe-XXXXXX")
printf 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }\n' \
    >"$probe/probe.cpp"
if ! command -v "$CXX" >/dev/null 2>&1 ||
    ! "$CXX" -fsanitize=fuzzer "$probe/probe.cpp" -o "$probe/probe" >/dev/null 2>&1; then
    rm -rf "$probe"
    echo "fuzz/build.sh: $CXX with libFuzzer (clang's -fsanitize=fuzzer) is not available: no fuzz target built" >&2
    exit 77
fi
rm -rf "$probe"
sanitize="-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=undefined"
# Read by the shell of ninja's commands: the quotes of the path macros survive it.
flags="-std=c++20 -O1 -g -fno-omit-frame-pointer -Wall -Wextra -Wpedantic -Wdouble-promotion \
-I$here/src -DVANTREL_SOURCE_DATA='\"$here/data\"' -DVANTREL_INSTALL_DATA='\"$here/data\"' \
-DVANTREL_TEST_FIXTURES='\"$here/tests/fixtures\"'"

# The whole core as CMake builds it: every src/*.cpp but the program entries (src/main.cpp and
# the browser's src/web_main.cpp) and the device front ends' folders. The order-line target keeps its own
# records and needs only the scan, the check and the page they print on.
mapfile -t core < <(find src -name '*.cpp' |
    grep -Ev '^src/(main|web_main)\.cpp$|^src/platform/frontends/(terminal|sdl|web)/' | sort)
order_line_sources="src/base/shared_state.cpp src/base/room.cpp src/orders/vocabulary.cpp src/orders/order_scan.cpp
  src/orders/order_check.cpp src/orders/current_vocabulary.cpp src/orders/current_check.cpp
  src/platform/screen.cpp src/platform/page.cpp src/platform/font.cpp
  src/platform/frontend.cpp src/platform/number_format.cpp src/platform/jumps.cpp
  src/platform/keyboard.cpp src/platform/random_clock.cpp src/platform/text_file.cpp
  src/platform/tune.cpp src/platform/speaker.cpp src/platform/frontends/headless/headless_frontend.cpp
  src/platform/bounded_file.cpp"

object_of() { echo "obj/$(echo "$1" | tr / _).o"; }

# A small ninja file, so that only what changed is compiled again (header dependencies
# included) and the objects are shared by every target.
{
    echo "cxx = $CXX"
    echo "flags = $flags $sanitize"
    echo "rule cc"
    echo '  command = $cxx $flags -fsanitize=fuzzer-no-link -MD -MF $out.d -c $in -o $out'
    echo '  depfile = $out.d'
    echo '  deps = gcc'
    echo "rule link"
    echo '  command = $cxx $flags -fsanitize=fuzzer $in -o $out'
    for src in "${core[@]}" fuzz/*_fuzz.cpp; do
        echo "build $(object_of "$src"): cc $here/$src"
    done
    core_objects=""
    for src in "${core[@]}"; do core_objects+=" $(object_of "$src")"; done
    line_objects=""
    for src in $order_line_sources; do line_objects+=" $(object_of "$src")"; done
    for f in fuzz/*_fuzz.cpp; do
        name=$(basename "$f" .cpp)
        if [ "$name" = order_line_fuzz ]; then
            echo "build $name: link $(object_of "$f")$line_objects"
        else
            echo "build $name: link $(object_of "$f")$core_objects"
        fi
    done
} >"$out/build.ninja.$$"
# One ninja at a time in the shared directory; the others wait for it.
exec 9>"$out/.lock"
flock 9
mv "$out/build.ninja.$$" "$out/build.ninja"
jobs=()
[ -n "${VANTREL_JOBS:-}" ] && jobs=(-j "$VANTREL_JOBS")
if [ "$target" = all ]; then
    mapfile -t every < <(for f in fuzz/*_fuzz.cpp; do basename "$f" .cpp; done)
    ninja -C "$out" "${jobs[@]}" "${every[@]}"
    echo "built ${every[*]} in $out"
    exit 0
fi
ninja -C "$out" "${jobs[@]}" "${target}_fuzz"
flock -u 9
exec 9>&-
echo "built $out/${target}_fuzz"

options=(-max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$out/artifacts/$target/")
corpora=("$out/corpus/$target")
[ -d "fuzz/corpus/$target" ] && corpora+=("fuzz/corpus/$target")
[ -f "fuzz/$target.dict" ] && options+=(-dict="fuzz/$target.dict")
if [ "$target" = order_line ]; then
    # Seeds: typical orders; a dictionary of the vocabulary's words; a line is 44 places.
    printf 'lidocaine 100 mg iv ' >"$out/corpus/order_line/seed1"
    printf 'epi 1 mg 2' >"$out/corpus/order_line/seed2"
    printf 'd/c insulin/glucose drip.' >"$out/corpus/order_line/seed3"
    printf '2 amps bicarb, .5 mg/kg' >"$out/corpus/order_line/seed4"
    grep -o '{"[^"]*", [0-9]*}' src/orders/vocabulary.cpp | sed -E 's/\{("[^"]*").*/\1/' \
        >"$out/order_words.dict"
    options+=(-max_len=44 -dict="$out/order_words.dict")
fi

[ "$seconds" -gt 0 ] || exit 0
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
# The targets' scratch folders go into one folder of this run's, removed however the run ends
# (a crash or an interrupt leaves the fuzzer no chance to clean up).
scratch=$(mktemp -d "${TMPDIR:-/tmp}/vantrel-fuzz-run-XXXXXX")
trap 'rm -rf "$scratch"' EXIT
TMPDIR=$scratch "$out/${target}_fuzz" "${options[@]}" "$@" "${corpora[@]}"
