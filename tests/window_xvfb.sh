#!/bin/bash
# Runs the real program in a window the way a user would. Under a virtual X display (Xvfb) keys
# are typed with xdotool and every page the window shows is compared, pixel for pixel, with the
# picture a headless run of the same keys draws; the window is resized and closed, and the beeps
# of the opening graphic must keep their time, pitch and length (SDL's disk audio driver writes
# the samples to a file). Without Xvfb the program runs on SDL's dummy video driver, where only
# the sound and the way out are checked.
# Usage: bash tests/window_xvfb.sh <path-to-vantrel> <source-dir>. Exit 77 (skipped) when the
# program was built without the window or there is neither Xvfb nor a dummy video driver.
set -u

program=${1:?path to vantrel}
source_dir=${2:?source directory}
data="$source_dir/data"
work=$(mktemp -d)
failures=0
pids=()

cleanup() {
    local p
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done
    for p in "${pids[@]}"; do wait "$p" 2>/dev/null; done
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL [$step]: $*"
    failures=$((failures + 1))
}

# ImageMagick: a `convert` found first on PATH may be another program.
if command -v magick >/dev/null 2>&1; then
    im_convert=(magick)
    im_import=(magick import)
elif [ -x /usr/bin/convert ] && [ -x /usr/bin/import ]; then
    im_convert=(/usr/bin/convert)
    im_import=(/usr/bin/import)
else
    im_convert=()
fi

# Sanitizer builds: libdbus, which SDL uses for input methods, keeps a buffer it never frees,
# even after SDL_Quit; that is not the program's leak.
printf 'leak:libdbus-1.so\n' >"$work/lsan.supp"
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$work/lsan.supp"

have_python=0
command -v python3 >/dev/null 2>&1 && have_python=1

# ---- is the window built in at all? ----
step=probe
probe_out=$(SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy timeout 1 "$program" --window --data "$data" 2>&1)
if printf '%s' "$probe_out" | grep -q "built without the window"; then
    echo "the program was built without the window front end: skipped"
    exit 77
fi

# Starts the program in a window in the background; its pid in $app, its exit status in the
# file $1.status when it ends.
start_window() {
    local name=$1 i
    shift
    (
        SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/$name.raw" \
            "$program" --window --seed 1 --data "$data" "$@" >"$work/$name.out" 2>&1 &
        echo $! >"$work/$name.pid"
        wait $!
        echo $? >"$work/$name.status"
    ) &
    pids+=("$!")
    for ((i = 0; i < 100; i++)); do
        [ -s "$work/$name.pid" ] && break
        sleep 0.01
    done
    app=$(cat "$work/$name.pid")
    pids+=("$app")
}

# Waits for the program to end; its exit status, or 124 when it is still running after $2 s.
exit_status_of() {
    local name=$1 seconds=${2:-5} i
    for ((i = 0; i < seconds * 20; i++)); do
        [ -s "$work/$name.status" ] && {
            cat "$work/$name.status"
            return
        }
        sleep 0.05
    done
    echo 124
}

