#!/bin/bash
# Resizes that end where they began: the terminal shrinks to 1 x 1 and grows back within 50 ms,
# while a tune plays (after "defib 200" at the order prompt) and during the opening graphic. The
# terminal wipes what no longer fits, so the program must repaint the whole screen even though
# its size is the same as before. Each pane is compared with a twin that was not resized, given
# the same keys and seed: the pixels (as dots) and the text must be the same within three
# seconds (at once on an idle machine; a page that was never repainted never agrees). Keys typed
# just before the terminal shrinks are still answered: they were typed while the page could be seen.
# Usage: bash tests/terminal_repaint.sh <path-to-vantrel> <source-dir>. Exit 77 (skipped)
# without tmux.
set -u

program=${1:?path to vantrel}
source_dir=${2:?source directory}
socket="vantrel-repaint-$$"
. "$source_dir/tests/support/tmux_harness.sh"

data="$source_dir/data"

# To both panes, the same key.
both() {
    tmx send-keys -t "$1" "${@:3}"
    tmx send-keys -t "$2" "${@:3}"
}

# Shrink to 1 x 1 and back, faster than the program can look in between.
net_zero_resize() {
    tmx resize-window -t "$1" -x 1 -y 1
    sleep 0.05
    tmx resize-window -t "$1" -x 100 -y 30
}

# True once the two panes show the same; false after $3 seconds.
panes_agree() {
    local i
    for ((i = 0; i < $3 * 10; i++)); do
        [ "$(tmx capture-pane -p -t "$1")" = "$(tmx capture-pane -p -t "$2")" ] && return 0
        sleep 0.1
    done
    return 1
}

show_difference() {
    diff <(tmx capture-pane -p -t "$1") <(tmx capture-pane -p -t "$2") | head -20
}

# While the shock's tune plays: then the next minute is drawn over a screen that curses would
# otherwise believe intact.
start_program shocked 100 30 C.UTF-8 --seed 1 --data "$data"
reach_title
start_program twin 100 30 C.UTF-8 --seed 1 --data "$data"
reach_title
for key in "${to_first_minute_in_pane[@]}"; do
    both shocked twin "$key"
    sleep 0.3
done
case_name=twin
wait_for_text "ORDERS:  <" 10 || fail "the twin did not reach the order prompt"
case_name=shocked
wait_for_text "ORDERS:  <" 10 || fail "the case did not reach the order prompt"
both shocked twin -l "defib 200"
both shocked twin Enter
sleep 0.1
net_zero_resize shocked
case_name=twin
wait_for_text "Elapsed time: 1 min." 20 || fail "the twin did not reach minute 1"
wait_for_text "ORDERS:  <" 10 || fail "the twin did not reach the order prompt of minute 1"
case_name=shocked
if ! panes_agree shocked twin 3; then
    fail "the page was not whole again within three seconds after the tune"
    show_difference shocked twin
fi
tmx kill-session -t twin >/dev/null 2>&1
kill -s TERM "$(pid_of)"
check_restored 143

# During the opening graphic, which beeps for about fourteen seconds: the picture is whole again
# within three seconds, while the tune still plays. Three times, at different points of the beeps,
# since the two size changes may or may not fall within one of them.
start_program opening 100 30 C.UTF-8 --seed 1 --data "$data"
start_program twin 100 30 C.UTF-8 --seed 1 --data "$data"
case_name=opening
sleep 2
for round in 1 2 3; do
    net_zero_resize opening
    if ! panes_agree opening twin 3; then
        fail "the opening graphic was not whole again within three seconds (round $round)"
        show_difference opening twin
        break
    fi
    sleep 0.$((2 * round + 1))
done
screen_of | LC_ALL=C grep -q $'\xe2[\xa0-\xa3]' || fail "no opening graphic to compare"
screen_of | grep -qF "Press the RETURN key to begin:" && fail "the opening graphic was over too soon"
tmx kill-session -t twin >/dev/null 2>&1
kill -s TERM "$(pid_of)"
check_restored 143

# An order typed just before the terminal shrinks, while the program was not looking (stopped,
# as a loaded machine may leave it): the program sees the keys and the size change together, and
# the order is carried out, although the page is too small by the time it reads them.
start_program late 100 30 C.UTF-8 --seed 1 --data "$data"
to_order_prompt
kill -s STOP "$(pid_of)"
tmx send-keys -t late -l "defib 200"
tmx send-keys -t late Enter
tmx resize-window -t late -x 1 -y 1
sleep 0.5 # the terminal has shrunk before the program looks again
kill -s CONT "$(pid_of)"
sleep 0.5
tmx resize-window -t late -x 100 -y 30
wait_for_text "Med Nurse: Charging." 10 ||
    fail "the order typed before the terminal shrank was lost"
kill -s TERM "$(pid_of)"
check_restored 143

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
echo "all repaint checks passed"
