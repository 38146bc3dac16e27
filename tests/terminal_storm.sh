#!/bin/bash
# A storm of window resizes on the real program in a terminal (a tmux pane): at the title page,
# in the menus and during a case, to sizes too small for the page and back, faster than a screen
# can be redrawn. The program must live through it, draw the page that belongs to the last size,
# still take keys, and after the storm leave the terminal as it found it on every way out (ESC at
# the escape menu, the error trap, SIGINT, SIGTERM, SIGHUP).
# Usage: bash tests/terminal_storm.sh <path-to-vantrel> <source-dir>. Exit 77 (skipped) without
# tmux.
set -u

program=${1:?path to vantrel}
source_dir=${2:?source directory}
socket="vantrel-storm-$$"
. "$source_dir/tests/support/tmux_harness.sh"

start_case() { start_program "$1" 100 30 C.UTF-8 "${@:2}"; }

alive() { kill -0 "$(pid_of)" 2>/dev/null && [ ! -s "$work/$case_name/status" ]; }

# Sizes from far too small to large, in a fixed shuffled order, with no pause between them; the
# storm ends at 100 x 30, where the page fits. Given a text, waits until the page shows it again
# before the next key is typed.
# Usage: storm [ROUNDS [TEXT]]
storm() {
    local sizes="10x5 120x40 79x24 81x25 40x10 200x60 80x25 20x30 100x24 60x20 90x28 1x1 150x50"
    local round size
    for ((round = 0; round < ${1:-4}; round++)); do
        for size in $sizes; do
            tmx resize-window -t "$case_name" -x "${size%x*}" -y "${size#*x}" 2>/dev/null
        done
    done
    tmx resize-window -t "$case_name" -x 100 -y 30
    # Keys that arrive while the program is still catching up with the sizes may be dropped as
    # typed at a window too small to show the page, so a user's next key comes once the page is
    # back (a loaded machine may take longer than a user's pause).
    if [ -n "${2:-}" ]; then
        wait_for_text "$2" 10 || fail "\"$2\" not drawn again after the storm"
    else
        sleep 0.5
    fi
    alive || fail "the program did not live through the resizes"
}

# Too small for the page: the request for a larger window, then the page again at 100 x 30.
check_small_then_back() {
    local text=$1
    tmx resize-window -t "$case_name" -x 50 -y 12
    wait_for_text "Please make this window larger." 10 || fail "no request for a larger window"
    tmx resize-window -t "$case_name" -x 100 -y 30
    wait_for_text "$text" 10 || fail "\"$text\" not drawn again after the window grew"
}

data="$source_dir/data"
empty="$work/empty-data"
mkdir -p "$empty"
# One case file and no texts: a folder with no case at all is refused before any screen.
cp "$source_dir/tests/fixtures/delayed_iv/EASY.A" "$empty/"

# Title page, main menu and a case under storms; then ESC at the escape menu.
start_case esc --data "$data"
if reach_title; then
    storm 4
    wait_for_text "Press the RETURN key to begin:" 10 || fail "the title page was not redrawn"
    check_small_then_back "Press the RETURN key to begin:"
    tmx send-keys -t esc Enter
    wait_for_text "R = random patient" 10 || fail "RETURN did not reach the main menu"
    storm 3
    wait_for_text "R = random patient" 10 || fail "the main menu was not redrawn"
    # The first patient on disk: the options reminder, the history, then the monitor.
    tmx send-keys -t esc n
    wait_for_text "Press RETURN to go on." 10 || fail "N did not show the options reminder"
    tmx send-keys -t esc Enter
    wait_for_text "Press the RETURN key to continue:" 10 || fail "no history page"
    tmx send-keys -t esc Enter
    wait_for_text "ORDERS:" 10 || fail "the case did not reach the order prompt"
    storm 4
    check_small_then_back "Elapsed time:"
    # Typed during and after a storm: the order line still takes keys.
    tmx send-keys -t esc -l "hist"
    storm 1 "ORDERS:  hist<"
    tmx send-keys -t esc -l "ory"
    tmx send-keys -t esc Enter
    wait_for_text "Press the RETURN key to continue:" 10 || fail "HISTORY typed across a storm"
    tmx send-keys -t esc Escape
    wait_for_text "What would you like..." 10 || fail "ESC did not open the escape menu"
    storm 2 "What would you like..."
    tmx send-keys -t esc Escape
fi
check_restored 0

# The error trap after a storm: no text files, so the instructions cannot be read.
start_case trap --data "$empty"
if reach_title; then
    tmx send-keys -t trap Enter
    wait_for_text "R = random patient" 10 || fail "RETURN did not reach the main menu"
    tmx send-keys -t trap i
    wait_for_text "DISK ACCESS ERROR" 10 || fail "no error screen for a missing file"
    storm 3
    wait_for_text "DISK ACCESS ERROR" 10 || fail "the error screen was not redrawn"
    tmx send-keys -t trap Enter
fi
check_restored 1 "DISK ACCESS ERROR"

# Signals in the middle of a storm, while the window is too small or just resized.
for signal in INT TERM HUP; do
    start_case "sig$signal" --data "$data"
    if reach_title; then
        storm 2
        tmx resize-window -t "$case_name" -x 30 -y 8
        tmx resize-window -t "$case_name" -x 100 -y 30
        if [ "$signal" = INT ]; then
            tmx send-keys -t "$case_name" C-c
        else
            kill -s "$signal" "$(pid_of)"
        fi
        tmx resize-window -t "$case_name" -x 70 -y 20
        tmx resize-window -t "$case_name" -x 100 -y 30
    fi
    case $signal in
    INT) check_restored 130 ;;
    TERM) check_restored 143 ;;
    HUP) check_restored 129 ;;
    esac
done

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
echo "all resize-storm checks passed"
