#!/usr/bin/env bash
# The web edition in headless browsers: builds it with emscripten, serves it
# on 127.0.0.1, compares it in Chromium with its native twin
# (e2e/web/browser_test.mjs), then drives it as a phone, a keyboard and a
# screen-reader user would in Chromium and Firefox (e2e/web/access_test.mjs).
# Skips (77) when a tool is missing, except in CI, where it must run.
set -euo pipefail
bin=$1
repo=$(cd "$(dirname "$0")/.." && pwd)

for tool in emcmake chromium firefox-esr pdftotext node npm python3; do
    if ! command -v "$tool" >/dev/null; then
        [ "${CI:-}" = true ] && { echo "FAIL: $tool is missing" >&2; exit 1; }
        echo "SKIP: $tool is missing"; exit 77
    fi
done

work=$(mktemp -d)
server=
cleanup() {
    if [ -n "$server" ]; then kill "$server" 2>/dev/null; wait "$server" 2>/dev/null || true; fi
    rm -rf "$work"
}
trap cleanup EXIT

"$repo/web/build.sh" "$bin/../web" >"$work/build.log" 2>&1 || { cat "$work/build.log" >&2; exit 1; }
(cd "$repo/e2e/web" && npm ci --no-audit --no-fund --loglevel=error >"$work/npm.log" 2>&1) \
    || { cat "$work/npm.log" >&2; exit 1; }

# The server picks a free port and says which.
python3 -u -m http.server --bind 127.0.0.1 --directory "$bin/../web/site" 0 >"$work/server.log" 2>&1 &
server=$!
port=
for _ in $(seq 100); do
    port=$(sed -n 's/.* port \([0-9]*\).*/\1/p' "$work/server.log" | head -1)
    [ -n "$port" ] && break
    sleep 0.05
done
[ -n "$port" ] || { cat "$work/server.log" >&2; echo "FAIL: no web server" >&2; exit 1; }

keep=${VELLAMOR_KEEP_WORK:+$VELLAMOR_KEEP_WORK}
status=0
node "$repo/e2e/web/browser_test.mjs" "http://127.0.0.1:$port/" "$bin/vellamor_web_replay" "${keep:-$work}" || status=1
for browser in chromium firefox; do
    node "$repo/e2e/web/access_test.mjs" "http://127.0.0.1:$port/" "${keep:-$work}" "$browser" || status=1
done
exit $status
