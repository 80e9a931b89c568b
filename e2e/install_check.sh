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
    # Each page points at the other two programs.
    for other in herogen herogen-text vellamor; do
        [ "$other" = "$page" ] && continue
        MANWIDTH=80 man -l "$file" 2>/dev/null | sed -n '/^SEE ALSO/,/^[A-Z]/p' | grep -q "$other(6)" ||
            fail "$page.6: SEE ALSO lacks $other(6)"
    done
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
# The window's class, so that a dock matches the window with its entry.
grep -qx "StartupWMClass=org.vellamor.Vellamor" "$prefix/share/applications/org.vellamor.Vellamor.desktop" ||
    fail "the graphics entry names no StartupWMClass matching the window's class"
metainfo="$prefix/share/metainfo/org.vellamor.Vellamor.metainfo.xml"
[ -f "$metainfo" ] || fail "no AppStream metadata"
out=$(appstreamcli validate --no-net "$metainfo" 2>&1) || fail "appstreamcli validate: $out"
for program in herogen herogen-text vellamor; do
    grep -q "<binary>$program</binary>" "$metainfo" || fail "the metadata does not provide $program"
done
[ -f "$prefix/share/icons/hicolor/scalable/apps/vellamor.svg" ] || fail "no scalable icon"
for size in 16 32 48 64 128; do
    [ -f "$prefix/share/icons/hicolor/${size}x${size}/apps/vellamor.png" ] || fail "no ${size}px icon"
done
for doc in LICENSE NOTICE; do
    [ -f "$prefix/share/doc/Vellamor/$doc" ] || fail "no $doc with the documentation"
done
# NOTICE names each library the programs are linked with (the C library,
# libm and libgcc aside, which come with the compiler and the system).
if command -v readelf >/dev/null; then
    for program in herogen herogen-text vellamor; do
        [ -x "$bin/$program" ] || continue
        for lib in $(readelf -d "$bin/$program" | sed -n 's/.*Shared library: \[\(lib[^.]*\)\..*/\1/p'); do
            case $lib in
                libz) name=zlib ;;
                libcups) name=libcups ;;
                libX11) name=libX11 ;;
                libXext) name=libXext ;;
                libSDL2*) name=SDL2 ;;
                libncursesw | libtinfo) name=ncurses ;;
                libstdc++) name="GNU C++ library" ;;
                libc | libm | libgcc_s) continue ;;
                *) fail "$program links $lib, which this check does not know" ;;
            esac
            grep -q "$name" "$prefix/share/doc/Vellamor/NOTICE" ||
                fail "NOTICE does not name $name, which $program links"
        done
    done
fi
echo "install check passed"
