#!/bin/bash
# The page in terminals of the common sizes, compared cell by cell with the headless text screen
# of the same keys and seed: 80 x 24 (the page with its blank last row left out) on the title,
# the main menu, a case minute, the final outcome and evaluation and the error trap; twice the
# page (160 x 50 and more) on a ventricular fibrillation and a ventricular tachycardia minute,
# with fullwidth characters in UTF-8 and narrow ones in a C locale; and resizes that switch
# between the two scales.
# Usage: bash tests/terminal_sizes.sh <path-to-vantrel> <source-dir>. Exit 77 (skipped) without
# tmux or python3.
set -u

program=${1:?path to vantrel}
source_dir=${2:?source directory}
socket="vantrel-sizes-$$"
tools="tmux python3"
. "$source_dir/tests/support/tmux_harness.sh"

data="$source_dir/data"
empty="$work/empty-data"
mkdir -p "$empty"
# A folder with no case file at all is refused before any screen; one case file and no texts
# reaches the error trap when INSTRUCT is asked for.
cp "$source_dir/tests/fixtures/delayed_iv/EASY.A" "$empty/"

# The pane's page equals the headless screen's first ROWS rows, within a few seconds (the page
# may still be catching up with the last key).
# Usage: expect_page WHAT SCALE X Y ROWS KEYS [PROGRAM-ARGUMENTS...]
expect_page() {
    local what=$1 scale=$2 x=$3 y=$4 rows=$5 keys=$6 i
    shift 6
    local want
    want=$(headless_rows "$rows" "$keys" "$@")
    for ((i = 0; i < 30; i++)); do
        [ "$(page_in_pane "$scale" "$x" "$y" "$rows")" = "$want" ] && return 0
        sleep 0.1
    done
    fail "$what: the pane does not show the page's text at its places"
    diff <(page_in_pane "$scale" "$x" "$y" "$rows") <(echo "$want") | head -20
}

no_size_request() {
    screen_of | grep -qF "Please make this window larger" && fail "$1: a size request in place of the page"
}

# 80 x 24: every screen of a case leaves row 25 blank, so the page shows without it.
start_program small24 80 24 C.UTF-8 --seed 1 --data "$data"
if reach_title; then
    # The title page has 40 columns: centred, 20 columns to spare on each side.
    expect_page "title at 80x24" 1 20 0 24 "{NOW}x" --data "$data"
    no_size_request "title at 80x24"
    tmx send-keys -t small24 Enter
    wait_for_text "R = random patient" 10 || fail "RETURN did not reach the main menu"
    expect_page "main menu at 80x24" 1 0 0 24 "{NOW}x{RET}" --data "$data"
    screen_of | sed -n 1p | LC_ALL=C grep -q $'\xe2[\xa0-\xa3]' || fail "no frame on the first line"
    tmx send-keys -t small24 n
    wait_for_text "Press RETURN to go on." 10 || fail "N did not show the options reminder"
    tmx send-keys -t small24 Enter
    wait_for_text "Press the RETURN key to continue:" 10 || fail "no history page"
    tmx send-keys -t small24 Enter
    wait_for_text "ORDERS:  <" 10 || fail "the case did not reach the order prompt"
    expect_page "case minute at 80x24" 1 0 0 24 "$to_first_minute" --data "$data"
    no_size_request "case minute at 80x24"
    tmx send-keys -t small24 -l quit
    tmx send-keys -t small24 Enter
    wait_for_text "FINAL OUTCOME:" 10 || fail "QUIT did not end the case"
    expect_page "final outcome at 80x24" 1 0 0 24 "${to_first_minute}quit{RET}" --data "$data"
    tmx send-keys -t small24 Enter
    wait_for_text "CASE EVALUATION" 10 || fail "no case evaluation"
    expect_page "evaluation at 80x24" 1 0 0 24 "${to_first_minute}quit{RET}{RET}" --data "$data"
    kill -s TERM "$(pid_of)"
fi
check_restored 143

