#!/bin/bash
# The window and sound module is loaded only when it is used, and sound writes nothing behind
# the user's back: a headless run loads no SDL2 at all; a program without its module still plays
# in the terminal, silently, and --window says why it cannot open; a module in a folder others can
# write is never loaded, nor one in ../lib/vantrel; a terminal run with sound and
# an empty HOME leaves HOME empty and /tmp without new pulse-* folders, whether or not a sound
# server answers.
# Usage: bash tests/device_module.sh <path-to-vantrel> <source-dir>. Exit 77 (skipped) when the
# program was built without the window or tmux is missing.
set -u

program=${1:?path to vantrel}
source_dir=${2:?source directory}
module="$(dirname "$program")/vantrel-devices.so"
[ -f "$module" ] || {
    echo "the program was built without the window and sound module: skipped"
    exit 77
}
command -v tmux >/dev/null 2>&1 || {
    echo "tmux is not installed: skipped"
    exit 77
}
socket="vantrel-module-$$"
. "$source_dir/tests/support/tmux_harness.sh"
data="$source_dir/data"

# Sanitizer builds: libdbus, which SDL uses for input methods, keeps a buffer it never frees,
# even after SDL_Quit; that is not the program's leak.
printf 'leak:libdbus-1.so\n' >"$work/lsan.supp"
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$work/lsan.supp"

# ---- headless: SDL2 is never loaded ----
case_name=headless
loaded=$(LD_DEBUG=libs "$program" --headless --data "$data" --keys "$to_first_minute" 2>&1 >/dev/null |
    grep -c 'calling init:.*libSDL2')
[ "$loaded" = 0 ] || fail "a headless run loaded SDL2"

# ---- a program without its module ----
alone="$work/alone"
mkdir -p "$alone"
cp "$program" "$alone/vantrel"
case_name=window_without_module
err=$(SDL_VIDEODRIVER=dummy "$alone/vantrel" --window --data "$data" 2>&1 >/dev/null)
status=$?
[ "$status" = 1 ] || fail "status $status, expected 1"
printf '%s' "$err" | grep -q "^vantrel: no window could be opened: no window and sound module" ||
    fail "no reason given: $err"

# With the module but no way to show a window: the window system's own reason.
case_name=window_without_display
for setting in "SDL_VIDEODRIVER=nosuch|nosuch not available" "DISPLAY=:77|no display to show a window on"; do
    err=$(env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "${setting%%|*}" timeout 10 "$program" --window --data "$data" 2>&1 >/dev/null)
    status=$?
    [ "$status" = 1 ] || fail "${setting%%|*}: status $status, expected 1"
    [ "$err" = "${err#vantrel: no window could be opened: ${setting#*|}}" ] &&
        fail "${setting%%|*}: not the reason expected: $err"
done

# Installed elsewhere than the prefix it was built for, the program still finds its data, but
# never a module in ../lib/vantrel beside it: that folder may be one anybody could have made.
case_name=installed_elsewhere
build_dir=$(dirname "$program")
if [ -f "$build_dir/cmake_install.cmake" ] && cmake --install "$build_dir" --prefix "$work/prefix" >/dev/null 2>&1; then
    [ -f "$work/prefix/lib/vantrel/vantrel-devices.so" ] || fail "the module was not installed to lib/vantrel"
    err=$(env -u WAYLAND_DISPLAY SDL_VIDEODRIVER=nosuch LD_DEBUG=libs timeout 10 "$work/prefix/bin/vantrel" --window 2>&1 >/dev/null)
    printf '%s' "$err" | grep -q 'calling init:.*vantrel-devices' && fail "the module in ../lib/vantrel was loaded"
    printf '%s' "$err" | grep -q "^vantrel: no window could be opened: no window and sound module" ||
        fail "no reason given: $(printf '%s' "$err" | grep '^vantrel')"
    "$work/prefix/bin/vantrel" --headless --keys '{NOW}x{RET}n{RET}{SHOW}' | grep -q "Press the RETURN key" ||
        fail "the installed program did not find its data"
else
    fail "cmake --install failed"
fi

# Runs the program in the terminal with the given environment until the main menu, then ends it
# with ESC at the escape menu; its status in $work/<name>.status.
terminal_run() {
    case_name=$1
    local binary=$2
    shift 2
    tmx new-session -d -s "$case_name" -x 100 -y 30 \
        "env $* LANG=C.UTF-8 DISPLAY= WAYLAND_DISPLAY= $binary --terminal --data $data 2>$work/$case_name.err; echo \$? >$work/$case_name.status; sleep 600"
    local i
    sleep "${settle:-0}" # lets the title page's beeps begin before a key cuts them short
    for ((i = 0; i < 40; i++)); do
        screen_of | grep -qF "Press the RETURN key to begin:" && break
        tmx send-keys -t "$case_name" x
        sleep 0.5
    done
    tmx send-keys -t "$case_name" Enter
    wait_for_text "R = random patient" 10 || fail "the main menu did not appear"
    tmx send-keys -t "$case_name" Escape
    wait_for_text "What would you like..." 10 || fail "no escape menu"
    tmx send-keys -t "$case_name" Escape
    wait_for_file "$work/$case_name.status" 10 || fail "the program did not end"
    [ "$(cat "$work/$case_name.status" 2>/dev/null)" = 0 ] || fail "exit status $(cat "$work/$case_name.status" 2>/dev/null)"
    tmx kill-session -t "$case_name" >/dev/null 2>&1
}

terminal_run terminal_without_module "$alone/vantrel"

