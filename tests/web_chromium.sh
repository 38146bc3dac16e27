#!/bin/bash
# Builds the browser version, serves it on 127.0.0.1 and plays it in headless Chromium (through
# playwright-core, driving the Chromium found on PATH): the opening graphic and its beeps, the
# title, the menus, a case, an order typed and echoed, the escape menu and the end of the run,
# each page compared pixel for pixel with the picture a headless run of the same keys draws; the
# same on a phone, a tablet and a laptop, with the page's fit, the device keyboard and the
# on-screen keys; a fibrillation and an agonal minute; the debrief under the canvas, the button to
# it, past cases reopened, the phone's hint and keyboard, and a long debrief on a phone and paper.
# Prints the sizes of the page's files, its load time and the key-to-echo latency.
# Usage: bash tests/web_chromium.sh <path-to-vantrel> <source-dir>. Exit 77 (skipped) when the
# WebAssembly toolchain, node, npm, python3 or chromium is missing, or playwright-core cannot be
# installed. VANTREL_WEB_BUILD picks the build folder (default <source-dir>/build-web).
set -u

program=${1:?path to vantrel}
source_dir=$(cd "${2:?source directory}" && pwd)
build_dir=${VANTREL_WEB_BUILD:-$source_dir/build-web}
modules=${VANTREL_NODE_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/vantrel/web-test}
playwright_version=1.66.1

skip() {
    echo "$*: skipped"
    exit 77
}
for tool in emcmake em++ node npm python3 chromium; do
    command -v "$tool" >/dev/null 2>&1 || skip "$tool is not installed"
done
chromium_path=$(command -v chromium)

work=$(mktemp -d)
server=
cleanup() {
    [ -n "$server" ] && kill "$server" 2>/dev/null && wait "$server" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# playwright-core only, and never a browser of its own: it drives the Chromium found above.
if [ ! -f "$modules/node_modules/playwright-core/package.json" ] ||
    ! grep -q "\"version\": \"$playwright_version\"" "$modules/node_modules/playwright-core/package.json"; then
    mkdir -p "$modules"
    PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm install --prefix "$modules" --no-audit --no-fund \
        --no-save --loglevel=error "playwright-core@$playwright_version" >"$work/npm.log" 2>&1 || {
        cat "$work/npm.log"
        skip "playwright-core could not be installed"
    }
fi

started=$SECONDS
"$source_dir/scripts/web" --build-dir "$build_dir" >"$work/build.log" 2>&1 || {
    cat "$work/build.log"
    echo "FAIL: the browser build failed"
    exit 1
}
echo "figure: web build $((SECONDS - started)) s"
for f in vantrel.wasm vantrel.js index.html; do
    raw=$(stat -c %s "$build_dir/web/$f")
    packed=$(gzip -9 -c "$build_dir/web/$f" | wc -c)
    echo "figure: $f $raw bytes, $packed gzipped"
done

python3 -u -m http.server 0 --bind 127.0.0.1 --directory "$build_dir/web" >"$work/http.log" 2>&1 &
server=$!
port=
for ((i = 0; i < 100; i++)); do
    port=$(sed -n 's/.* port \([0-9]*\) .*/\1/p' "$work/http.log" | head -n1)
    [ -n "$port" ] && break
    sleep 0.05
done
[ -n "$port" ] || {
    cat "$work/http.log"
    echo "FAIL: the page could not be served"
    exit 1
}

# With the case recorder in the sources, a case played to its end must leave its debrief.
recorder=0
[ -d "$source_dir/src/record" ] && recorder=1
started=$SECONDS
VANTREL_WEB_RECORDER=$recorder timeout 300 node "$source_dir/tests/web_chromium.mjs" "http://127.0.0.1:$port/" "$program" \
    "$source_dir/data" "$work" "$modules" "$chromium_path"
status=$?
echo "figure: browser test $((SECONDS - started)) s"
exit $status
