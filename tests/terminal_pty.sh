#!/bin/bash
# Runs the real program in a terminal (a tmux pane) the way a user would: the title page must
# appear, keys must reach the menus and the order line, and every way out (ESC at the escape
# menu, the error trap, Ctrl-C, SIGTERM, SIGHUP, SIGQUIT) must leave the terminal as it was found,
# with the right exit status. A record watched plays to its last page, and ESC stops it.
# Usage: bash tests/terminal_pty.sh <path-to-vantrel> <source-dir>. Exit 77 (skipped) without tmux.
set -u

program=${1:?path to vantrel}
source_dir=${2:?source directory}
socket="vantrel-pty-$$"
. "$source_dir/tests/support/tmux_harness.sh"

start_case() { start_program "$@"; }

data="$source_dir/data"
empty="$work/empty-data"
mkdir -p "$empty"
# One case file and no texts: a folder with no case at all is refused before any screen.
cp "$source_dir/tests/fixtures/delayed_iv/EASY.A" "$empty/"

# ESC at the escape menu: title, main menu, a page of the instructions, the escape menu, the end.
start_case esc 100 30 C.UTF-8 --data "$data"
if reach_title; then
    [ "$(flag_of alternate_on)" = 1 ] || fail "the program does not use the alternate screen"
    screen_of | grep -qF "ORDINARY-SCREEN-MARK" && fail "the page does not cover the screen"
    screen_of | LC_ALL=C grep -q $'\xe2[\xa0-\xa3]' || fail "no braille dots for the frame in UTF-8"
    tmx send-keys -t esc Enter
    wait_for_text "R = random patient" 10 || fail "RETURN did not reach the title page"
    tmx send-keys -t esc i
    wait_for_text "<< PRESS THE RETURN KEY TO CONTINUE >>" 10 || fail "I did not show the instructions"
    tmx send-keys -t esc Escape
    wait_for_text "What would you like..." 10 || fail "ESC did not open the escape menu at once"
    tmx send-keys -t esc Escape
fi
check_restored 0

# Typing at the order line: backspace (as the terminal sends it, and as Ctrl-H) and the delete
# key take back the last character.
start_case keys 100 30 C.UTF-8 --data "$source_dir/tests/fixtures/basic"
if reach_title; then
    tmx send-keys -t keys Enter
    wait_for_text "R = random patient" 10 || fail "RETURN did not reach the title page"
    tmx send-keys -t keys n
    wait_for_text "Press RETURN to go on." 10 || fail "N did not show the options reminder"
    tmx send-keys -t keys Enter
    wait_for_text "Press the RETURN key to continue: >" 10 || fail "no case history"
    tmx send-keys -t keys Enter
    wait_for_text "ORDERS:  <" 10 || fail "no order prompt"
    tmx send-keys -t keys a b BSpace c
    wait_for_text "ORDERS:  ac<" 5 || fail "backspace did not take back a character"
    tmx send-keys -t keys d C-h e
    wait_for_text "ORDERS:  ace<" 5 || fail "Ctrl-H did not take back a character"
    tmx send-keys -t keys DC f
    wait_for_text "ORDERS:  acf<" 5 || fail "the delete key did not take back a character"
    tmx send-keys -t keys Escape
    wait_for_text "What would you like..." 10 || fail "ESC at the order line did not open the escape menu"
    tmx send-keys -t keys Escape
fi
check_restored 0

# The error trap: no text files, so the instructions cannot be read; RETURN ends the run with
# status 1 and the reason stays on the ordinary screen.
start_case trap 100 30 C.UTF-8 --data "$empty"
if reach_title; then
    tmx send-keys -t trap Enter
    wait_for_text "R = random patient" 10 || fail "RETURN did not reach the title page"
    tmx send-keys -t trap i
    wait_for_text "DISK ACCESS ERROR" 10 || fail "no error screen for a missing file"
    tmx send-keys -t trap Enter
fi
check_restored 1 "DISK ACCESS ERROR"

# Ctrl-C at the main menu, in a terminal without UTF-8: ASCII only, and SIGINT's status.
start_case ctrl_c 100 30 C --data "$data"
if reach_title; then
    screen_of | LC_ALL=C grep -q $'[\x80-\xff]' && fail "non-ASCII output in a C locale"
    screen_of | grep -qF "Vantrel!" || fail "no title text in a C locale"
    tmx send-keys -t ctrl_c Enter
    wait_for_text "R = random patient" 10 || fail "RETURN did not reach the title page"
    tmx send-keys -t ctrl_c C-c
fi
check_restored 130

for signal in TERM:143 HUP:129 QUIT:131; do
    start_case "sig${signal%:*}" 100 30 C.UTF-8 --data "$data"
    reach_title && kill -s "${signal%:*}" "$(pid_of)"
    check_restored "${signal#*:}"
done

# A window smaller than the page: the program asks for a larger one and draws the page as soon
# as the window is large enough.
start_case small 60 20 C.UTF-8 --data "$data"
wait_for_text "Please make this window larger." 10 || fail "no request for a larger window"
screen_of | grep -qF "It needs 40 x 25 characters; it has 60 x 20." ||
    fail "the request does not say the sizes"
# Narrower, the request wraps between words and keeps each size whole; at 1 x 1 the program
# lives on.
tmx resize-window -t small -x 40 -y 10
wait_for_text "40 x 10." 5 || fail "the request at 40 x 10 does not end with the size it has"
screen_of | grep -qF "It needs 40 x 25 characters; it has" || fail "the request at 40 x 10 is cut"
tmx resize-window -t small -x 1 -y 1
sleep 0.3
tmx resize-window -t small -x 90 -y 28
reach_title && kill -s TERM "$(pid_of)"
check_restored 143

# Watching a record: it plays on the terminal's own screens to the record's last page, which
# stays until a key; ESC stops a watch at once. Either way the terminal is as it was.
records="$work/records"
"$program" --headless --seed 2 --data "$data" --record "$records" --keys \
    "${to_first_minute}defib 200{RET}epinephrine{RET}{RET}iv{RET}$(printf '{RET}%.0s' {1..19})transfer{RET}" \
    >/dev/null
record=$(ls "$records"/*.json 2>/dev/null | head -n1)
case_name=watch
if [ -z "$record" ]; then
    fail "no record to watch"
else
    start_case watch 100 30 C.UTF-8 --data "$data" --watch "$record" --speed 20
    wait_for_text "FINAL OUTCOME:" 20 || fail "the watch did not reach the record's last page"
    sleep 0.5
    [ -s "$work/watch/status" ] && fail "the watch ended before a key at the last page"
    tmx send-keys -t watch x
    check_restored 0
    start_case watch-esc 100 30 C.UTF-8 --data "$data" --watch "$record"
    wait_for_text "ORDERS:" 20 || fail "the watch shows no minute"
    tmx send-keys -t watch-esc Escape
    check_restored 0
fi

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
echo "all terminal checks passed"
