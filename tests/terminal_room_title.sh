#!/bin/bash
# The terminal's title names the current room while it plays, and is the terminal's own again
# afterwards; the classic room leaves the title alone.
# Usage: bash tests/terminal_room_title.sh <path-to-vantrel> <source-dir>. Exit 77 without tmux.
set -u

program=${1:?path to vantrel}
source_dir=${2:?source directory}
socket="vantrel-title-$$"
. "$source_dir/tests/support/tmux_harness.sh"

# The classic room first: the title it leaves alone is the terminal's own.
own=""
for room in classic current; do
    start_program "$room" 100 30 C.UTF-8 --room "$room" --data "$source_dir/data"
    [ -z "$own" ] && own=$(flag_of pane_title)
    before=$own
    if reach_title; then
        during=$(flag_of pane_title)
        if [ "$room" = current ]; then
            [[ $during == *"current room"* ]] || fail "the title reads '$during' in the current room"
        else
            [ "$during" = "$before" ] || fail "the classic room changed the title to '$during'"
        fi
        tmx send-keys -t "$room" Escape
        wait_for_text "What would you like..." 10 || fail "ESC did not open the escape menu"
        tmx send-keys -t "$room" Escape
    fi
    wait_for_file "$work/$room/status" 20
    after=$(flag_of pane_title)
    [ "$after" = "$before" ] || fail "the title was left as '$after', not '$before'"
    check_restored 0
done
if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
echo "the terminal's title names the room"
