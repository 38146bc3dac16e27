#!/bin/bash
# Measures the window front end: open to first frame, one page presented, key event to echo
# (in-process), and key to echo for keys typed with xdotool, under Xvfb with the software and
# the OpenGL renderer and on SDL's dummy video driver.
# Usage: bash bench/window_bench.sh <build-dir> [source-dir]. Needs SDL2, Xvfb and xdotool.
set -eu
build=$(cd "${1:?build directory with the layer libraries (libvantrel_*.a)}" && pwd)
source_dir=$(cd "${2:-$(dirname "$0")/..}" && pwd)
work=$(mktemp -d)
xvfb=
cleanup() {
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

c++ -std=c++20 -O2 -I"$source_dir/src" "$source_dir/bench/window/window_bench.cpp" \
    "$source_dir"/src/platform/frontends/sdl/{window_frontend,sdl_speaker}.cpp \
    "$build"/libvantrel_{drivers,record,flow,orders,physiology,monitor,casefile,base,platform}.a $(sdl2-config --cflags --libs) $(pkg-config --libs libpng) \
    -o "$work/window_bench"

echo "== SDL dummy video driver"
SDL_VIDEODRIVER=dummy "$work/window_bench"

exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
exec 3>&-
while [ ! -s "$work/display" ]; do sleep 0.05; done
export DISPLAY=":$(head -n1 "$work/display")"

for renderer in software opengl; do
    echo "== Xvfb, $renderer renderer"
    started=$(date +%s.%N)
    SDL_RENDER_DRIVER=$renderer "$work/window_bench" >"$work/figures"
    grep -v '^first frame at' "$work/figures"
    awk -v a="$started" '/^first frame at/ { printf "%-34s %8.3f ms\n", "process start to first frame", ($4 - a) * 1000 }' "$work/figures"
done

echo "== Xvfb, software renderer, keys typed with xdotool"
mkfifo "$work/echoes"
"$work/window_bench" --echo >"$work/echoes" &
bench=$!
exec 4<"$work/echoes"
window=$(xdotool search --sync --onlyvisible --name '^Vantrel!$' | head -n1)
xdotool windowfocus "$window" 2>/dev/null || true
sleep 0.5
latencies=()
for ((i = 0; i < 40; i++)); do
    sent=$(date +%s.%N)
    xdotool key a
    read -r -u 4 echoed
    latencies+=("$(awk -v a="$sent" -v b="$echoed" 'BEGIN { printf "%.3f", (b - a) * 1000 }')")
done
xdotool key Escape
wait "$bench" || true
printf '%s\n' "${latencies[@]}" | sort -n | awk '{ v[NR] = $1 } END {
    printf "%-34s median %8.3f ms   95%% %8.3f ms   (%d keys, xdotool start-up included)\n",
           "xdotool key to echo on screen", v[int(NR / 2) + 1], v[int(NR * 0.95)], NR }'
