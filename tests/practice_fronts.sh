#!/bin/bash
# The rewind and the rhythm drill in the learner's own front ends: in a terminal (a tmux pane) and
# in a window (under Xvfb, typed with xdotool, each page compared pixel for pixel with the picture
# a headless run of the same keys draws). A record made headless is tried again from minute 3;
# a drill round is answered, left, and kept.
# Usage: bash tests/practice_fronts.sh <path-to-vantrel> <source-dir>. Exit 77 (skipped) without
# tmux; the window part is skipped without Xvfb, xdotool, ImageMagick or the window front end.
set -u

program=${1:?path to vantrel}
source_dir=${2:?source directory}
socket="vantrel-practice-$$"
. "$source_dir/tests/support/tmux_harness.sh"

data="$source_dir/data"
case_keys="${to_first_minute}iv{RET}{RET}{RET}{RET}{RET}quit{RET}{RET}{RET}{RET}"
"$program" --headless --seed 4 --data "$data" --record "$work/first" --keys "$case_keys" \
    >/dev/null 2>&1
record=$(ls "$work"/first/*.json 2>/dev/null | head -n1)
[ -n "$record" ] || fail "no record to rewind"

# The record named by the attempt kept in a folder, or nothing.
branched_from() {
    grep -ho '"branched_from":{"record":"[^"]*","minute":[0-9]*' "$1"/*.json 2>/dev/null
}

# ---- the terminal ----
case_name=setup
start_program rewind 100 30 C.UTF-8 --data "$data" --record "$work/rewound" --rewind "$record" \
    --minute 3
wait_for_text "Elapsed time: 3 min." 10 || fail "the rewind did not show minute 3"
wait_for_text "ORDERS:  <" 10 || fail "no order prompt at minute 3"
tmx send-keys -t rewind d e f i b ' ' 2 0 0 Enter
wait_for_text "Elapsed time: 4 min." 10 || fail "an order at minute 3 did not lead to minute 4"
tmx send-keys -t rewind Escape
wait_for_text "What would you like..." 10 || fail "ESC did not open the escape menu"
tmx send-keys -t rewind Escape
check_restored 0
branched_from "$work/rewound" | grep -qF "\"minute\":3" ||
    fail "the attempt's record does not name the record and minute it started from"

start_program drill 100 30 C.UTF-8 --data "$data" --record "$work/drilled" --drill
wait_for_text "What does the monitor show?" 10 || fail "the drill showed no question"
screen_of | LC_ALL=C grep -q $'\xe2[\xa0-\xa3]' || fail "no strip drawn in braille dots"
tmx send-keys -t drill 1
wait_for_text "ESC ends the round." 10 || fail "an answer showed nothing"
screen_of | grep -qE "Right: |Not this one: " || fail "the answer was not judged"
tmx send-keys -t drill Enter
wait_for_text "strip 2 of 20" 10 || fail "RETURN did not show the next strip"
tmx send-keys -t drill Escape
wait_for_text "the round's results" 10 || fail "ESC did not end the round"
tmx send-keys -t drill Escape
check_restored 0
ls "$work"/drilled/drill/round-*.json >/dev/null 2>&1 || fail "the round was not kept"

# ---- the window ----
window_part() {
    local im_convert=() im_import=()
    if [ -x /usr/bin/convert ] && [ -x /usr/bin/import ]; then
        im_convert=(/usr/bin/convert)
        im_import=(/usr/bin/import)
    fi
    command -v Xvfb >/dev/null 2>&1 && command -v xdotool >/dev/null 2>&1 &&
        [ ${#im_convert[@]} -gt 0 ] || {
        echo "no Xvfb, xdotool or ImageMagick: the window part is skipped"
        return
    }
    SDL_VIDEODRIVER=dummy timeout 1 "$program" --window --data "$data" 2>&1 |
        grep -q "built without the window" && {
        echo "built without the window: the window part is skipped"
        return
    }
    exec 3>"$work/display"
    Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
    xvfb=$!
    exec 3>&-
    local i
    for ((i = 0; i < 100; i++)); do
        [ -s "$work/display" ] && break
        sleep 0.05
    done
    [ -s "$work/display" ] || {
        echo "Xvfb did not start: the window part is skipped"
        return
    }
    export DISPLAY=":$(head -n1 "$work/display")"
    printf 'leak:libdbus-1.so\n' >"$work/lsan.supp"
    export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$work/lsan.supp"

    reference() { # NAME KEYS ARGUMENTS...: the headless picture as 640 x 400 grey bytes
        local name=$1 keys=$2
        shift 2
        "$program" --headless --seed 1 --data "$data" --keys "$keys" "$@" \
            --screenshot "$work/$name.png" >/dev/null 2>&1
        "${im_convert[@]}" "$work/$name.png" -colorspace gray -depth 8 "gray:$work/$name.ref"
    }
    wait_for_page() { # NAME: true once the window shows the reference page
        local end=$((SECONDS + 10))
        while [ $SECONDS -le $end ]; do
            if "${im_import[@]}" -window "$window" "$work/cap.png" 2>/dev/null &&
                "${im_convert[@]}" "$work/cap.png" -crop 1280x800+0+0 +repage -sample 640x400! \
                    -colorspace gray -depth 8 "gray:$work/now.gray" 2>/dev/null &&
                cmp -s "$work/now.gray" "$work/$1.ref"; then
                return 0
            fi
            sleep 0.1
        done
        return 1
    }
    start_window() { # NAME ARGUMENTS...
        local name=$1
        shift
        (
            SDL_AUDIODRIVER=dummy "$program" --window --seed 1 --data "$data" "$@" \
                >"$work/$name.out" 2>&1
            echo $? >"$work/$name.status"
        ) &
        window=$(timeout 10 xdotool search --sync --onlyvisible --name '^Vantrel!$' 2>/dev/null |
            head -n1)
        [ -n "$window" ] && xdotool windowfocus "$window" 2>/dev/null
        [ -n "$window" ]
    }
    ended_with() { # NAME STATUS
        local i
        for ((i = 0; i < 100; i++)); do
            [ -s "$work/$1.status" ] && break
            sleep 0.05
        done
        [ "$(cat "$work/$1.status" 2>/dev/null)" = "$2" ] ||
            fail "the window ended with $(cat "$work/$1.status" 2>/dev/null), expected $2"
    }

    case_name="window rewind"
    reference handover "" --rewind "$record" --minute 3
    reference ordered "defib 200{RET}" --rewind "$record" --minute 3
    if start_window wrewind --record "$work/wrewound" --rewind "$record" --minute 3; then
        wait_for_page handover || fail "the window does not show minute 3 as a headless rewind does"
        xdotool type "defib 200"
        xdotool key Return
        wait_for_page ordered || fail "the order at minute 3 shows otherwise than headless"
        xdotool key Escape
        sleep 0.3
        xdotool key Escape
        ended_with wrewind 0
        branched_from "$work/wrewound" | grep -qF "\"minute\":3" ||
            fail "the attempt's record does not name where it started"
    else
        fail "no window appeared"
    fi

    case_name="window drill"
    reference question "" --drill
    reference answered "2" --drill
    if start_window wdrill --record "$work/wdrilled" --drill; then
        wait_for_page question || fail "the first strip shows otherwise than headless"
        xdotool type 2
        wait_for_page answered || fail "the answer shows otherwise than headless"
        xdotool key Escape
        sleep 0.3
        xdotool key Escape
        ended_with wdrill 0
        ls "$work"/wdrilled/drill/round-*.json >/dev/null 2>&1 || fail "the round was not kept"
    else
        fail "no window appeared"
    fi
    kill "$xvfb" 2>/dev/null
    wait "$xvfb" 2>/dev/null
}
window_part

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
echo "all practice front-end checks passed"
