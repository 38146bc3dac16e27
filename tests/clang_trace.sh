#!/usr/bin/env bash
# The same seed and keys draw the same pages whichever compiler built the program: a clang build
# of the program plays minutes of fibrillation, the agonal rhythm, asystole and complete block,
# and its screenshots and text screens must equal those of the build under test. (The order in
# which a call's arguments are evaluated is the compiler's choice, so two random draws in one
# call would differ between builds.)
#   clang_trace.sh PROGRAM SOURCE_DIR
set -euo pipefail
program=$1
source_dir=$2
build_dir=$(dirname "$program")

# A sanitizer build draws the same pages; one comparison, from the plain build, is enough.
if grep -q '^VANTREL_SANITIZE:BOOL=ON' "$build_dir/CMakeCache.txt" 2>/dev/null; then
    echo "sanitizer build: the compiler comparison runs in the plain build"
    exit 77
fi
clangxx=$(command -v clang++ || command -v clang++-14 || true)
if [ -z "$clangxx" ]; then
    echo "FAIL: no clang++ (scripts/test installs it)" >&2
    exit 1
fi

other_dir="$build_dir/clang-build"
if [ ! -f "$other_dir/build.ninja" ]; then
    cmake -S "$source_dir" -B "$other_dir" -G Ninja -DCMAKE_CXX_COMPILER="$clangxx" \
        -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVANTREL_TESTS=OFF -DVANTREL_BENCH=OFF \
        -DVANTREL_WINDOW=OFF >/dev/null
fi
cmake --build "$other_dir" --target vantrel >/dev/null
other="$other_dir/vantrel"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
# One fixture patient per rhythm (tests/fixtures/rhythms), played as the only case on disk.
for name in FIBRILLATION AGONAL ASYSTOLE BLOCK; do
    data="$work/$name"
    mkdir -p "$data"
    cp "$source_dir"/tests/fixtures/basic/{INSTRUCT,ADVERT,OUTCOME} "$data/"
    cp "$source_dir/tests/fixtures/rhythms/$name" "$data/EASY.A"
    for minutes in 1 3; do
        keys="{NOW}x{RET}N{RET}{RET}"
        for ((m = 1; m < minutes; m++)); do keys+="{RET}"; done
        for build in gcc clang; do
            exe=$program
            [ "$build" = clang ] && exe=$other
            "$exe" --headless --seed 7 --data "$data" --keys "$keys" \
                --screenshot "$work/$name-$minutes-$build.png" >"$work/$name-$minutes-$build.txt" ||
                [ $? -eq 3 ]
        done
        if cmp -s "$work/$name-$minutes-gcc.png" "$work/$name-$minutes-clang.png" &&
            cmp -s "$work/$name-$minutes-gcc.txt" "$work/$name-$minutes-clang.txt"; then
            echo "ok: $name, minute $minutes"
        else
            echo "FAIL: $name, minute $minutes: the two builds draw different pages" >&2
            status=1
        fi
    done
done
exit $status
