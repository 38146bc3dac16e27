# Shared by the terminal tests: a private tmux server, failure counting, starting the program in a
# pane and waiting for it. Source it after setting `socket` (the server's name), `program` and
# `source_dir`, and `tools` when a test needs more than tmux (e.g. "tmux python3"): a missing
# tool skips the test (exit 77). Sets `work` (a temporary folder, removed at exit),
# `failures`, `to_first_minute` and `to_first_minute_in_pane`; `case_name` names the pane a
# check is about.

for tool in ${tools:-tmux}; do
    command -v "$tool" >/dev/null 2>&1 || {
        echo "$tool is not installed: skipped"
        exit 77
    }
done

unset TMUX # a private server even when the tests run inside tmux
# Headless keys from the title page to the first order prompt of the next case: N at the main
# menu, then RETURN at the options reminder and under the history.
to_first_minute='{NOW}x{RET}n{RET}{RET}'
# The same in a pane once the title page is up (see reach_title), as tmux key names.
to_first_minute_in_pane=(Enter n Enter Enter)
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

# Starts the program in a pane of the given size and locale, with a shell line before and after
# it, so that the terminal's state can be compared and the ordinary screen recognised afterwards
# (see check_restored). `program_env` (words such as TERM=dumb) is added to its environment; its
# standard error goes to $work/<case>/stderr.
# Usage: start_program NAME COLUMNS LINES LOCALE PROGRAM-ARGUMENTS...
start_program() {
    case_name=$1
    local columns=$2 lines=$3 locale=$4
    shift 4
    local dir="$work/$case_name"
    mkdir -p "$dir"
    cat >"$dir/run.sh" <<EOF
stty -g >"$dir/stty.before"
echo "ORDINARY-SCREEN-MARK"
LANG=$locale LC_ALL=$locale DISPLAY= WAYLAND_DISPLAY= ${program_env:-} sh -c 'echo \$\$ >"$dir/pid"; exec "\$0" "\$@"' "$program" --terminal $* 2>"$dir/stderr"
echo \$? >"$dir/status.tmp"
stty -g >"$dir/stty.after"
mv "$dir/status.tmp" "$dir/status"
exec sleep 600
EOF
    tmx new-session -d -s "$case_name" -x "$columns" -y "$lines" "bash $dir/run.sh" ||
        fail "tmux could not start a session"
    wait_for_file "$dir/pid" 10 || fail "the program did not start"
}

pid_of() { cat "$work/$case_name/pid"; }

# The opening graphic beeps for a while; a key cuts it short and is used up there.
reach_title() {
    local i
    for ((i = 0; i < 60; i++)); do
        # As it reads at the page's own size, and at twice it (fullwidth, or spaced out).
        screen_of | grep -qF -e "Press the RETURN key to begin:" -e "ＲＥＴＵＲＮ  ｋｅｙ" \
            -e "R E T U R N   k e y" && return 0
        [ -s "$work/$case_name/status" ] && break
        tmx send-keys -t "$case_name" x
        sleep 0.5
    done
    fail "the title page did not appear"
    screen_of
    return 1
}

# The page's text rows as the pane shows them (see pane_page.py).
# Usage: page_in_pane SCALE X Y ROWS
page_in_pane() { screen_of | python3 "$source_dir/tests/support/pane_page.py" "$@"; }

# The first ROWS rows of the headless text screen after these keys, with the seed the panes use.
# Usage: headless_rows ROWS KEYS [PROGRAM-ARGUMENTS...]
headless_rows() {
    local rows=$1 keys=$2
    shift 2
    "$program" --headless --seed 1 --keys "$keys" "$@" | head -n "$rows"
}

# From the opening graphic to the first order prompt of the next case, in the pane `case_name`
# names; false, with the failure counted, when the prompt does not come.
to_order_prompt() {
    reach_title || return 1
    local key
    for key in "${to_first_minute_in_pane[@]}"; do
        tmx send-keys -t "$case_name" "$key"
        sleep 0.3
    done
    wait_for_text "ORDERS:  <" 10 || {
        fail "the case did not reach the order prompt"
        return 1
    }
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
