#!/usr/bin/env bash
# The rule set chosen by VELLAMOR_RULES: an unknown name is refused by both
# programs at once with status 2 and a message, before any window or
# terminal is taken; "book" shows on herogen-text's main menu.
set -u
bin=${1:?usage: rule_set_choice.sh BUILD/bin}
bin="$(cd "$bin" && pwd)"
for program in herogen herogen-text; do
    [ -x "$bin/$program" ] || { echo "skipped: $bin/$program not built"; exit 77; }
done

work=$(mktemp -d)
socket="rule-set-e2e-$$"
session=rules
tm() { tmux -L "$socket" -f /dev/null "$@"; }
cleanup() { tm kill-server 2>/dev/null; rm -rf "$work"; }
trap cleanup EXIT
fail() {
    echo "FAIL: $*"
    tm capture-pane -p -t "$session" 2>/dev/null
    exit 1
}

# Refused whatever the display: herogen without DISPLAY, herogen-text without a terminal.
for program in herogen herogen-text; do
    for value in bok Bok " book"; do
        message=$(cd "$work" && VELLAMOR_RULES="$value" DISPLAY= timeout 5 "$bin/$program" \
            </dev/null 2>&1 >/dev/null)
        status=$?
        [ "$status" -eq 2 ] || fail "$program with VELLAMOR_RULES='$value': status $status, not 2"
        expected="$program: VELLAMOR_RULES: unknown rule set \"$value\" (use classic or book)"
        [ "$message" = "$expected" ] || fail "$program: the message is: $message"
    done
done
[ -z "$(ls -A "$work")" ] || fail "a refused start left files: $(ls -A "$work")"

command -v tmux >/dev/null || { echo "skipped: tmux missing"; exit 77; }
screen() { tm capture-pane -p -t "$session"; }
wait_for() {
    local i
    for i in $(seq 500); do
        screen | grep -qE -- "$1" && return 0
        sleep 0.02
    done
    fail "waited for: $1"
}

# The book set, named in any case: the credit says so; an empty value is the classic set.
run=0
for value in BOOK ""; do
    session="rules$((++run))"
    tm new-session -d -s "$session" -x 80 -y 25 \
        "cd '$work' && VELLAMOR_RULES='$value' LANG=C.UTF-8 '$bin/herogen-text'; echo \$? > '$work/status'" \; \
        set-option -t "$session" remain-on-exit on || fail "tmux did not start"
    wait_for 'Character Generator'
    tm send-keys -t "$session" Enter
    wait_for 'Press F1 for Help'
    credit=$(screen | sed -n 20p)
    if [ "$value" = BOOK ]; then
        [[ "$credit" == *"Vellamor 4.0 by the Vellamor project - rules: book"* ]] ||
            fail "book: the credit is: $credit"
    else
        [[ "$credit" == *"Vellamor Version 4.0 by the Vellamor project"* && "$credit" != *book* ]] ||
            fail "'$value': the credit is: $credit"
    fi
    rm -f "$work/status"
    tm send-keys -t "$session" Escape
    for i in $(seq 500); do [ -s "$work/status" ] && break; sleep 0.02; done
    [ "$(cat "$work/status" 2>/dev/null)" = 0 ] || fail "'$value': the run did not end with 0"
done
echo "ok"
