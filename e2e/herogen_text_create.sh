#!/usr/bin/env bash
# herogen-text in a real terminal (tmux, 80 x 25): from the title to a
# character printed and saved, then the exit screen. Checks the saved files
# and the printout, and that no interchange file is left behind.
# Usage: herogen_text_create.sh <directory of the built programs>
set -u

bin=$(cd "${1:?usage: $0 <bin directory>}" && pwd)
source "$(dirname "$0")/lib/common.sh"
need_tools tmux
[ -x "$bin/herogen-text" ] || { echo "no herogen-text in $bin"; exit 1; }

work=$(mktemp -d)
socket="vcreate$$"
session="create$$"
cleanup() {
    tm kill-server >/dev/null 2>&1
    rm -rf "$work"
}
trap cleanup EXIT
on_failure() {
    echo "--- screen:"
    screen 2>/dev/null
}

tm new-session -d -s "$session" -x 80 -y 25 \
    "cd '$work' && LANG=C.UTF-8 HEROGEN_PRINTER='$work/print.txt' '$bin/herogen-text'; echo \$? > '$work/status'" \; \
    set-option -t "$session" remain-on-exit on >/dev/null || fail "tmux would not start"

wait_for "Character Generator"
keys Enter
wait_for "Create a Character"
wait_for "Press ESC to Exit"
keys Down Enter
wait_for "Use which method :"
keys 3
wait_for "Press R to reroll"
keys Enter                      # the first race the scores allow
wait_for "ransmuter"            # the class menu (its entries may be starred)
keys Enter                      # the first class it allows
wait_for "haotic Neutral"
keys Enter                      # the first alignment
wait_for "Female"
keys Enter                      # male
wait_for "Enter this character's name:"
keys -l "Tester"
keys Enter
wait_for "Press a key to go to the Character Menu"
keys x
wait_for "'P' to Print"
keys p
for i in $(seq 1 500); do [ -s "$work/print.txt" ] && [ "$(wc -l <"$work/print.txt")" -ge 27 ] && break; sleep 0.02; done
sleep 0.6                       # "Printing. . ." is gone after its pause
keys s
wait_for "FileName:"
keys -l "hero"
keys Enter
wait_for "Press ESC to Exit"    # back on the main menu

[ -f "$work/HERO.DAT" ] || fail "HERO.DAT missing"
[ -f "$work/HERO.CHR" ] || fail "HERO.CHR missing"
check_lines() {  # file, line count: every line ended by CR LF
    local lines crlf
    lines=$(wc -l <"$1")
    crlf=$(grep -c $'\r$' "$1")
    [ "$lines" -eq "$2" ] || fail "$1 has $lines lines, not $2"
    [ "$crlf" -eq "$2" ] || fail "$1 has $crlf CR LF lines of $lines"
    [ "$(tail -c 2 "$1" | od -An -c | tr -d ' ')" = '\r\n' ] || fail "$1 does not end with CR LF"
}
check_lines "$work/HERO.DAT" 52
check_lines "$work/HERO.CHR" 20
check_lines "$work/print.txt" 27
[ "$(sed -n 52p "$work/HERO.DAT")" = $'Tester\r' ] || fail "the name is not line 52 of HERO.DAT"
head -n 1 "$work/HERO.CHR" | grep -q '^Name: Tester' || fail "HERO.CHR line 1"
sed -n 9p "$work/print.txt" | grep -q '^Level: 1                            Experience: 0' ||
    fail "printout line 9"
[ ! -e "$work/QELTEMP" ] || fail "QELTEMP left behind"
[ ! -e "$work/QELTEMP.DAT" ] || fail "QELTEMP.DAT left behind"

keys Escape
# The shell in the pane writes down the program's status: under load tmux
# can leave its own child unreaped, and with it the status.
for i in $(seq 1 500); do
    [ -s "$work/status" ] && break
    sleep 0.02
done
status=$(cat "$work/status" 2>/dev/null)
[ "$status" = 0 ] || fail "the program did not end with status 0 (status: $status)"
echo "PASS"
