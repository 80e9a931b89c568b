#!/usr/bin/env bash
# Builds the Debian package with ./package.sh and checks it as a player gets
# it: unpacked into a throw-away root, its files checked there. Asked with
# VELLAMOR_PACKAGE_INSTALL=1, as root and with no vellamor installed yet, it
# installs the package with apt into this machine instead, checks what it
# brought, starts the text edition from the desktop launcher, purges it with
# dpkg and checks that every file it brought is gone.
set -u
repo=$(cd "$(dirname "$0")/../.." && pwd)
for tool in dpkg-buildpackage dpkg-checkbuilddeps dh fakeroot desktop-file-validate appstreamcli man; do
    command -v "$tool" >/dev/null || { echo "skipped: $tool missing"; exit 77; }
done
(cd "$repo" && dpkg-checkbuilddeps) || { echo "skipped: build dependencies missing"; exit 77; }
work=$(mktemp -d)
installed=0
cleanup() {
    [ "$installed" -eq 1 ] && dpkg --purge vellamor >/dev/null 2>&1
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; exit 1; }
version=$(dpkg-parsechangelog -l "$repo/debian/changelog" -S Version)

# The unit tests ran earlier in this same suite, so the package build skips them.
DEB_BUILD_OPTIONS="nocheck ${DEB_BUILD_OPTIONS:-}" "$repo/package.sh" "$work/dist" >"$work/build.log" 2>&1 ||
    { tail -n 40 "$work/build.log"; fail "package.sh"; }
deb=$(echo "$work"/dist/vellamor_"$version"_*.deb)
[ -f "$deb" ] || fail "no package built: $deb"

if [ "${VELLAMOR_PACKAGE_INSTALL:-0}" = 1 ] && [ "$(id -u)" -eq 0 ] &&
    ! dpkg-query -W -f='${Status}' vellamor 2>/dev/null | grep -q installed; then
    root=""
    DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "$deb" >"$work/install.log" 2>&1 ||
        { cat "$work/install.log"; fail "apt-get install $deb"; }
    installed=1
    dpkg-query -L vellamor >"$work/files" || fail "dpkg -L vellamor"
else
    echo "note: unpacking into a throw-away root (VELLAMOR_PACKAGE_INSTALL=1 as root installs it)"
    root=$work/root
    dpkg-deb -x "$deb" "$root" || fail "dpkg-deb -x"
    dpkg-deb -c "$deb" | awk '{print substr($6, 2)}' | sed 's|/$||' | grep . >"$work/files"
fi

# The programs answer from where the package put them, with no display or terminal.
for program in herogen herogen-text; do
    out=$(env -u DISPLAY -u WAYLAND_DISPLAY "$root/usr/games/$program" --version </dev/null 2>&1) ||
        fail "$program --version from the package: $out"
    [ "$out" = "$program (Vellamor) $version" ] || fail "$program --version: $out"
done

out=$("$root/usr/games/vellamor" --version 2>&1) || fail "vellamor --version from the package: $out"

for id in org.vellamor.Vellamor org.vellamor.Vellamor.Text; do
    entry="$root/usr/share/applications/$id.desktop"
    out=$(desktop-file-validate "$entry" 2>&1) && [ -z "$out" ] || fail "desktop-file-validate $id: $out"
    launcher=$(sed -n 's/^Exec="\([^"]*\)" .*/\1/p' "$entry")
    [ "$launcher" = /usr/libexec/vellamor/vellamor-start ] || fail "$id starts $launcher"
    [ -x "$root$launcher" ] || fail "$id: launcher $launcher not in the package"
done
out=$(appstreamcli validate --no-net "$root/usr/share/metainfo/org.vellamor.Vellamor.metainfo.xml" 2>&1) ||
    fail "appstreamcli validate: $out"
# The metadata together with the desktop entries and icons it names.
dpkg-deb -x "$deb" "$work/tree" || fail "dpkg-deb -x"
out=$(appstreamcli validate-tree --no-net "$work/tree" 2>&1) || fail "appstreamcli validate-tree: $out"
for page in herogen herogen-text; do
    [ -f "$root/usr/share/man/man6/$page.6.gz" ] || fail "no manual page $page(6)"
    [ -z "$root" ] && { man -w "$page" >/dev/null 2>&1 || fail "man does not find $page"; }
done
[ -f "$root/usr/share/doc/vellamor/copyright" ] || fail "no copyright file"

# As the desktop starts it: the real text edition runs in the player's
# Vellamor folder, made on this first start (no documents folder is set up
# for this player, so it is inside the home folder).
if [ "$installed" -eq 1 ] && command -v tmux >/dev/null; then
    player=$work/player
    mkdir -p "$player"
    tmux -S "$work/tmux" new-session -d -x 80 -y 25 -- \
        env -i HOME="$player" PATH=/usr/bin:/bin TERM=xterm-256color /usr/libexec/vellamor/vellamor-start herogen-text
    pid=$(tmux -S "$work/tmux" list-panes -F '#{pane_pid}')
    for _ in $(seq 100); do
        [ "$(readlink "/proc/$pid/exe" 2>/dev/null)" = /usr/games/herogen-text ] && break
        sleep 0.05
    done
    where=$(readlink "/proc/$pid/cwd")
    exe=$(readlink "/proc/$pid/exe")
    tmux -S "$work/tmux" kill-server 2>/dev/null
    [ "$exe" = /usr/games/herogen-text ] || fail "the launcher started $exe"
    [ "$where" = "$player/Vellamor" ] || fail "the text edition ran in $where"
fi

if [ "$installed" -eq 1 ]; then
    dpkg --purge vellamor >"$work/purge.log" 2>&1 || { cat "$work/purge.log"; fail "dpkg --purge vellamor"; }
    installed=0
    dpkg-query -W -f='${Status}' vellamor 2>/dev/null | grep -q "installed" && fail "vellamor still installed"
    # Every file the package brought is gone; a folder may stay only when
    # another package owns it too.
    while IFS= read -r path; do
        [ "$path" = /. ] && continue
        [ -e "$path" ] || [ -L "$path" ] || continue
        [ -d "$path" ] && dpkg-query -S "$path" >/dev/null 2>&1 && continue
        fail "left behind after purge: $path"
    done <"$work/files"
fi
echo "ok"
