#!/bin/bash
# Special files where the program reads: a FIFO or a /dev/zero link in place of a case file, a
# case file far beyond the bound, a key script that is endless, a FIFO or a folder. Each must end
# within seconds under a memory limit, at the disk-error screen for a data file and with one line
# on standard error and status 2 for a key file.
# Usage: bash tests/fifo_and_device_files.sh <path-to-vantrel> <source-dir>
set -u

program=${1:?path to vantrel}
source_dir=${2:?source directory}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAIL [$step]: $*"
    failures=$((failures + 1))
}

# A memory limit the program must stay under. Sanitizer builds reserve terabytes of address
# space, so they get the sanitizer's own limit on resident memory instead of ulimit -v.
limit_kb=262144
probe=("$program" --headless --data "$source_dir/tests/fixtures/basic" --keys '')
if (ulimit -v "$limit_kb" && "${probe[@]}"; [ $? = 3 ]) >/dev/null 2>&1; then
    limited() { (ulimit -v "$limit_kb" && exec timeout 10 "$@"); }
else
    export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}hard_rss_limit_mb=$((limit_kb / 1024))"
    limited() { timeout 10 "$@"; }
fi

# A data folder like the small fixture, with EASY.A replaced by $1 (made by the command $2...).
folder_with() {
    local name=$1
    shift
    mkdir -p "$work/$name"
    cp "$source_dir/tests/fixtures/basic/"{ADVERT,INSTRUCT,OUTCOME} "$work/$name/"
    "$@" "$work/$name/EASY.A"
}
big_file() { head -c $((100 * 1024 * 1024)) /dev/zero | tr '\0' '1' >"$1"; }
folder_with fifo mkfifo
folder_with zero ln -s /dev/zero
folder_with urandom ln -s /dev/urandom
folder_with big big_file

# N, RETURN at the reminder: the first patient on disk is loaded, which fails.
for name in fifo zero urandom big; do
    step="data file: $name"
    start=$SECONDS
    out=$(limited "$program" --headless --data "$work/$name" --keys '{NOW}x{RET}n{RET}{SHOW}{RET}' 2>&1)
    status=$?
    [ "$status" = 1 ] || fail "status $status, expected 1 (the error trap)"
    printf '%s' "$out" | grep -qF "DISK ACCESS ERROR" || fail "no disk-error screen"
    [ $((SECONDS - start)) -le 5 ] || fail "took $((SECONDS - start)) s"
done

mkfifo "$work/keys.fifo"
mkdir "$work/keys.dir"
ln -s /dev/zero "$work/keys.zero"
big_file "$work/keys.big"
for name in fifo dir zero big missing; do
    step="key file: $name"
    err=$(limited "$program" --headless --data "$source_dir/tests/fixtures/basic" \
        --keys "@$work/keys.$name" 2>&1 >/dev/null)
    status=$?
    [ "$status" = 2 ] || fail "status $status, expected 2"
    [ "$(printf '%s\n' "$err" | wc -l)" = 1 ] || fail "not one line on standard error: $err"
    printf '%s' "$err" | grep -qF "keys.$name" || fail "the line does not name the file: $err"
done

[ "$failures" -eq 0 ] && echo "special files: all held"
[ "$failures" -eq 0 ]
