#!/usr/bin/env bash
# The exit screen left on the terminal after the run stands on the rows it
# stood on while the program ran (tmux, 25 and 30 rows), and what the shell
# writes next comes below it.
set -u
bin=${1:?usage: herogen_text_exit_rows.sh BUILD/bin}
program="$(cd "$bin" && pwd)/herogen-text"
source "$(dirname "$0")/lib/common.sh"
need_tools tmux
[ -x "$program" ] || { echo "skipped: $program not built"; exit 77; }

work=$(mktemp -d)
socket="herogen-text-exit-$$"
cleanup() { tm kill-server 2>/dev/null; rm -rf "$work"; }
trap cleanup EXIT

for rows in 25 30; do
    session="rows$rows"
    tm new-session -d -s "$session" -x 80 -y "$rows" \
        "cd '$work' && LANG=C.UTF-8 HEROGEN_PRINTER='$work/p.txt' '$program'; echo \$? > '$work/status$rows'; sleep 60" ||
        fail "tmux did not start"
    wait_for 'Character Generator' "$session"
    tm send-keys -t "$session" Space
    wait_for 'Press ESC to Exit' "$session"
    tm send-keys -t "$session" Escape
    wait_for 'Vellamor - Version 4.0' "$session"
    sleep 0.3
    tm capture-pane -p -t "$session" | head -25 >"$work/during$rows"
    for i in $(seq 500); do [ -s "$work/status$rows" ] && break; sleep 0.02; done
    [ "$(cat "$work/status$rows" 2>/dev/null)" = 0 ] || fail "$rows rows: the run did not end with 0"
    tm capture-pane -p -t "$session" | head -25 >"$work/after$rows"
    diff "$work/during$rows" "$work/after$rows" >"$work/diff" ||
        fail "$rows rows: the exit screen moved after the run: $(cat "$work/diff")"
    if [ "$rows" -gt 25 ]; then
        # The cursor waits on the row below the screen for the shell's prompt.
        cursor=$(tm display -p -t "$session" '#{cursor_y} #{cursor_x}')
        [ "$cursor" = "25 0" ] || fail "$rows rows: the cursor is at $cursor, not on row 26"
    fi
done
echo "herogen-text exit rows check passed"
