#!/usr/bin/env bash
# Installs into a temporary prefix and checks what lands there: the
# programs, manual pages that render without warnings, a valid desktop
# entry and the icons.
set -u
bin=${1:?usage: install_check.sh BUILD/bin}
build=$(cd "$bin/.." && pwd)
for tool in man desktop-file-validate groff; do
    command -v "$tool" >/dev/null || { echo "skipped: $tool missing"; exit 77; }
done
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null || fail "cmake --install"
for program in herogen herogen-text vellamor; do
    if [ -x "$bin/$program" ]; then
        [ -x "$prefix/games/$program" ] || fail "$program not in games"
    fi
done
for page in herogen herogen-text vellamor; do
    file="$prefix/share/man/man6/$page.6"
    [ -f "$file" ] || fail "no manual page $page.6"
    warnings=$(MANWIDTH=80 man --warnings -l "$file" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "man warns on $page.6: $warnings"
    MANWIDTH=80 man -l "$file" 2>/dev/null | grep -q "HEROGEN_PRINTER" || fail "$page.6 lacks the printer variable"
done
entry="$prefix/share/applications/vellamor.desktop"
[ -f "$entry" ] || fail "no desktop entry"
out=$(desktop-file-validate "$entry" 2>&1) || fail "desktop-file-validate: $out"
[ -z "$out" ] || fail "desktop-file-validate: $out"
grep -q "Exec=sh -c \"cd ~ && exec $prefix/games/herogen\"" "$entry" || fail "Exec line: $(grep Exec "$entry")"
[ -f "$prefix/share/icons/hicolor/scalable/apps/vellamor.svg" ] || fail "no scalable icon"
for size in 16 32 48 64 128; do
    [ -f "$prefix/share/icons/hicolor/${size}x${size}/apps/vellamor.png" ] || fail "no ${size}px icon"
done
[ -f "$prefix/share/doc/Vellamor/NOTICE" ] || fail "no NOTICE with the documentation"
echo "install check passed"