# ---- a module someone else could have put there is never loaded ----
# A program in a folder others can write (as a build just under /tmp would be, were that folder
# not sticky), with a module beside it and one in ../lib/vantrel: neither is loaded; --window
# says why, and a terminal run plays silently and says why in one line once it is over.
open="$work/open"
mkdir -p "$open/bin" "$open/lib/vantrel"
cp "$program" "$open/bin/vantrel"
cp "$module" "$open/bin/vantrel-devices.so"
cp "$module" "$open/lib/vantrel/vantrel-devices.so"
chmod 777 "$open/bin"
case_name=untrusted_window
err=$(SDL_VIDEODRIVER=dummy LD_DEBUG=libs "$open/bin/vantrel" --window --data "$data" 2>&1 >/dev/null)
status=$?
[ "$status" = 1 ] || fail "status $status, expected 1"
printf '%s' "$err" | grep -q 'calling init:.*vantrel-devices' && fail "a module others could write was loaded"
printf '%s' "$err" | grep -q "^vantrel: no window could be opened: the window and sound module is not loaded: its folder $open/bin can be written by other users" ||
    fail "not the reason expected: $(printf '%s' "$err" | grep '^vantrel')"
settle=3 terminal_run untrusted_terminal "$open/bin/vantrel" LD_DEBUG=libs
grep -q 'calling init:.*vantrel-devices' "$work/untrusted_terminal.err" && fail "a module others could write was loaded at the first tune"
[ "$(grep -c '^vantrel:' "$work/untrusted_terminal.err")" = 1 ] ||
    fail "not one line: $(grep '^vantrel' "$work/untrusted_terminal.err")"
grep -q "^vantrel: played without sound: the window and sound module is not loaded: its folder $open/bin can be written by other users" "$work/untrusted_terminal.err" ||
    fail "no reason given: $(grep '^vantrel' "$work/untrusted_terminal.err")"

# The module file itself writable by others, in a folder of the user's own.
chmod 755 "$open/bin"
chmod 666 "$open/bin/vantrel-devices.so"
case_name=untrusted_file
err=$(SDL_VIDEODRIVER=dummy "$open/bin/vantrel" --window --data "$data" 2>&1 >/dev/null)
printf '%s' "$err" | grep -q "^vantrel: no window could be opened: the window and sound module is not loaded: $open/bin/vantrel-devices.so can be written by other users" ||
    fail "not the reason expected: $err"
# Made the user's own again, the same module is loaded: the refusals were for the permissions.
chmod 644 "$open/bin/vantrel-devices.so"
case_name=trusted_again
err=$(env -u WAYLAND_DISPLAY SDL_VIDEODRIVER=nosuch timeout 10 "$open/bin/vantrel" --window --data "$data" 2>&1 >/dev/null)
[ "$err" = "vantrel: no window could be opened: nosuch not available" ] ||
    fail "the module in the program's own folder was not loaded: $err"

# ---- sound with an empty HOME: nothing written ----
pulse_folders() { find /tmp -maxdepth 1 -name 'pulse-*' -newer "$work/mark" 2>/dev/null | wc -l; }
check_home_empty() {
    [ -z "$(ls -A "$1")" ] || fail "HOME is not empty: $(cd "$1" && find . | tr '\n' ' ')"
    [ "$(pulse_folders)" = 0 ] || fail "new /tmp/pulse-* folders"
}
touch "$work/mark"
sleep 1
mkdir "$work/home1"
terminal_run sound_no_server "$program" -u XDG_RUNTIME_DIR -u PULSE_SERVER -u PULSE_COOKIE HOME="$work/home1"
check_home_empty "$work/home1"

# A runtime link left dangling (its /tmp folder was cleaned away): nothing is made again.
machine_id=$(head -n1 /etc/machine-id 2>/dev/null)
if [ -n "$machine_id" ]; then
    mkdir -p "$work/home3/.config/pulse"
    ln -s "$work/gone" "$work/home3/.config/pulse/$machine_id-runtime"
    terminal_run sound_dangling_link "$program" -u XDG_RUNTIME_DIR -u PULSE_SERVER -u PULSE_COOKIE HOME="$work/home3"
    [ -e "$work/gone" ] && fail "the runtime link's folder was made again"
    [ "$(cd "$work/home3" && find . | wc -l)" = 4 ] || fail "HOME changed: $(cd "$work/home3" && find . | tr '\n' ' ')"
    [ "$(pulse_folders)" = 0 ] || fail "new /tmp/pulse-* folders"
fi

# A server that answers: the client library then looks for its cookie, and would make one.
if command -v python3 >/dev/null 2>&1; then
    python3 - "$work/native" <<'PY' &
import os, socket, sys, time
s = socket.socket(socket.AF_UNIX)
s.bind(sys.argv[1])
s.listen(8)
s.settimeout(30)
try:
    while True:
        c, _ = s.accept()
        c.recv(4096)
        time.sleep(0.2)
        c.close()
except OSError:
    pass
PY
    server=$!
    for ((i = 0; i < 50; i++)); do [ -S "$work/native" ] && break; sleep 0.1; done
    mkdir "$work/home2"
    terminal_run sound_with_server "$program" -u XDG_RUNTIME_DIR -u PULSE_COOKIE \
        PULSE_SERVER="unix:$work/native" HOME="$work/home2"
    check_home_empty "$work/home2"
    kill "$server" 2>/dev/null
    wait "$server" 2>/dev/null
fi

[ "$failures" -eq 0 ] && echo "device module: loaded only when used; nothing written"
[ "$failures" -eq 0 ]
