# Starts a private Xvfb on a display number it picks itself (-displayfd), so
# that end-to-end scripts running side by side never share a server. Source
# it; call start_xvfb WORKDIR [SCREEN [Xvfb options...]], SCREEN such as
# 800x600x24 (default 1280x1024x24). Sets XVFB (its pid) and exports DISPLAY.
start_xvfb() {
    local dir=$1 screen=${2:-1280x1024x24} i
    shift $(($# < 2 ? $# : 2))
    rm -f "$dir/display"
    Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset "$@" \
        3>"$dir/display" >"$dir/xvfb.log" 2>&1 &
    XVFB=$!
    for i in $(seq 500); do
        [ -s "$dir/display" ] && break
        kill -0 "$XVFB" 2>/dev/null || return 1
        sleep 0.02
    done
    [ -s "$dir/display" ] || return 1
    DISPLAY=":$(head -n 1 "$dir/display")"
    export DISPLAY
    for i in $(seq 500); do
        xdpyinfo >/dev/null 2>&1 && return 0
        sleep 0.02
    done
    return 1
}
