#!/usr/bin/env bash
# The desktop entries' launcher, installed into a temporary prefix: it starts
# the program in the Vellamor folder inside the documents folder that
# xdg-user-dir names, or inside the home folder where there is none, making
# the folder on first start; it starts nothing but the two programs. The
# installed programs are replaced by stand-ins that record where they run.
set -u
bin=${1:?usage: desktop_launch.sh BUILD/bin}
build=$(cd "$bin/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source "$(dirname "$0")/lib/common.sh"

prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null || fail "cmake --install"
launcher=$prefix/libexec/vellamor/vellamor-start
[ -x "$launcher" ] || fail "no launcher"
mkdir -p "$prefix/games"
for program in herogen herogen-text; do
    printf '#!/bin/sh\necho "%s $(pwd)" >"$LAUNCH_RECORD"\n' "$program" >"$prefix/games/$program"
    chmod +x "$prefix/games/$program"
done

# Without xdg-user-dir on the path: only the tools the launcher itself needs.
plain_path=$work/plain-path
mkdir -p "$plain_path"
ln -s "$(command -v mkdir)" "$plain_path/mkdir"

# launch HOME PATH PROGRAM: runs the launcher as the desktop would; sets status.
launch() {
    rm -f "$work/record"
    env -i HOME="$1" PATH="$2" LAUNCH_RECORD="$work/record" "$launcher" "$3" >"$work/out" 2>&1 </dev/null
    status=$?
}

# The documents folder set up by the user, with awkward characters in its
# name (xdg-user-dir itself expands wildcards and joins spaces, so none of those).
home=$work/home-one
docs="$home/My Docs's \$(folder)"
mkdir -p "$home/.config" "$docs"
printf 'XDG_DOCUMENTS_DIR="$HOME/My Docs'"'"'s \\$(folder)"\n' >"$home/.config/user-dirs.dirs"
if command -v xdg-user-dir >/dev/null; then
    [ "$(HOME=$home XDG_CONFIG_HOME=$home/.config xdg-user-dir DOCUMENTS)" = "$docs" ] ||
        fail "test set-up: xdg-user-dir says $(HOME=$home xdg-user-dir DOCUMENTS)"
    for program in herogen herogen-text; do
        launch "$home" "$PATH" "$program"
        [ "$status" -eq 0 ] || fail "$program from the documents folder: status $status: $(cat "$work/out")"
        [ "$(cat "$work/record")" = "$program $docs/Vellamor" ] || fail "$program ran as: $(cat "$work/record")"
    done
    # No documents folder set up: xdg-user-dir answers with the home folder.
    home=$work/home-two
    mkdir -p "$home"
    launch "$home" "$PATH" herogen-text
    [ "$status" -eq 0 ] || fail "no documents folder: status $status: $(cat "$work/out")"
    [ "$(cat "$work/record")" = "herogen-text $home/Vellamor" ] || fail "no documents folder: $(cat "$work/record")"
fi

# No xdg-user-dir at all: the home folder, and again on the second start.
home=$work/home-three
mkdir -p "$home"
for start in first second; do
    launch "$home" "$plain_path" herogen
    [ "$status" -eq 0 ] || fail "$start start without xdg-user-dir: status $status: $(cat "$work/out")"
    [ "$(cat "$work/record")" = "herogen $home/Vellamor" ] || fail "$start start without xdg-user-dir: $(cat "$work/record")"
done

# The folder cannot be made: a message and status 1, and nothing started.
home=$work/home-four
mkdir -p "$home"
touch "$home/Vellamor"
launch "$home" "$plain_path" herogen
[ "$status" -eq 1 ] || fail "folder blocked by a file: status $status"
grep -q "cannot use the folder $home/Vellamor" "$work/out" || fail "folder blocked: $(cat "$work/out")"
[ -e "$work/record" ] && fail "folder blocked: the program was started"

# Only the two programs can be started.
for other in "" /bin/sh ../games/herogen "herogen --help"; do
    launch "$home" "$plain_path" "$other"
    [ "$status" -eq 2 ] || fail "launcher '$other': status $status"
    [ -e "$work/record" ] && fail "launcher '$other' started a program"
done
echo "ok"
