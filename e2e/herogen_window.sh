#!/usr/bin/env bash
# herogen's window under Xvfb: on small screens it opens no larger than the
# screen; what it shows after a resize and on each screen equals a full
# repaint (forced by unmapping and mapping the window), on servers with and
# without shared memory alike, which show the same pixels; a burst of 100,000
# keys followed by a window close ends the run within a few seconds.
set -u
bin=${1:?usage: herogen_window.sh BUILD/bin}
program="$bin/herogen"
probe="$bin/x11_probe"
[ -x "$program" ] || { echo "skipped: $program not built"; exit 77; }
[ -x "$probe" ] || { echo "skipped: $probe not built"; exit 77; }
source "$(dirname "$0")/lib/common.sh"
need_tools Xvfb xdotool import compare xdpyinfo xwininfo

work=$(mktemp -d)
XVFB="" APP=""
stop_all() {
    [ -n "$APP" ] && kill "$APP" 2>/dev/null
    [ -n "$XVFB" ] && kill "$XVFB" 2>/dev/null
    wait 2>/dev/null
    APP="" XVFB=""
}
trap 'stop_all; rm -rf "$work"' EXIT
on_failure() {
    [ -f "$work/app.out" ] && { echo "--- program output:"; cat "$work/app.out"; }
}
source "$(dirname "$0")/lib/xvfb.sh"
start_program() {
    (cd "$work" && exec "$program" >"$work/app.out" 2>&1 </dev/null) &
    APP=$!
    wait_until 15 find_window || fail "no window named Vellamor"
}
viewable() { xwininfo -id "$WID" 2>/dev/null | grep -q 'Map State: IsViewable'; }
geometry() { xdotool getwindowgeometry "$WID" | awk '/Geometry/ { print $2 }'; }

# --- Screens large and small: the window opens at the largest whole scale
# that fits with its frame, never larger than the screen, and shows the title.
for screen in 1920x1080:1280x960 1600x1200:1280x960 800x600:640x480 320x200:; do
    size=${screen%:*}
    start_xvfb "$work" "${size}x24" || fail "Xvfb $size did not start"
    start_program
    "$probe" wait-colour "$WID" FFFF55 10000 || fail "$size: the title never showed"
    read -r w h < <(geometry | tr x ' ')
    [ "$w" -le "${size%x*}" ] && [ "$h" -le "${size#*x}" ] || fail "$size: window ${w}x$h larger than the screen"
    [ -z "${screen#*:}" ] || [ "${w}x$h" = "${screen#*:}" ] || fail "$size: window ${w}x$h, expected ${screen#*:}"
    timeout 10 import -window "$WID" "$work/small-$size.png" 2>/dev/null
    if [ "$size" = 1920x1080 ] && command -v xprop >/dev/null; then
        # The desktop matches the window and its menu entry (StartupWMClass) by the class.
        class=$(xprop -id "$WID" WM_CLASS)
        [ "$class" = 'WM_CLASS(STRING) = "org.vellamor.Vellamor", "org.vellamor.Vellamor"' ] ||
            fail "window class: $class"
        xprop -id "$WID" _NET_WM_ICON | grep -q 'Icon (48 x 48)' || fail "no 48-pixel window icon"
    fi
    stop_all
done

# --- What is shown equals a full repaint, on a server with shared memory
# and on one without (where the program sends the pixels itself, each
# repeated row copied inside the server): the two show the same pixels.
# The probe watches the window through shared memory; without it, screenshots.
shows_colour() { timeout 10 import -window "$WID" "$work/poll.png" 2>/dev/null &&
    convert "$work/poll.png" -unique-colors txt:- 2>/dev/null | grep -qi "#$1"; }
wait_colour() {  # RRGGBB
    if [ "$kind" = shm ]; then "$probe" wait-colour "$WID" "$1" 10000; else wait_until 10 shows_colour "$1"; fi
}
repaint_run() {  # kind [Xvfb options]
kind=$1
shift
start_xvfb "$work" 1280x1024x24 "$@" || fail "Xvfb ($kind) did not start"
start_program
timeout 10 xdotool windowmove --sync "$WID" 0 0 2>/dev/null
key() { "$probe" keys "$WID" "$@" 50 || fail "cannot send $*"; sleep 0.3; }
check_repaint() {  # name
    settled_shot "$work/$kind-$1-shown.png" || fail "$1: the window never settled"
    timeout 10 xdotool windowunmap --sync "$WID" 2>/dev/null
    timeout 10 xdotool windowmap --sync "$WID" 2>/dev/null
    timeout 10 xdotool windowfocus --sync "$WID" 2>/dev/null
    # On a busy machine the map can outlast xdotool's wait: a screenshot of
    # a window not yet viewable would fail.
    wait_until 20 viewable || fail "$1: the window was not mapped again"
    settled_shot "$work/$kind-$1-repainted.png" || fail "$1: the repaint never settled"
    local differ
    differ=$(compare -metric AE "$work/$kind-$1-shown.png" "$work/$kind-$1-repainted.png" null: 2>&1)
    [ "$differ" = 0 ] || fail "$kind $1: $differ pixels differ from a full repaint"
}

wait_colour FFFF55 || fail "$kind: the title never showed"
check_repaint title
key space
wait_colour AA00AA || fail "$kind: no main menu"
key Down 2
check_repaint main-menu
for size in 1280x960 1001x777 500x700; do
    timeout 10 xdotool windowsize --sync "$WID" "${size%x*}" "${size#*x}" 2>/dev/null
    [ "$(geometry)" = "$size" ] || fail "the window did not take the size $size"
    key Down
    check_repaint "resized-$size"
done
timeout 10 xdotool windowsize --sync "$WID" 1280 960 2>/dev/null
key Down 2
key Return                                   # the glossary, the third entry
key Down 3
check_repaint glossary
key Escape
key Down
key Return                                   # "Create a Character"
check_repaint method-screen
key 5
key Down
check_repaint race-menu
stop_all
}
repaint_run shm
repaint_run no-shm -extension MIT-SHM
for shot in "$work"/no-shm-*-shown.png; do
    name=${shot#"$work"/no-shm-}
    differ=$(compare -metric AE "$shot" "$work/shm-$name" null: 2>&1)
    [ "$differ" = 0 ] || fail "without shared memory, ${name%-shown.png}: $differ pixels differ"
done

# --- A burst of keys, then a close. -----------------------------------------
start_xvfb "$work" || fail "Xvfb did not start"
start_program
"$probe" wait-colour "$WID" FFFF55 10000 || fail "burst: the title never showed"
"$probe" keys "$WID" space 1
"$probe" keys "$WID" Down 100000 || fail "burst: cannot send the keys"
"$probe" close "$WID"
closed=$SECONDS
wait_until 5 bash -c "! kill -0 $APP 2>/dev/null" || fail "burst: still running 5 s after the close"
wait "$APP"
status=$?
APP=""
[ "$status" -eq 0 ] || fail "burst: exit status $status after the close"
echo "burst: ended $((SECONDS - closed)) s after the close"
echo "ok"