start_program trap24 80 24 C.UTF-8 --seed 1 --data "$empty"
if reach_title; then
    tmx send-keys -t trap24 Enter
    wait_for_text "R = random patient" 10 || fail "RETURN did not reach the main menu"
    tmx send-keys -t trap24 i
    wait_for_text "DISK ACCESS ERROR" 10 || fail "no error screen for a missing file"
    expect_page "error trap at 80x24" 1 0 0 24 "{NOW}x{RET}i" --data "$empty"
    tmx send-keys -t trap24 Enter
fi
check_restored 1 "DISK ACCESS ERROR"

# Twice the page: a fibrillation minute (EASY.A, the first case on disk) at exactly 160 x 50 and
# at 170 x 52 (centred: 5 columns and 1 line to spare), then resized to one scale and back.
vf_keys=$to_first_minute
start_program vf2 160 50 C.UTF-8 --seed 1 --data "$data"
if reach_title; then
    for key in "${to_first_minute_in_pane[@]}"; do tmx send-keys -t vf2 $key && sleep 0.3; done
    wait_for_text "ＯＲＤＥＲＳ：" 10 || fail "no fullwidth order prompt at twice the size"
    expect_page "fibrillation minute at 160x50" 2 0 0 25 "$vf_keys" --data "$data"
    # The monitor box's top (pixel row 10) and bottom (pixel row 100) each on a dot row of their
    # own: the third dot row of line 3, the first of line 26.
    screen_of | sed -n 3p | grep -qF "⠤⠤⠤⠤⠤⠤⠤⠤⠤⠤" || fail "the monitor box's top is not on line 3"
    screen_of | sed -n 26p | grep -qF "⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉" || fail "the monitor box's bottom is not on line 26"
    tmx resize-window -t vf2 -x 170 -y 52
    expect_page "fibrillation minute at 170x52" 2 5 1 25 "$vf_keys" --data "$data"
    tmx resize-window -t vf2 -x 100 -y 30
    expect_page "back to 100x30" 1 10 2 25 "$vf_keys" --data "$data"
    screen_of | grep -qF "ORDERS:  <" || fail "no narrow order prompt at the page's own size"
    tmx resize-window -t vf2 -x 160 -y 50
    expect_page "again at 160x50" 2 0 0 25 "$vf_keys" --data "$data"
    tmx send-keys -t vf2 Escape
    wait_for_text "Ｗｈａｔ  ｗｏｕｌｄ" 10 || fail "ESC did not open the escape menu"
    tmx send-keys -t vf2 Escape
fi
check_restored 0

# A tachycardia minute (EASY.G, the first of the specific problem "V-tach").
start_program vt2 160 50 C.UTF-8 --seed 1 --data "$data"
if reach_title; then
    for key in Enter s a a Enter Enter; do tmx send-keys -t vt2 $key && sleep 0.3; done
    wait_for_text "ＯＲＤＥＲＳ：" 10 || fail "no fullwidth order prompt at twice the size"
    expect_page "tachycardia minute at 160x50" 2 0 0 25 "{NOW}x{RET}saa{RET}{RET}" --data "$data"
    kill -s TERM "$(pid_of)"
fi
check_restored 143

# Without UTF-8: ASCII only, each character followed by a blank at twice the size (the title page
# has 40 columns: 80 terminal columns, centred).
start_program ascii2 160 50 C --seed 1 --data "$data"
if reach_title; then
    # Pixels show as ASCII shapes here, so the text is looked for on its own lines: page rows 6
    # and 20 on lines 11 and 39, and nothing of it on the lower halves below them.
    screen_of | LC_ALL=C grep -q $'[\x80-\xff]' && fail "non-ASCII output in a C locale"
    screen_of | sed -n 11p | grep -qF "V a n t r e l !" || fail "no spaced title on line 11"
    screen_of | sed -n 39p | grep -qF "P r e s s   t h e   R E T U R N   k e y" ||
        fail "no spaced prompt on line 39"
    screen_of | sed -n '12p;40p' | grep -q '[a-zA-Z]' && fail "letters on the lower half of a row"
    tmx send-keys -t ascii2 C-c
fi
check_restored 130

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
echo "all terminal size checks passed"
