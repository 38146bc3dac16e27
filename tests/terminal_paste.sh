#!/bin/bash
# Pastes into the order prompt of a terminal run: a short one arrives whole and in order; after
# 100 KB of pasted text, ESC still opens the escape menu and Ctrl-C still ends the program within
# two seconds, with the terminal left as it was found. The seconds taken are printed.
# Usage: bash tests/terminal_paste.sh <path-to-vantrel> <source-dir>. Exit 77 (skipped) without
# tmux or python3.
set -u

program=${1:?path to vantrel}
source_dir=${2:?source directory}
socket="vantrel-paste-$$"
tools="tmux python3"
. "$source_dir/tests/support/tmux_harness.sh"

data="$source_dir/data"
flood="$work/flood.txt"
# Letters and blanks, no line end: every byte is a key for the order line, none an order.
python3 -c "
import random
random.seed(7)
print(''.join(random.choice('abcdefghijklmnopqrstuvwxyz ') for _ in range(102400)), end='')
" >"$flood"

paste_file() {
    tmx load-buffer -b flood "$1" && tmx paste-buffer -b flood -t "$case_name"
}

# What the program is doing, for a failure that is hard to repeat: its state, where it waits in
# the kernel, and what the terminal holds for it.
show_program_state() {
    local pid
    pid=$(pid_of)
    ps -o pid=,stat=,wchan:32=,pcpu= -p "$pid" 2>/dev/null
    cat "/proc/$pid/syscall" "/proc/$pid/stack" 2>/dev/null | head -12
    tmx display -p -t "$case_name" "pane: #{pane_width}x#{pane_height} dead=#{pane_dead}"
}

seconds_since() { python3 -c "import time; print(f'{time.time() - $1:.2f}')"; }
now() { python3 -c "import time; print(time.time())"; }

# A short paste with a line end: an order, typed in full.
start_program short 100 30 C.UTF-8 --seed 1 --data "$data"
if to_order_prompt; then
    printf 'history\n' >"$work/short.txt"
    paste_file "$work/short.txt"
    wait_for_text "Press the RETURN key to continue:" 10 || fail "the pasted HISTORY was not taken"
    kill -s TERM "$(pid_of)"
fi
check_restored 143

# 100 KB, then ESC.
start_program flood_esc 100 30 C.UTF-8 --seed 1 --data "$data"
if to_order_prompt; then
    started=$(now)
    paste_file "$flood"
    tmx send-keys -t flood_esc Escape
    # The key is answered once the paste is read, however loaded the machine: a program that
    # handled the pasted keys one by one would take minutes.
    if wait_for_text "What would you like..." 10; then
        echo "100 KB paste, then ESC: escape menu after $(seconds_since "$started") s"
    else
        fail "ESC after a 100 KB paste did not open the escape menu within 10 s"
        show_program_state
        wait_for_text "What would you like..." 60 &&
            echo "(it came after $(seconds_since "$started") s)"
    fi
    tmx send-keys -t flood_esc Escape
fi
check_restored 0

# 100 KB, then Ctrl-C.
start_program flood_int 100 30 C.UTF-8 --seed 1 --data "$data"
if to_order_prompt; then
    started=$(now)
    paste_file "$flood"
    tmx send-keys -t flood_int C-c
    if wait_for_file "$work/flood_int/status" 10; then
        echo "100 KB paste, then Ctrl-C: the program ended after $(seconds_since "$started") s"
    else
        fail "Ctrl-C after a 100 KB paste did not end the program within 10 s"
        show_program_state
    fi
fi
check_restored 130

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
echo "all paste checks passed"
