#!/usr/bin/env bash
# The source stays in the project's format (.clang-format, check only) and clean under the project's
# clang-tidy settings (.clang-tidy), as a gate: any difference or finding fails.
#   static_checks.sh PROGRAM SOURCE_DIR
set -euo pipefail
program=$1
source_dir=$2
build_dir=$(dirname "$program")

# One check is enough: the plain build runs it, the sanitizer build skips.
if grep -q '^VANTREL_SANITIZE:BOOL=ON' "$build_dir/CMakeCache.txt" 2>/dev/null; then
    echo "sanitizer build: the static checks run in the plain build"
    exit 77
fi
for tool in clang-format run-clang-tidy; do
    if ! command -v "$tool" >/dev/null; then
        echo "FAIL: no $tool (scripts/test installs clang-format and clang-tidy)" >&2
        exit 1
    fi
done

cd "$source_dir"
mapfile -t sources < <(find src tests bench tools fuzz -name '*.cpp' -o -name '*.h' | sort)
if ! clang-format --dry-run --Werror "${sources[@]}"; then
    echo "FAIL: clang-format would change the files above (run clang-format -i on them)" >&2
    exit 1
fi

# The program's own sources, as the build compiles them (compile_commands.json of this build).
jobs=$(nproc 2>/dev/null || echo 2)
[ "$jobs" -gt 8 ] && jobs=8
log=$(mktemp)
trap 'rm -f "$log"' EXIT
# This clang-tidy has no warnings-as-errors switch for the whole run: a finding in the project's
# own files is a line naming the file, "warning:" or "error:".
# Its lines are coloured: the colour codes are taken out before reading them.
run-clang-tidy -p "$build_dir" -j "$jobs" -quiet "^$source_dir/src/" 2>&1 |
    sed 's/\x1b\[[0-9;]*m//g' >"$log" || true
if grep -E "^$source_dir/(src|tests)/[^:]+:[0-9]+:[0-9]+: (warning|error):" "$log" >&2; then
    echo "FAIL: clang-tidy findings above" >&2
    exit 1
fi
if ! grep -q 'clang-tidy' "$log"; then
    cat "$log" >&2
    echo "FAIL: clang-tidy did not run" >&2
    exit 1
fi
echo "static checks: formatted, and clean under clang-tidy"
