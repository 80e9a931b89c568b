#!/usr/bin/env bash
# Drives herogen in a real X window under Xvfb: the title, the main menu and
# the exit screen, checked by their pixels, and the exit status. Then runs it
# with no display at all: the graphics failure message on standard error and status 1.
set -u
bin=${1:?usage: herogen_shell.sh BUILD/bin}
program="$bin/herogen"
[ -x "$program" ] || { echo "skipped: $program not built"; exit 77; }
source "$(dirname "$0")/lib/common.sh"
need_tools Xvfb xdotool import convert xdpyinfo

work=$(mktemp -d)
XVFB=""
APP=""
cleanup() {
    [ -n "$APP" ] && kill "$APP" 2>/dev/null
    [ -n "$XVFB" ] && kill "$XVFB" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
on_failure() {
    [ -f "$work/app.out" ] && { echo "--- program output:"; cat "$work/app.out"; }
}

source "$(dirname "$0")/lib/xvfb.sh"
start_xvfb "$work" || fail "Xvfb did not start"

cd "$work" || exit 1
unset SDL_VIDEODRIVER
"$program" >"$work/app.out" 2>&1 </dev/null &
APP=$!

wait_until 15 find_window || fail "no window named Vellamor"
xdotool windowmove --sync "$WID" 0 0 2>/dev/null

shot="$work/shot.png"
take_shot() { import -window "$WID" "$shot" 2>/dev/null; }

# Maps a raster point (640 x 350, shown on a 4:3 area letterboxed in the
# window) to window pixels; sets PX, PY.
map_point() {
    local geometry w h
    geometry=$(xdotool getwindowgeometry "$WID" | awk '/Geometry/ {print $2}')
    w=${geometry%x*}
    h=${geometry#*x}
    read -r PX PY < <(awk -v w="$w" -v h="$h" -v x="$1" -v y="$2" 'BEGIN {
        s = w / 640; if (h / 480 < s) s = h / 480
        ox = (w - 640 * s) / 2; oy = (h - 480 * s) / 2
        printf "%d %d\n", ox + (x + 0.5) * s, oy + (y + 0.5) * s * 480 / 350 }')
}

# The colour (RRGGBB) of raster point (x, y) in the last screenshot.
pixel_at() {
    map_point "$1" "$2"
    convert "$shot" -format "%[hex:p{$PX,$PY}]" info: 2>/dev/null | cut -c1-6
}

# Whether the raster rectangle x1 y1 x2 y2 of the last screenshot holds the colour $5.
region_has() {
    local x1 y1
    map_point "$1" "$2"; x1=$PX; y1=$PY
    map_point "$3" "$4"
    convert "$shot" -crop "$((PX - x1))x$((PY - y1))+$x1+$y1" +repage -unique-colors txt:- 2>/dev/null |
        grep -qi "#$5"
}

shows() {  # shows X Y RRGGBB: a fresh screenshot has that colour at the point
    take_shot && [ "$(pixel_at "$1" "$2")" = "$3" ]
}
shows_region() {  # shows_region X1 Y1 X2 Y2 RRGGBB
    take_shot && region_has "$@"
}

black=000000; dark_grey=555555; yellow=FFFF55; blue=0000AA; red=AA0000
magenta=AA00AA; light_grey=AAAAAA

# Title: black with the dark grey hatch, the yellow "Character Generator".
wait_until 10 shows_region 0 300 100 349 "$dark_grey" || fail "title: no dark grey hatch"
region_has 0 300 100 349 "$black" || fail "title: hatch not on black"
region_has 125 150 500 200 "$yellow" || fail "title: no yellow text"
cp "$shot" "$work/title.png"

xdotool key --window "$WID" space
wait_until 10 shows 5 340 "$magenta" || fail "menu: background not magenta"
[ "$(pixel_at 440 245)" = "$blue" ] || fail "menu: box not blue"
region_has 215 80 440 105 "$red" || fail "menu: no red highlight on the first entry"
region_has 215 115 440 140 "$red" && fail "menu: second entry highlighted"

xdotool key --window "$WID" Down
wait_until 5 shows_region 215 115 440 140 "$red" || fail "menu: Down did not move the highlight"

# The keypad's digits act as digits whatever NumLock says, each once: 8 goes
# back up to the first entry (twice would wrap round to the third).
xdotool key --window "$WID" KP_8
wait_until 5 shows_region 215 80 440 105 "$red" || fail "menu: keypad 8 did not move the highlight up"
region_has 215 150 440 175 "$red" && fail "menu: keypad 8 counted twice"

xdotool key --window "$WID" Escape
wait_until 10 shows 600 200 "$light_grey" || fail "exit screen: background not light grey"
# The prompt appears after the four-second pause.
wait_until 10 shows_region 240 322 420 345 "$red" || fail "exit screen: no prompt"
xdotool key --window "$WID" space 2>/dev/null

wait_until 10 bash -c "! kill -0 $APP 2>/dev/null" || fail "program did not end after the exit screen"
wait "$APP"
status=$?
APP=""
[ "$status" -eq 0 ] || fail "exit status $status after the exit screen"

# A stop signal ends the run through the normal end path, with status 128 + its number.
for signal in TERM:143 INT:130; do
    "$program" >"$work/app.out" 2>&1 </dev/null &
    APP=$!
    wait_until 15 find_window || fail "SIG${signal%:*}: no window"
    wait_until 10 shows_region 0 300 100 349 "$dark_grey" || fail "SIG${signal%:*}: no title"
    kill -"${signal%:*}" "$APP"
    wait_until 5 bash -c "! kill -0 $APP 2>/dev/null" || fail "SIG${signal%:*}: program kept running"
    wait "$APP"
    status=$?
    APP=""
    [ "$status" -eq "${signal#*:}" ] || fail "exit status $status after SIG${signal%:*}"
done

# No display: the message on standard error, nothing on standard output, status 1.
env -u DISPLAY -u SDL_VIDEODRIVER -u WAYLAND_DISPLAY "$program" >"$work/nodisplay.out" 2>"$work/nodisplay.err" </dev/null &
nodisplay=$!
wait_until 10 bash -c "! kill -0 $nodisplay 2>/dev/null" || { kill "$nodisplay"; fail "no display: program kept running"; }
wait "$nodisplay"
status=$?
grep -qx "ERROR #2 Trying to initialize graphics!" "$work/nodisplay.err" ||
    fail "no display: message missing on standard error: $(cat "$work/nodisplay.err")"
[ -s "$work/nodisplay.out" ] && fail "no display: standard output not empty: $(cat "$work/nodisplay.out")"
[ "$status" -eq 1 ] || fail "no display: exit status $status"

echo "ok"
