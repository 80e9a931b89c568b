#!/usr/bin/env bash
# Installs into a temporary prefix and checks what lands there: the
# programs, manual pages that render without warnings, valid desktop
# entries with their launcher, valid AppStream metadata, the icons and the
# licence.
set -u
bin=${1:?usage: install_check.sh BUILD/bin}
build=$(cd "$bin/.." && pwd)
source "$(dirname "$0")/lib/common.sh"
need_tools man desktop-file-validate groff appstreamcli
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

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
launcher="$prefix/libexec/vellamor/vellamor-start"
[ -x "$launcher" ] || fail "no launcher in libexec/vellamor"
for entry in org.vellamor.Vellamor:herogen:false org.vellamor.Vellamor.Text:herogen-text:true; do
    IFS=: read -r id program terminal <<<"$entry"
    file="$prefix/share/applications/$id.desktop"
    [ -f "$file" ] || fail "no desktop entry $id"
    out=$(desktop-file-validate "$file" 2>&1) || fail "desktop-file-validate $id: $out"
    [ -z "$out" ] || fail "desktop-file-validate $id: $out"
    grep -qx "Exec=\"$launcher\" $program" "$file" || fail "$id Exec line: $(grep Exec "$file")"
    grep -qx "Terminal=$terminal" "$file" || fail "$id: not Terminal=$terminal"
done
metainfo="$prefix/share/metainfo/org.vellamor.Vellamor.metainfo.xml"
[ -f "$metainfo" ] || fail "no AppStream metadata"
out=$(appstreamcli validate --no-net "$metainfo" 2>&1) || fail "appstreamcli validate: $out"
[ -f "$prefix/share/icons/hicolor/scalable/apps/vellamor.svg" ] || fail "no scalable icon"
for size in 16 32 48 64 128; do
    [ -f "$prefix/share/icons/hicolor/${size}x${size}/apps/vellamor.png" ] || fail "no ${size}px icon"
done
for doc in LICENSE NOTICE; do
    [ -f "$prefix/share/doc/Vellamor/$doc" ] || fail "no $doc with the documentation"
done
echo "install check passed"
