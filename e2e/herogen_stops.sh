#!/usr/bin/env bash
# herogen under Xvfb stopped where a stop is hardest to take: printing on a
# printer pipe that has stopped reading (a stop signal or the window's close
# must end the run within a second or two, not after the printer's ten
# seconds), and SIGQUIT at the alignment menu, while the working file
# QELTEMP exists (the run ends as for the other signals, with 131, and the
# file goes with it).
set -u
bin=${1:?usage: herogen_stops.sh BUILD/bin}
bin=$(cd "$bin" && pwd)
source "$(dirname "$0")/lib/common.sh"
need_tools Xvfb xdotool import convert xdpyinfo python3
[ -x "$bin/herogen" ] || { echo "skipped: no herogen in $bin"; exit 77; }
probe=$bin/x11_probe
[ -x "$probe" ] || { echo "skipped: $probe not built"; exit 77; }

work=$(mktemp -d)
XVFB='' APP='' HOLDER=''
cleanup() {
    [ -n "$APP" ] && kill -9 "$APP" 2>/dev/null
    [ -n "$HOLDER" ] && kill "$HOLDER" 2>/dev/null
    [ -n "$XVFB" ] && kill "$XVFB" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
on_failure() { [ -f "$work/app.out" ] && cat "$work/app.out"; }

source "$(dirname "$0")/lib/xvfb.sh"
start_xvfb "$work" || fail "Xvfb did not start"
cd "$work" || exit 1

# A spooler that holds its pipe open and has stopped reading: the pipe is full.
mkfifo "$work/spooler"
python3 - "$work/spooler" <<'PY' &
import os, sys, time
reader = os.open(sys.argv[1], os.O_RDONLY | os.O_NONBLOCK)
writer = os.open(sys.argv[1], os.O_WRONLY | os.O_NONBLOCK)
try:
    while True:
        os.write(writer, b"x" * 4096)
except BlockingIOError:
    pass
open(sys.argv[1] + ".full", "w").close()
time.sleep(600)
PY
HOLDER=$!
for _ in $(seq 200); do [ -e "$work/spooler.full" ] && break; sleep 0.05; done
[ -e "$work/spooler.full" ] || fail "the spooler pipe was not filled"

start_program() {
    HEROGEN_PRINTER="$work/spooler" "$bin/herogen" >"$work/app.out" 2>&1 </dev/null &
    APP=$!
    wait_for_window
}

# Ends within `seconds`; sets status.
ends_within() {
    local seconds=$1 what=$2
    for _ in $(seq $((seconds * 20))); do
        kill -0 "$APP" 2>/dev/null || break
        sleep 0.05
    done
    kill -0 "$APP" 2>/dev/null && fail "$what: still running $seconds s later"
    wait "$APP"
    status=$?
    APP=
}
to_creation() {
    sleep 0.5
    key space
    wait_pixel 630 345 AA00AA "the main menu"
    key Down
    key Return
    wait_pixel 630 345 00AAAA "the creation screen"
    key 5
    key Return; key Return                   # race, class: the alignment menu follows
}
to_sheet() {
    to_creation
    key Return; key Return                   # alignment, sex
    xdotool type --window "$WID" --delay 50 "Tom" 2>/dev/null
    key Return
    key space
    wait_pixel 200 45 0000AA "the character sheet"
}

for stop in TERM:143 INT:130 close:0; do
    start_program
    to_sheet
    key p
    sleep 0.5                                # the print now waits for the pipe
    kill -0 "$APP" 2>/dev/null || fail "$stop: the print ended the run"
    if [ "${stop%:*}" = close ]; then
        "$probe" close "$WID"
    else
        kill -"${stop%:*}" "$APP"
    fi
    ends_within 2 "printing, then $stop"
    [ "$status" -eq "${stop#*:}" ] || fail "printing, then $stop: exit status $status"
    [ ! -e QELTEMP ] && [ ! -e QELTEMP.DAT ] || fail "printing, then $stop: a working file was left"
done

start_program
to_creation
for _ in $(seq 100); do [ -e QELTEMP ] && break; sleep 0.05; done
[ -e QELTEMP ] || fail "no QELTEMP at the alignment menu"
kill -QUIT "$APP"
ends_within 5 "SIGQUIT at the alignment menu"
[ "$status" -eq 131 ] || fail "SIGQUIT: exit status $status"
[ ! -e QELTEMP ] || fail "SIGQUIT left QELTEMP"
ls core* >/dev/null 2>&1 && fail "SIGQUIT left a core dump"
echo "ok"
