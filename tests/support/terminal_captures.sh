#!/bin/bash
# Makes the terminal captures in docs/: the first minute of a ventricular fibrillation case
# (EASY.A) and of a ventricular tachycardia case (EASY.G) as the terminal shows them at the page's
# own size (80 x 25) and at twice it (160 x 50), in UTF-8, with seed 1.
# Usage: bash tests/support/terminal_captures.sh <path-to-vantrel> <source-dir>
set -u

program=${1:?path to vantrel}
source_dir=${2:?source directory}
socket="vantrel-captures-$$"
. "$source_dir/tests/support/tmux_harness.sh"

# Usage: capture NAME COLUMNS LINES KEYS...
capture() {
    local name=$1 columns=$2 lines=$3 key
    shift 3
    start_program "$name" "$columns" "$lines" C.UTF-8 --seed 1 --data "$source_dir/data"
    reach_title || exit 1
    for key in "$@"; do
        tmx send-keys -t "$name" "$key"
        sleep 0.3
    done
    wait_for_text "ORDERS:" 10 || wait_for_text "ＯＲＤＥＲＳ：" 10 || {
        fail "no order prompt"
        exit 1
    }
    sleep 0.5
    screen_of >"$source_dir/docs/$name.txt"
    kill -s TERM "$(pid_of)"
    echo "docs/$name.txt"
}

capture terminal-vf-80x25 80 25 "${to_first_minute_in_pane[@]}"
capture terminal-vf-160x50 160 50 "${to_first_minute_in_pane[@]}"
capture terminal-vt-80x25 80 25 Enter s a a Enter Enter
capture terminal-vt-160x50 160 50 Enter s a a Enter Enter
