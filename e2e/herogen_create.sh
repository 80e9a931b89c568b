#!/usr/bin/env bash
# Drives herogen under Xvfb from the title to a saved character HERO: method
# 5, Enter through the menus, a name, P, S and "hero"; then ESC and a key to
# end. Checks HERO.DAT (52 lines), HERO.CHR (20 lines), the printout (27
# lines) and that no interchange file is left behind.
set -u
bin=${1:?usage: herogen_create.sh BUILD/bin}
bin=$(cd "$bin" && pwd)
source "$(dirname "$0")/lib/common.sh"
need_tools Xvfb xdotool import convert xdpyinfo
[ -x "$bin/herogen" ] || { echo "skipped: no herogen in $bin"; exit 77; }

work=$(mktemp -d)
XVFB= APP=
cleanup() {
    [ -n "$APP" ] && kill "$APP" 2>/dev/null
    [ -n "$XVFB" ] && kill "$XVFB" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
on_failure() { [ -f "$work/app.out" ] && cat "$work/app.out"; }

source "$(dirname "$0")/lib/xvfb.sh"
start_xvfb "$work" || fail "Xvfb did not start"

cd "$work" || exit 1
HEROGEN_PRINTER="$work/print.txt" "$bin/herogen" >"$work/app.out" 2>&1 </dev/null & APP=$!
wait_for_window

wait_file() {  # file lines what
    for _ in $(seq 300); do
        [ -f "$1" ] && [ "$(wc -l <"$1")" -ge "$2" ] && return 0
        sleep 0.05
    done
    fail "timed out waiting for $3"
}

sleep 0.5
key space                                    # title: a key, then its pause
wait_pixel 630 345 AA00AA "the main menu"    # magenta background
key Down
key Return                                   # "Create a Character"
wait_pixel 630 345 00AAAA "the creation screen"
key 5
key Return; key Return; key Return; key Return   # race, class, alignment, sex
xdotool type --window "$WID" --delay 50 "Tom" 2>/dev/null
key Return
key space                                    # "Press a key to go to the Character Menu"
wait_pixel 200 45 0000AA "the character sheet"
key p
wait_file "$work/print.txt" 27 "the printout"
key s
xdotool type --window "$WID" --delay 50 "hero" 2>/dev/null
key Return
wait_file "$work/HERO.CHR" 20 "the saved sheet"
wait_pixel 630 345 AA00AA "the main menu again"
key Escape
sleep 4.5                                    # the exit screen's pause
key space
for _ in $(seq 200); do kill -0 "$APP" 2>/dev/null || break; sleep 0.05; done
wait "$APP"; status=$?; APP=
[ "$status" -eq 0 ] || fail "exit status $status"

[ "$(wc -l <HERO.DAT)" -eq 52 ] || fail "HERO.DAT has $(wc -l <HERO.DAT) lines"
[ "$(wc -l <HERO.CHR)" -eq 20 ] || fail "HERO.CHR has $(wc -l <HERO.CHR) lines"
[ "$(wc -l <print.txt)" -eq 27 ] || fail "the printout has $(wc -l <print.txt) lines"
[ "$(grep -c $'\r$' HERO.DAT)" -eq 52 ] || fail "HERO.DAT lines do not end in CR LF"
sed -n 52p HERO.DAT | grep -q '^Tom'$'\r''$' || fail "HERO.DAT does not name Tom"
[ ! -e QELTEMP ] && [ ! -e QELTEMP.DAT ] || fail "an interchange file was left behind"
echo "ok"
