#!/usr/bin/env bash
# herogen-text in a real terminal, meeting the machine's faults: a printer
# that is a pipe without a reader (the title must still come up), a folder
# that cannot be written (run as the user nobody when started as root), and
# a QELTEMP left by backing out of the alignment menu, which the end of the
# run removes. The character is printed and kept; each failure shows why.
# Usage: herogen_text_faults.sh <directory of the built programs>
set -u

bin=$(cd "${1:?usage: $0 <bin directory>}" && pwd)
source "$(dirname "$0")/lib/common.sh"
need_tools tmux
[ -x "$bin/herogen-text" ] || { echo "no herogen-text in $bin"; exit 1; }
as_user=()
if [ "$(id -u)" = 0 ]; then
    id nobody >/dev/null 2>&1 && command -v setpriv >/dev/null ||
        { echo "no user nobody or no setpriv to drop root: skipped"; exit 77; }
    as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
fi

work=$(mktemp -d)
chmod 0755 "$work"
mkdir "$work/folder"
mkfifo "$work/spooler"
if [ ${#as_user[@]} -gt 0 ]; then chown nobody:nogroup "$work/folder" "$work/spooler"; fi
chmod 0555 "$work/folder"
socket="vfaults$$"
session="faults$$"
cleanup() {
    tm kill-server >/dev/null 2>&1
    chmod -R u+w "$work" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
on_failure() {
    echo "--- screen:"
    screen 2>/dev/null
}

tm new-session -d -s "$session" -x 80 -y 25 \
    "cd '$work/folder' && LANG=C.UTF-8 HEROGEN_PRINTER='$work/spooler' ${as_user[*]} '$bin/herogen-text'; echo \$? > '$work/status'" \; \
    set-option -t "$session" remain-on-exit on >/dev/null || fail "tmux would not start"

wait_for "Character Generator"   # the printer pipe has no reader: no hang
keys Enter
wait_for "Press ESC to Exit"

# Back out of the alignment menu and leave: QELTEMP stays until the run ends.
keys Down Enter
wait_for "Use which method :"
keys 3
wait_for "Press R to reroll"
keys Enter
wait_for "ransmuter"
keys Enter
wait_for "haotic Neutral"
[ -e "$work/folder/QELTEMP" ] && fail "QELTEMP written into a folder that cannot be written"
keys Escape
wait_for "ransmuter"
keys Escape Escape
wait_for "Use which method :"

keys 3
wait_for "Press R to reroll"
keys Enter
wait_for "ransmuter"
keys Enter
wait_for "haotic Neutral"
keys Enter
wait_for "Female"
keys Enter
wait_for "Enter this character's name:"
keys -l "Tester"
keys Enter
wait_for "Press a key to go to the Character Menu"
keys x
wait_for "'P' to Print"
keys p
wait_for "Printer not ready"
keys s
wait_for "FileName:"
keys -l "hero"
keys Enter
wait_for "Folder is read-only"
screen | grep -q "Tester" || fail "the character is no longer on the screen"

# A reader for the printer, a writable folder: both now work, from memory.
cat "$work/spooler" >"$work/print.txt" &
reader=$!
chmod 0755 "$work/folder"
keys p
sleep 0.6
keys s
wait_for "FileName:"
keys -l "hero"
keys Enter
wait_for "Press ESC to Exit"
[ -f "$work/folder/HERO.DAT" ] || fail "HERO.DAT missing after the folder became writable"
[ "$(sed -n 52p "$work/folder/HERO.DAT")" = $'Tester\r' ] || fail "HERO.DAT is not the character"

# A QELTEMP left by backing out, then the end of the run.
keys Down Enter
wait_for "Use which method :"
keys 3
wait_for "Press R to reroll"
keys Enter
wait_for "ransmuter"
keys Enter
wait_for "haotic Neutral"
[ -e "$work/folder/QELTEMP" ] || fail "no QELTEMP in the alignment menu"
keys Escape
wait_for "ransmuter"
keys Escape Escape
wait_for "Use which method :"
keys Escape
wait_for "Press ESC to Exit"
[ -e "$work/folder/QELTEMP" ] || fail "QELTEMP gone before the end of the run"
keys Escape
for i in $(seq 1 500); do
    [ -s "$work/status" ] && break
    sleep 0.02
done
status=$(cat "$work/status" 2>/dev/null)
[ "$status" = 0 ] || fail "the program did not end with status 0 (status: $status)"
[ ! -e "$work/folder/QELTEMP" ] || fail "QELTEMP left behind at the end of the run"
[ ! -e "$work/folder/QELTEMP.DAT" ] || fail "QELTEMP.DAT left behind"
kill "$reader" 2>/dev/null
wait "$reader" 2>/dev/null
[ "$(wc -l <"$work/print.txt")" -ge 27 ] || fail "the printout did not reach the pipe"
echo "PASS"
