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
