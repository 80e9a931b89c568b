#!/usr/bin/env bash
# Drives herogen-text in a real terminal (tmux, 80 x 25): title, main menu
# and its colours, the glossary, the exit screen left on the terminal with
# status 0; and the refusal to run without a terminal.
set -u
bin=${1:?usage: herogen_text_shell.sh BUILD/bin}
program="$(cd "$bin" && pwd)/herogen-text"
source "$(dirname "$0")/lib/common.sh"
need_tools tmux
[ -x "$program" ] || { echo "skipped: $program not built"; exit 77; }

work=$(mktemp -d)
socket="herogen-text-e2e-$$"
session=shell
cleanup() { tm kill-server 2>/dev/null; rm -rf "$work"; }
trap cleanup EXIT
on_failure() {
    echo "--- screen:"
    screen 2>/dev/null
}
coloured_screen() { tm capture-pane -p -e -t "$session"; }
row() { screen | sed -n "$1p"; }

# No terminal: one line on standard error and status 1, at once.
message=$(cd "$work" && timeout 5 "$program" </dev/null 2>&1 >/dev/null)
status=$?
[ "$status" -eq 1 ] || fail "without a terminal the status is $status, not 1"
echo "$message" | grep -q "terminal" || fail "without a terminal the message is: $message"

# The shell in the pane waits for the program and writes down its status:
# under load tmux can leave its own child unreaped, and with it the status.
tm new-session -d -s "$session" -x 80 -y 25 \
    "cd '$work' && LANG=C.UTF-8 '$program'; echo \$? > '$work/status'" \; \
    set-option -t "$session" remain-on-exit on || fail "tmux did not start"

wait_for 'Character Generator'
[[ "$(row 17)" == *"Version 4.0"* ]] || fail "title: no version on row 17"
[[ "$(row 19)" == *"by the Vellamor project"* ]] || fail "title: no author credit"
tm send-keys -t "$session" Enter
wait_for 'Press F1 for Help'

# The menu: the arrow highlight in red, the other labels in white, on blue.
[[ "$(row 8)" == *"-> General Information"* ]] || fail "menu: entry 1 not highlighted"
[[ "$(row 10)" == *"   Create a Character"* ]] || fail "menu: entry 2"
[[ "$(row 3)" == *"Press ESC to Exit"* ]] || fail "menu: exit hint"
# 256 colours give the palette entries, fewer the basic codes (bold for bright).
red='[[;](38;5;124|31)m'
white='[[;](38;5;231|97|37)m'
coloured_screen | sed -n 8p | grep -qE -- "${red}-> General Information" ||
    fail "menu: the highlight is not red: $(coloured_screen | sed -n 8p | cat -v)"
coloured_screen | sed -n 10p | grep -qE -- "${white} *Create a Character" ||
    fail "menu: entry 2 is not white: $(coloured_screen | sed -n 10p | cat -v)"

tm send-keys -t "$session" Down
wait_for '-> Create a Character'
[[ "$(row 8)" == *"   General Information"* ]] || fail "menu: entry 1 still highlighted"
tm send-keys -t "$session" Down
wait_for '-> Glossary'

# The glossary: its first page, the header and the first definition.
tm send-keys -t "$session" Enter
wait_for 'Definitions'
[[ "$(row 19)" == *"─Definitions────"* ]] || fail "glossary: header: $(row 19)"
[[ "$(row 2)" == *"Ability "*"d "* ]] || fail "glossary: first terms: $(row 2)"
[[ "$(row 9)" == *"Bend Bars/lift gates roll"* ]] || fail "glossary: the longer term: $(row 9)"
cyan='[[;](48;5;37|46)m'
coloured_screen | sed -n 2p | grep -qE -- "${cyan}Ability" || fail "glossary: no cyan highlight"
tm send-keys -t "$session" NPage
wait_for 'Experience points'
tm send-keys -t "$session" Escape
wait_for '-> General Information'

# The exit screen stands four seconds, then the program ends by itself.
tm send-keys -t "$session" Escape
wait_for 'Vellamor - Version 4.0'
for i in $(seq 500); do
    [ -s "$work/status" ] && break
    sleep 0.02
done
[ -s "$work/status" ] || fail "still running after the exit screen"
status=$(cat "$work/status")
[ "$status" = 0 ] || fail "exit status $status, not 0"
screen | grep -q 'Vellamor - Version 4.0' || fail "the exit screen was not left on the terminal"
screen | grep -q 'with the GNU C++ compiler' || fail "the acknowledgement was not left on the terminal"

echo "herogen-text shell check passed"
