# Shared by the terminal tests: a private tmux server, failure counting and waiting for the pane.
# Source it after setting `socket` (the server's name). Sets `work` (a temporary folder, removed
# at exit) and `failures`; `case_name` names the pane a check is about.

unset TMUX # a private server even when the tests run inside tmux
work=$(mktemp -d)
failures=0
tmx() { LANG=C.UTF-8 tmux -u -L "$socket" -f /dev/null "$@"; }
cleanup() {
    tmx kill-server >/dev/null 2>&1
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL [$case_name]: $*"
    failures=$((failures + 1))
}

screen_of() { tmx capture-pane -p -t "$case_name" 2>/dev/null; }
flag_of() { tmx display -p -t "$case_name" "#{$1}" 2>/dev/null; }

# Waits until the pane shows the text (a fixed string); false after $2 seconds.
wait_for_text() {
    local text=$1 seconds=${2:-20} i
    for ((i = 0; i < seconds * 10; i++)); do
        screen_of | grep -qF -- "$text" && return 0
        sleep 0.1
    done
    return 1
}

wait_for_file() {
    local file=$1 seconds=${2:-20} i
    for ((i = 0; i < seconds * 10; i++)); do
        [ -s "$file" ] && return 0
        sleep 0.1
    done
    return 1
}

# After the end: the exit status, the terminal settings, the ordinary screen, the cursor and the
# cursor keys as they were; and the text, if one is given, left on the ordinary screen. The pane's
# script writes $work/<case>/status and the stty -g settings before and after the program, and
# prints ORDINARY-SCREEN-MARK on the ordinary screen before starting it.
check_restored() {
    local want_status=$1 left_text=${2:-} dir="$work/$case_name"
    wait_for_file "$dir/status" 20 || {
        fail "the program did not end"
        screen_of
        return
    }
    local status
    status=$(cat "$dir/status")
    [ "$status" = "$want_status" ] || fail "exit status $status, expected $want_status"
    cmp -s "$dir/stty.before" "$dir/stty.after" ||
        fail "terminal settings changed: $(cat "$dir/stty.before") -> $(cat "$dir/stty.after")"
    [ "$(flag_of alternate_on)" = 0 ] || fail "the alternate screen was not left"
    [ "$(flag_of cursor_flag)" = 1 ] || fail "the cursor was left hidden"
    [ "$(flag_of keypad_cursor_flag)" = 0 ] || fail "the cursor keys were left in keypad mode"
    screen_of | grep -qF "ORDINARY-SCREEN-MARK" || fail "the ordinary screen did not come back"
    if [ -n "$left_text" ]; then
        screen_of | grep -qF -- "$left_text" || fail "\"$left_text\" not left on the screen"
    fi
    tmx kill-session -t "$case_name" >/dev/null 2>&1
}
