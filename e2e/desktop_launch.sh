#!/usr/bin/env bash
# The files written here hold the literal text $HOME, as user-dirs.dirs does.
# shellcheck disable=SC2016
# The desktop entries' launcher, installed into a temporary prefix: it starts
# the program in the Vellamor folder inside the documents folder that
# user-dirs.dirs names (read as plain text, never run), or inside the home
# folder where there is none; it makes the folder only once the program can
# start, and starts nothing but the two programs. The installed programs are
# replaced by stand-ins that record where they run.
set -u
bin=${1:?usage: desktop_launch.sh BUILD/bin}
build=$(cd "$bin/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null || fail "cmake --install"
launcher=$prefix/libexec/vellamor/vellamor-start
[ -x "$launcher" ] || fail "no launcher"
mkdir -p "$prefix/games"
# stand_in PROGRAM [broken]: a program that answers --version (unless
# broken) and otherwise records where it runs.
stand_in() {
    if [ "${2-}" = broken ]; then
        printf '#!/bin/sh\nexit 127\n' >"$prefix/games/$1"
    else
        printf '#!/bin/sh\n[ "${1-}" = --version ] && exit 0\nprintf "%%s %%s\\n" %s "$(pwd)" >"$LAUNCH_RECORD"\n' "$1" >"$prefix/games/$1"
    fi
    chmod +x "$prefix/games/$1"
}
stand_in herogen
stand_in herogen-text

# Only the tools the launcher itself needs: no xdg-user-dir, no shell tricks.
plain_path=$work/plain-path
mkdir -p "$plain_path"
ln -s "$(command -v mkdir)" "$plain_path/mkdir"

# launch HOME PROGRAM [XDG_CONFIG_HOME]: runs the launcher as the desktop would; sets status.
launch() {
    rm -f "$work/record"
    env -i HOME="$1" PATH="$plain_path" LAUNCH_RECORD="$work/record" ${3:+XDG_CONFIG_HOME="$3"} \
        "$launcher" "$2" >"$work/out" 2>&1 </dev/null
    status=$?
}

# The table: what user-dirs.dirs holds (written as is; HOME stands for the
# home folder), and the folder the program must run in.
n=0
while IFS='|' read -r setting expected; do
    [ -z "$setting" ] && continue
    n=$((n + 1))
    home="$work/home $n"
    mkdir -p "$home/.config"
    [ "$setting" = none ] || printf '%s\n' "$setting" >"$home/.config/user-dirs.dirs"
    # Files a glob in the name would expand to, if anything expanded it.
    touch "$home/one" "$home/two"
    expected=${expected//HOME/$home}
    for program in herogen herogen-text; do
        launch "$home" "$program"
        [ "$status" -eq 0 ] || fail "[$setting] $program: status $status: $(cat "$work/out")"
        [ "$(cat "$work/record")" = "$program $expected" ] ||
            fail "[$setting] $program ran as '$(cat "$work/record")', not in '$expected'"
    done
    [ -d "$expected" ] || fail "[$setting] $expected not made"
done <<'TABLE'
XDG_DOCUMENTS_DIR="$HOME/Documents"|HOME/Documents/Vellamor
XDG_DOCUMENTS_DIR="$HOME/My  Docs"|HOME/My  Docs/Vellamor
XDG_DOCUMENTS_DIR="$HOME/*"|HOME/*/Vellamor
XDG_DOCUMENTS_DIR="$HOME/[ot]*e"|HOME/[ot]*e/Vellamor
XDG_DOCUMENTS_DIR="$HOME/\$(touch pwned) \`id\` $USER"|HOME/$(touch pwned) `id` $USER/Vellamor
XDG_DOCUMENTS_DIR="$HOME/a\"quote\\back"|HOME/a"quote\back/Vellamor
XDG_DOCUMENTS_DIR="$HOME"|HOME/Vellamor
XDG_DOCUMENTS_DIR="$HOME/"|HOME/Vellamor
  XDG_DOCUMENTS_DIR="$HOME/indented"	|HOME/indented/Vellamor
XDG_DOCUMENTS_DIR="$HOME/first"|HOME/first/Vellamor
XDG_DOCUMENTS_DIR="relative/path"|HOME/Vellamor
XDG_DOCUMENTS_DIR=$HOME/unquoted|HOME/Vellamor
# XDG_DOCUMENTS_DIR="$HOME/commented"|HOME/Vellamor
XDG_DESKTOP_DIR="$HOME/Desktop"|HOME/Vellamor
none|HOME/Vellamor
TABLE
[ "$n" -ge 15 ] || fail "the table was not read ($n rows)"
find "$work" -name pwned | grep -q . && fail "a command in user-dirs.dirs was run"

# The last setting counts; an absolute path stands as it is.
home=$work/home-last
mkdir -p "$home/.config" "$work/elsewhere"
printf 'XDG_DOCUMENTS_DIR="$HOME/first"\nXDG_DOCUMENTS_DIR="%s/elsewhere"\n' "$work" >"$home/.config/user-dirs.dirs"
launch "$home" herogen
[ "$(cat "$work/record")" = "herogen $work/elsewhere/Vellamor" ] || fail "last setting: $(cat "$work/record")"
[ -e "$home/first" ] && fail "last setting: the first one's folder was made"

# XDG_CONFIG_HOME moves the file; a relative one is not used.
home=$work/home-config
mkdir -p "$home/.config" "$work/config"
printf 'XDG_DOCUMENTS_DIR="$HOME/from-config-home"\n' >"$work/config/user-dirs.dirs"
printf 'XDG_DOCUMENTS_DIR="$HOME/from-dot-config"\n' >"$home/.config/user-dirs.dirs"
launch "$home" herogen "$work/config"
[ "$(cat "$work/record")" = "herogen $home/from-config-home/Vellamor" ] || fail "XDG_CONFIG_HOME: $(cat "$work/record")"
launch "$home" herogen "relative"
[ "$(cat "$work/record")" = "herogen $home/from-dot-config/Vellamor" ] || fail "relative XDG_CONFIG_HOME: $(cat "$work/record")"

# A second start finds the folder made by the first.
home=$work/home-again
mkdir -p "$home"
for start in first second; do
    launch "$home" herogen
    [ "$status" -eq 0 ] || fail "$start start: status $status: $(cat "$work/out")"
    [ "$(cat "$work/record")" = "herogen $home/Vellamor" ] || fail "$start start: $(cat "$work/record")"
done

# A program that cannot start: a message, status 1, and no folder made.
home=$work/home-broken
mkdir -p "$home"
stand_in herogen broken
launch "$home" herogen
[ "$status" -eq 1 ] || fail "broken program: status $status"
grep -q "cannot be started" "$work/out" || fail "broken program: $(cat "$work/out")"
[ -e "$home/Vellamor" ] && fail "broken program: the folder was made"
rm "$prefix/games/herogen"
launch "$home" herogen
[ "$status" -eq 1 ] || fail "missing program: status $status"
[ -e "$home/Vellamor" ] && fail "missing program: the folder was made"
stand_in herogen

# The folder cannot be made: a message and status 1, and nothing started.
home=$work/home-blocked
mkdir -p "$home"
touch "$home/Vellamor"
launch "$home" herogen
[ "$status" -eq 1 ] || fail "folder blocked by a file: status $status"
grep -q "cannot use the folder $home/Vellamor" "$work/out" || fail "folder blocked: $(cat "$work/out")"
[ -e "$work/record" ] && fail "folder blocked: the program was started"

# Only the two programs can be started.
for other in "" /bin/sh ../games/herogen "herogen --help"; do
    launch "$home" "$other"
    [ "$status" -eq 2 ] || fail "launcher '$other': status $status"
    [ -e "$work/record" ] && fail "launcher '$other' started a program"
done
echo "ok"