# The beeps of the opening graphic in a raw sample file (44100 Hz, 16 bits, mono): prints
# "count length_min length_max pitch_min pitch_max gap_min gap_max" over the first $2 beeps.
analyse_beeps() {
    python3 - "$1" "${2:-19}" <<'EOF'
import struct, sys
data = open(sys.argv[1], 'rb').read()
wanted = int(sys.argv[2])
samples = struct.unpack('<%dh' % (len(data) // 2), data[: len(data) // 2 * 2])
rate = 44100.0
runs, start = [], None
for i, v in enumerate(samples):
    if v != 0 and start is None:
        start = i
    elif v == 0 and start is not None:
        runs.append((start, i))
        start = None
runs = runs[:wanted]
if not runs:
    print(0, 0, 0, 0, 0, 0, 0)
    sys.exit()
lengths = [(b - a) / rate for a, b in runs]
pitches = []
for a, b in runs:
    flips = sum(1 for i in range(a + 1, b) if (samples[i] > 0) != (samples[i - 1] > 0))
    pitches.append(flips / 2.0 / ((b - a) / rate))
gaps = [(runs[i + 1][0] - runs[i][0]) / rate for i in range(len(runs) - 1)] or [0]
print(len(runs), min(lengths), max(lengths), min(pitches), max(pitches), min(gaps), max(gaps))
EOF
}

within() { awk -v x="$1" -v lo="$2" -v hi="$3" 'BEGIN { exit !(x >= lo && x <= hi) }'; }

# "L8 o3 g L4 P4": G above middle C for an eighth note (sounding 7/8 of it), a quarter pause.
check_beeps() {
    local file=$1 count_min=$2 count_max=$3 n lmin lmax pmin pmax gmin gmax
    [ "$have_python" = 1 ] || {
        echo "python3 is missing: the samples of the beeps are not checked"
        return
    }
    read -r n lmin lmax pmin pmax gmin gmax < <(analyse_beeps "$file" 19)
    within "$n" "$count_min" "$count_max" || fail "$n beeps, expected $count_min to $count_max"
    within "$lmin" 0.2180 0.2195 && within "$lmax" 0.2180 0.2195 ||
        fail "beeps sound $lmin to $lmax s, expected 0.21875 s"
    within "$pmin" 388 396 && within "$pmax" 388 396 || fail "beeps at $pmin to $pmax Hz, expected 392 Hz"
    # The disk driver keeps its own pace, a few per cent off real time, and a loaded machine
    # wakes the player late: a gap may stretch, never shrink. The clock is checked on the screen.
    if [ "$n" -ge 2 ] && ! { within "$gmin" 0.70 1.50 && within "$gmax" 0.70 1.50; }; then
        fail "beeps $gmin to $gmax s apart, expected 0.75 s"
    fi
}

# ---- without a display server: the dummy video driver ----
if ! command -v Xvfb >/dev/null 2>&1 || ! command -v xdotool >/dev/null 2>&1 ||
    [ ${#im_convert[@]} -eq 0 ]; then
    export SDL_VIDEODRIVER=dummy
    step="dummy video"
    start_window dummy
    sleep 3
    kill -TERM "$app" 2>/dev/null
    status=$(exit_status_of dummy 5)
    [ "$status" = 0 ] || fail "SIGTERM ended the program with $status, expected 0"
    check_beeps "$work/dummy.raw" 3 5
    [ "$failures" -eq 0 ] && echo "window test passed on the dummy video driver (no Xvfb)"
    [ "$failures" -eq 0 ]
    exit
fi

# ---- under Xvfb ----
step=xvfb
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=("$!")
exec 3>&-
for ((i = 0; i < 100; i++)); do
    [ -s "$work/display" ] && break
    sleep 0.05
done
[ -s "$work/display" ] || {
    echo "Xvfb did not start: skipped"
    cat "$work/xvfb.log"
    exit 77
}
export DISPLAY=":$(head -n1 "$work/display")"
unset WAYLAND_DISPLAY SDL_VIDEODRIVER

# The headless picture of the keys as 640 x 400 grey bytes.
reference() {
    local name=$1 keys=$2
    "$program" --headless --seed 1 --data "$data" --keys "$keys" \
        --screenshot "$work/$name.png" >/dev/null 2>&1
    "${im_convert[@]}" "$work/$name.png" -colorspace gray -depth 8 "gray:$work/$name.ref"
}

# The window's page as 640 x 400 grey bytes: the area ($1 = WxH+X+Y) sampled down to the size of
# the headless picture.
capture() {
    local out=$1 area=${2:-1280x800+0+0}
    "${im_import[@]}" -window "$window" "$work/cap.png" 2>/dev/null || return 1
    "${im_convert[@]}" "$work/cap.png" -crop "$area" +repage -sample 640x400! \
        -colorspace gray -depth 8 "gray:$out" 2>/dev/null
}

# Waits until the window shows the reference page; false after $2 seconds.
wait_for_page() {
    local name=$1 seconds=${2:-10} area=${3:-1280x800+0+0} end
    end=$((SECONDS + seconds))
    while [ $SECONDS -le $end ]; do
        capture "$work/now.gray" "$area" && cmp -s "$work/now.gray" "$work/$name.ref" && return 0
        sleep 0.1
    done
    return 1
}

find_window() {
    window=$(timeout 10 xdotool search --sync --onlyvisible --name '^Vantrel!$' 2>/dev/null | head -n1)
    [ -n "$window" ] && xdotool windowfocus "$window" 2>/dev/null
    [ -n "$window" ]
}

# Asks the window to close as a window manager does (WM_DELETE_WINDOW); SIGTERM without python.
close_window() {
    if [ "$have_python" = 1 ] && python3 - "$window" <<'EOF'; then return; fi
import ctypes, ctypes.util, sys
x = ctypes.cdll.LoadLibrary(ctypes.util.find_library('X11') or 'libX11.so.6')
x.XOpenDisplay.restype = ctypes.c_void_p
x.XInternAtom.restype = ctypes.c_ulong
x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
class Message(ctypes.Structure):
    _fields_ = [('type', ctypes.c_int), ('serial', ctypes.c_ulong), ('send_event', ctypes.c_int),
                ('display', ctypes.c_void_p), ('window', ctypes.c_ulong),
                ('message_type', ctypes.c_ulong), ('format', ctypes.c_int),
                ('data', ctypes.c_long * 5), ('pad', ctypes.c_long * 12)]
d = x.XOpenDisplay(None)
if not d:
    sys.exit(1)
m = Message()
m.type = 33  # ClientMessage
m.window = int(sys.argv[1])
m.message_type = x.XInternAtom(d, b'WM_PROTOCOLS', 0)
m.format = 32
m.data[0] = x.XInternAtom(d, b'WM_DELETE_WINDOW', 0)
x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                         ctypes.c_void_p]
x.XSendEvent(d, m.window, 0, 0, ctypes.byref(m))
x.XFlush.argtypes = [ctypes.c_void_p]
x.XCloseDisplay.argtypes = [ctypes.c_void_p]
x.XFlush(d)
x.XCloseDisplay(d)
EOF
    kill -TERM "$app"
}

# -- 1. a key during the beeps, the title page, the menus, a typed order with a correction --
step="keys and pages"
reference title "{NOW}x"
reference menu "{NOW}x{RET}"
reference reminder "{NOW}x{RET}R"
reference history "{NOW}x{RET}R{RET}"
reference monitor "{NOW}x{RET}R{RET}{RET}"
reference typed "{NOW}x{RET}R{RET}{RET}lido{BS}x"
start_window keys
if ! find_window; then
    fail "no window appeared"
    cat "$work/keys.out"
else
    sleep 1
    xdotool type x
    typed_at=$SECONDS
    # The key ends the beeps after the current one (0.75 s) and does not answer the title page.
    wait_for_page title 15 || fail "the title page did not follow the key"
    [ $((SECONDS - typed_at)) -le 6 ] || fail "the beeps went on $((SECONDS - typed_at)) s after the key"
    sleep 0.3
    wait_for_page title 1 || fail "the key during the beeps answered the title page"
    xdotool key Return
    wait_for_page menu 15 || fail "RETURN did not lead to the main menu"
    xdotool type R
    wait_for_page reminder 15 || fail "R did not show the options reminder"
    xdotool key Return
    wait_for_page history 15 || fail "RETURN did not show the history"
    xdotool key Return
    wait_for_page monitor 10 || fail "RETURN did not start the first minute"
    xdotool type lido
    xdotool key BackSpace
    xdotool type x
    wait_for_page typed 15 || fail "the typed order was not echoed as in the headless run"

    step="resize"
    # Whole steps only: 1500 x 950 still holds two, letterboxed; 1000 x 700 holds one.
    xdotool windowsize "$window" 1500 950
    wait_for_page typed 5 1280x800+110+75 || fail "at 1500 x 950 the page is not at 2 x 4, centred"
    xdotool windowsize "$window" 1000 700
    wait_for_page typed 5 640x400+180+150 || fail "at 1000 x 700 the page is not at 1 x 2, centred"

    step="close"
    close_window
    status=$(exit_status_of keys 5)
    [ "$status" = 0 ] || fail "closing the window ended the program with $status, expected 0"
fi

# -- 2. the beeps run their full time when no key is pressed --
step="beeps"
reference title_alone ""
start_window beeps
if ! find_window; then
    fail "no window appeared"
else
    shown_at=$(date +%s.%N)
    wait_for_page title_alone 25 || fail "the title page did not appear after the beeps"
    took=$(awk -v a="$shown_at" -v b="$(date +%s.%N)" 'BEGIN { printf "%.2f", b - a }')
    # 19 beeps of 0.75 s; the first picture can come a little after the window, the capture
    # that sees the title page a little after it is shown, and a loaded machine wakes the player
    # late: never sooner than the beeps' own time, and well within twice it.
    within "$took" 13.9 20.0 || fail "the beeps took $took s, expected 14.25 s"
    kill -TERM "$app"
    status=$(exit_status_of beeps 5)
    [ "$status" = 0 ] || fail "SIGTERM ended the program with $status, expected 0"
    check_beeps "$work/beeps.raw" 19 19
fi

# -- 3. the green phosphor look, and closing while a tune plays --
step="green"
start_window green --green
if ! find_window; then
    fail "no window appeared"
else
    sleep 0.5
    "${im_import[@]}" -window "$window" "$work/green.png" 2>/dev/null
    colours=$("${im_convert[@]}" "$work/green.png" -format %c histogram:info:- 2>/dev/null)
    printf '%s' "$colours" | grep -qi "#33FF66" || fail "no green phosphor pixels: $colours"
    printf '%s' "$colours" | grep -qi "#FFFFFF" && fail "white pixels in the green look"
    # Closed in the middle of the beeps: the tune is left at once, the run ends cleanly.
    step="close during a tune"
    close_window
    status=$(exit_status_of green 2)
    [ "$status" = 0 ] || fail "closing the window during the beeps ended the program with $status"
fi

[ "$failures" -eq 0 ] && echo "window test passed under Xvfb ($DISPLAY)"
[ "$failures" -eq 0 ]
