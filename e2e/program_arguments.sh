#!/usr/bin/env bash
# The programs' arguments: --help (-h) and --version (-V) answer on standard output
# with status 0 and open nothing; any other argument is a usage error on
# standard error with status 2. Run without a display or terminal, as a
# script or a package check would.
set -u
bin=${1:?usage: program_arguments.sh BUILD/bin}
version=$(sed -n 's/^project(Vellamor VERSION \([0-9.]*\).*/\1/p' "$(dirname "$0")/../CMakeLists.txt")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
ran=0

# run PROGRAM ARGS...: sets status and leaves the output in out and err.
run() {
    env -u DISPLAY -u WAYLAND_DISPLAY "$@" >"$work/out" 2>"$work/err" </dev/null
    status=$?
}

for program in herogen herogen-text; do
    [ -x "$bin/$program" ] || continue
    ran=1
    for option in --version -V; do
        run "$bin/$program" $option
        [ "$status" -eq 0 ] || fail "$program $option: status $status"
        [ "$(cat "$work/out")" = "$program (Vellamor) $version" ] || fail "$program $option printed: $(cat "$work/out")"
        [ -s "$work/err" ] && fail "$program $option wrote to standard error: $(cat "$work/err")"
    done

    for option in --help -h; do
        run "$bin/$program" $option
        [ "$status" -eq 0 ] || fail "$program $option: status $status"
        head -n 1 "$work/out" | grep -qx "Usage: $program \[-h | --help | -V | --version\]" || fail "$program $option: $(head -n 1 "$work/out")"
        grep -q -- "-V, --version" "$work/out" || fail "$program $option does not name -V, --version"
        [ -s "$work/err" ] && fail "$program $option wrote to standard error: $(cat "$work/err")"
    done

    # A usage error names the culprit, whichever place it stands in.
    for args in "-x" "--helpme" "--help extra" "-h extra" "-V -h" "--version --help" "save.dat"; do
        read -ra words <<<"$args"
        run "$bin/$program" "${words[@]}"
        [ "$status" -eq 2 ] || fail "$program $args: status $status, not 2"
        [ -s "$work/out" ] && fail "$program $args wrote to standard output: $(cat "$work/out")"
        culprit=${words[0]}
        case $culprit in --help | --version | -h | -V) culprit=${words[1]} ;; esac
        grep -qF "$program: unexpected argument '$culprit'" "$work/err" || fail "$program $args: $(cat "$work/err")"
        grep -qF "Try '$program --help'" "$work/err" || fail "$program $args: no pointer to --help"
    done

    # An answer that cannot be written is a failure, not a success.
    if [ -w /dev/full ]; then
        "$bin/$program" --version >/dev/full 2>"$work/err"
        status=$?
        [ "$status" -eq 1 ] || fail "$program --version >/dev/full: status $status"
    fi
done
[ "$ran" -eq 1 ] || { echo "skipped: no program built"; exit 77; }
echo "ok"
