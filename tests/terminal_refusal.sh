#!/bin/bash
# Terminals that cannot show the page: TERM=dumb (no cursor addressing), a TERM that no terminal
# description knows, no TERM at all, and standard input or output that is not a terminal. Each
# must give one line on standard error that names the problem and status 1, draw nothing, and
# leave the terminal as it was.
# Usage: bash tests/terminal_refusal.sh <path-to-vantrel> <source-dir>. Exit 77 (skipped) without
# tmux.
set -u

program=${1:?path to vantrel}
source_dir=${2:?source directory}
socket="vantrel-refusal-$$"
. "$source_dir/tests/support/tmux_harness.sh"

data="$source_dir/data"

# One line on standard error, holding the text.
expect_one_line() {
    local file=$1 text=$2
    [ "$(wc -l <"$file")" -eq 1 ] || fail "expected one line on standard error, got: $(cat "$file")"
    grep -qF -- "$text" "$file" || fail "the line does not say \"$text\": $(cat "$file")"
}

for kind in "dumb:TERM=dumb:the terminal \"dumb\" cannot place the cursor" \
    "unknown:TERM=no-such-terminal:the terminal type \"no-such-terminal\" (TERM) is unknown" \
    "unset:TERM=:TERM is not set"; do
    IFS=: read -r name env text <<<"$kind"
    program_env=$env start_program "$name" 100 30 C.UTF-8 --data "$data"
    wait_for_file "$work/$name/status" 10
    screen_of | LC_ALL=C grep -q $'[\x80-\xff]' && fail "something was drawn: $(screen_of)"
    [ "$(screen_of | grep -c .)" -eq 1 ] || fail "more than the shell's line on the screen"
    expect_one_line "$work/$name/stderr" "$text"
    check_restored 1
done

# Not a terminal at all.
case_name=not_a_tty
"$program" --terminal --data "$data" </dev/null >"$work/out" 2>"$work/err"
status=$?
[ "$status" = 1 ] || fail "exit status $status, expected 1"
[ -s "$work/out" ] && fail "something was written on standard output"
expect_one_line "$work/err" "standard input and output must be a terminal"

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
echo "all refusal checks passed"
