# What the end-to-end scripts share. Source it near the top of a script:
#
#   source "$(dirname "$0")/lib/common.sh"
#
# Failing: `fail MESSAGE` prints "FAIL: MESSAGE", then what the script's own
# `on_failure` function shows (a screen, the program's output) when it has
# one, and ends the script with status 1. `skip REASON` ends it as skipped
# (77); `need_tools TOOL...` skips when a tool is missing.
#
# Waiting: `wait_until SECONDS COMMAND...` runs the command every 50 ms
# until it succeeds; false when the time runs out.
#
# A terminal in tmux (set `socket` and `session` first): `tm` runs tmux on
# the script's own server, `screen` prints the session's screen, `keys`
# sends keys to it, `wait_for PATTERN [SESSION]` waits up to 10 s for the
# screen to show the extended regular expression and fails otherwise.
#
# A window under Xvfb (lib/xvfb.sh starts the server): `find_window` sets
# WID to the visible window named Vellamor, `settled_shot FILE [SECONDS]`
# takes screenshots until two in a row agree.
#
# A herogen window started as APP (needs `work`, a folder for screenshots):
# `wait_for_window` waits up to 10 s for it, moves it to the corner and sets
# WID, win_w and win_h; `pixel X Y` prints the colour (RRGGBB) of the
# raster's point X,Y (640 x 350, mapped through the window's size);
# `wait_pixel X Y RRGGBB WHAT` waits up to 15 s for that colour there;
# `key KEY...` types into the window.

skip() {
    echo "skipped: $*"
    exit 77
}

need_tools() {
    local tool
    for tool in "$@"; do
        command -v "$tool" >/dev/null || skip "$tool missing"
    done
}

fail() {
    echo "FAIL: $*"
    if declare -F on_failure >/dev/null; then on_failure; fi
    exit 1
}

wait_until() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        [ $SECONDS -lt $deadline ] || return 1
        sleep 0.05
    done
}

tm() { tmux -L "$socket" -f /dev/null "$@"; }
screen() { tm capture-pane -p -t "${1:-$session}"; }
keys() { tm send-keys -t "$session" "$@"; }

screen_shows() { screen "$2" | grep -qE -- "$1"; }
wait_for() {
    wait_until 10 screen_shows "$1" "${2:-$session}" || fail "${2:-$session}: waited in vain for: $1"
}

find_window() {
    WID=$(xdotool search --onlyvisible --name '^Vellamor$' 2>/dev/null | head -1) && [ -n "$WID" ]
}

# One deadline for the whole wait (20 s unless given); a screenshot that
# cannot be taken fails at once rather than being retried.
settled_shot() {
    local file=$1 deadline=$((SECONDS + ${2:-20})) next="${1%.png}-next.png"
    timeout 20 import -window "$WID" "$file" 2>/dev/null || fail "no screenshot of window $WID"
    while [ $SECONDS -lt $deadline ]; do
        sleep 0.1
        timeout 20 import -window "$WID" "$next" 2>/dev/null || fail "no screenshot of window $WID"
        [ "$(compare -metric AE "$file" "$next" null: 2>&1)" = 0 ] && return 0
        mv "$next" "$file"
    done
    return 1
}

wait_for_window() {
    WID=
    for _ in $(seq 500); do
        find_window && break
        kill -0 "$APP" 2>/dev/null || fail "herogen ended early"
        sleep 0.02
    done
    [ -n "$WID" ] || fail "no window"
    xdotool windowmove --sync "$WID" 0 0 2>/dev/null
    # The window may be scaled: raster points are mapped through its size.
    read -r win_w win_h < <(xdotool getwindowgeometry "$WID" | awk '/Geometry/ {split($2, a, "x"); print a[1], a[2]}')
}

pixel() {
    local x=$(( $1 * win_w / 640 )) y=$(( $2 * win_h / 350 ))
    import -window "$WID" "$work/shot.png" 2>/dev/null
    convert "$work/shot.png" -format "%[hex:p{$x,$y}]" info: 2>/dev/null | cut -c1-6
}

wait_pixel() {
    for _ in $(seq 300); do
        [ "$(pixel "$1" "$2")" = "$3" ] && return 0
        kill -0 "$APP" 2>/dev/null || fail "herogen ended while waiting for $4"
        sleep 0.05
    done
    fail "timed out waiting for $4"
}

key() { xdotool key --window "$WID" "$@" 2>/dev/null; sleep 0.05; }
