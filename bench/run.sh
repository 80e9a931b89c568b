#!/usr/bin/env bash
# Builds both editions in Release with the benchmarks (build-bench), runs
# every measurement and prints each figure on its own line as
# "name: value unit". Nothing here is a test: the figures depend on the
# machine, so they are printed, never judged.
#
#   bench/run.sh            everything
#   bench/run.sh headless   only the headless benchmarks (no Xvfb, no terminal)
#   bench/run.sh PART       only that part: web, text, graphics (start and memory
#                           under Xvfb) or window (CPU, latency and bytes a key)
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
source "$repo/scripts/setup.sh"
only=${1:-all}

install_missing "${build_packages[@]}" libbenchmark-dev jq binutils time
if [ "$only" != headless ] && [ "$only" != web ]; then
    install_missing xvfb xdotool imagemagick x11-utils time libxtst-dev dialog
fi

build="$repo/build-bench"
cmake -S "$repo" -B "$build" -DCMAKE_BUILD_TYPE=Release -DVELLAMOR_BENCH=ON >/dev/null
cmake --build "$build" -j "$(( $(nproc) < 6 ? $(nproc) : 6 ))" --target vellamor_bench pty_probe herogen herogen-text vellamor x11_probe minimal_sdl >/dev/null
bin="$build/bin"

work=$(mktemp -d)
XVFB= APP=
cleanup() {
    [ -n "$APP" ] && kill "$APP" 2>/dev/null
    [ -n "$XVFB" ] && kill "$XVFB" 2>/dev/null
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
figure() { printf '%s: %s %s\n' "$1" "$2" "$3"; }

echo "machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //')"

us() { awk -v v="$1" -v d="${2:-1}" 'BEGIN { printf "%.1f", v / d }'; }
# Whether a part is run: all of them, or the one named.
want() { [ "$only" = all ] || [ "$only" = "$1" ]; }

if want headless; then
# --- Headless benchmarks -------------------------------------------------
"$bin/vellamor_bench" --benchmark_format=json --benchmark_out="$work/bench.json" \
    --benchmark_out_format=json --benchmark_repetitions=5 \
    --benchmark_report_aggregates_only=true >/dev/null 2>"$work/bench.err" \
    || { cat "$work/bench.err" >&2; fail "vellamor_bench"; }
# The median of five repetitions, in the unit the benchmark reports.
median() {  # benchmark field
    jq -r --arg n "$1_median" --arg f "$2" \
        '.benchmarks[] | select(.name == $n) | .[$f]' "$work/bench.json"
}
for edition in Graphics Text; do
    name=$(echo "$edition" | tr A-Z a-z)
    figure "creation-run-$name-cpu" "$(us "$(median "BM_CreationRun$edition" cpu_time)" 1000)" ms
    figure "creation-run-$name-per-key" \
        "$(us "$(median "BM_CreationRun$edition" cpu_time)" "$(median "BM_CreationRun$edition" keys)")" us/key
    # The same run with the character abandoned: the screens' work without
    # the save's three files (the PDF sheet is most of a saved run).
    figure "creation-run-$name-abandoned-per-key" \
        "$(us "$(median "BM_CreationRun${edition}Abandoned" cpu_time)" "$(median "BM_CreationRun${edition}Abandoned" keys)")" us/key
done
figure pdf-sheet "$(us "$(median BM_PdfSheet cpu_time)" 0.001)" us
figure draw-character-sheet "$(us "$(median BM_CharacterSheet cpu_time)")" us
figure draw-glossary-screen "$(us "$(median BM_GlossaryScreen cpu_time)")" us
figure draw-glossary-page-turn \
    "$(us "$(median BM_GlossaryPageTurn cpu_time)" "$(median BM_GlossaryPageTurn turns)")" us
figure flood-fill-whole-raster-solid "$(us "$(median BM_FloodFillSolid cpu_time)")" us
figure flood-fill-whole-raster-slash "$(us "$(median BM_FloodFillSlash cpu_time)")" us
figure expand-to-argb-frame "$(us "$(median BM_ExpandToArgb cpu_time)")" us

# --- Executable sizes ----------------------------------------------------
for program in herogen herogen-text; do
    cp "$bin/$program" "$work/$program.stripped"
    strip "$work/$program.stripped"
    figure "size-$program-stripped" "$(awk -v b="$(stat -c %s "$work/$program.stripped")" \
        'BEGIN { printf "%.0f", b / 1024 }')" KiB
done

# --- vellamor roll: characters per second and peak memory ---------------
# 100,000 documents to /dev/null, as one array (--format json) and one a
# line (--jsonl); the wall clock and the peak memory of each run.
roll_figures() {  # name options...
    local name=$1; shift
    /usr/bin/time -v -o "$work/roll-time.txt" "$bin/vellamor" roll --count 100000 "$@" \
        --seed bench >/dev/null || fail "vellamor roll $*"
    awk -F': ' '/Elapsed \(wall clock\)/ { n = split($2, t, ":"); s = 0; for (i = 1; i <= n; ++i) s = s * 60 + t[i]; print s }
         /Maximum resident set size/ { print $2 }' "$work/roll-time.txt" | {
        read -r seconds; read -r peak_kib
        figure "$name-characters-per-second" "$(awk -v s="$seconds" 'BEGIN { printf "%.0f", 100000 / s }')" chars/s
        figure "$name-peak-memory" "$(us "$peak_kib" 1024)" MiB
    }
}
roll_figures roll-json --format json
roll_figures roll-jsonl --jsonl


fi

if want web; then
# --- The web edition in headless Chromium --------------------------------
install_missing hershey-fonts-data "${web_packages[@]}"
"$repo/web/build.sh" "$repo/build-web" >"$work/web-build.log" 2>&1 \
    || { cat "$work/web-build.log" >&2; fail "web build"; }
(cd "$repo/e2e/web" && npm ci --no-audit --no-fund --loglevel=error >/dev/null) || fail "npm ci"
site="$repo/build-web/site"
# What a host that compresses its responses sends: every file the page loads.
transferred=0
for f in index.html vellamor-page.js vellamor.js vellamor.wasm offline.js; do
    transferred=$((transferred + $(gzip -9c "$site/$f" | wc -c)))
done
figure web-page-transferred-gzip "$(us "$transferred" 1024)" KiB
python3 -u -m http.server --bind 127.0.0.1 --directory "$site" 0 >"$work/web-server.log" 2>&1 &
WEB=$!
port=
for _ in $(seq 100); do
    port=$(sed -n 's/.* port \([0-9]*\).*/\1/p' "$work/web-server.log" | head -1)
    [ -n "$port" ] && break
    sleep 0.05
done
[ -n "$port" ] || fail "no web server"
# The anchor: the least WebAssembly page that shows a frame, built here.
anchor="$site/bench-anchor"
mkdir -p "$anchor"
cp "$repo/bench/web_anchor/index.html" "$anchor/"
NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH} \
    em++ -O2 "$repo/bench/web_anchor/anchor.cpp" -o "$anchor/anchor.js" >"$work/anchor-build.log" 2>&1 \
    || { cat "$work/anchor-build.log" >&2; fail "anchor page build"; }
node "$repo/e2e/web/measure.mjs" "http://127.0.0.1:$port/" "http://127.0.0.1:$port/bench-anchor/" \
    || fail "web measurements"
kill "$WEB" 2>/dev/null; wait "$WEB" 2>/dev/null || true

fi

if want text; then
# --- herogen-text in a pseudo-terminal -----------------------------------
# What each program maps before its first instruction, against dialog(1).
libraries() { ldd "$1" | grep -c '=>\|ld-linux'; }
figure text-shared-libraries-at-start "$(libraries "$bin/herogen-text")" libraries
figure dialog-shared-libraries-at-start "$(libraries "$(command -v dialog)")" libraries
# --version, the least a start can do: the mean of 50 runs, wall clock.
version_ms() {  # program...
    local t0 t1
    t0=$(date +%s%N)
    for _ in $(seq 50); do "$@" --version >/dev/null 2>&1; done
    t1=$(date +%s%N)
    awk -v t=$((t1 - t0)) 'BEGIN { printf "%.2f", t / 50 / 1e6 }'
}
text_version=$(version_ms "$bin/herogen-text")
dialog_version=$(version_ms "$(command -v dialog)")
figure text-version-run "$text_version" ms
figure dialog-version-run "$dialog_version" ms
figure text-version-run-to-dialog "$(awk -v a="$text_version" -v b="$dialog_version" 'BEGIN { printf "%.2f", a / b }')" x

# Cursor keys as a terminal sends them once the program has switched the
# keypad to application mode.
down='\eOB'
text_run="$work/text"
mkdir -p "$text_run"
(cd "$text_run" && HEROGEN_PRINTER="$text_run/print.txt" "$bin/pty_probe" "$bin/herogen-text" \
    wait 'Character Generator' time text-start-to-title quiet 300 mark text-title-bytes \
    send ' ' wait 'Glossary' quiet 300 mark text-main-menu-bytes \
    idle text-idle-main-menu 10 \
    send "$down" quiet 300 mark text-menu-move-bytes \
    send "$down" quiet 300 mark text-menu-move-bytes \
    send '\r' quiet 500 mark text-glossary-screen-bytes \
    send "$down" quiet 300 mark text-glossary-move-bytes \
    send '2' quiet 300 mark text-glossary-move-bytes \
    send '\x1b' quiet 500 mark text-back-to-menu-bytes \
    send "$down" send '\r' wait 'Use which method' mark step \
    send '5' wait 'reroll' mark step send '\r' wait 'ransmuter' mark step \
    send '\r' wait 'Evil' mark step send '\r' wait 'Female' mark step \
    send '\r' wait 'name:' mark step send 'Tom\r' wait 'Menu' mark step \
    send ' ' wait 'Class:' quiet 300 mark step send 'p' wait 'Printing' quiet 500 mark step \
    send 's' wait 'FileName' mark step send 'HERO\r' wait 'Information' mark step \
    send '\x1b' \
    end) >"$work/text.out" 2>&1 || { cat "$work/text.out" >&2; fail "herogen-text run"; }
# Each figure once; where a step was measured twice, the larger value.
grep -v '^step:' "$work/text.out" | awk -F': ' '{ split($2, v, " "); if (!($1 in best) || v[1] + 0 > best[$1] + 0) { best[$1] = v[1]; unit[$1] = v[2] }
             if (!($1 in seen)) { seen[$1] = 1; order[++n] = $1 } }
     END { for (i = 1; i <= n; ++i) printf "%s: %s %s\n", order[i], best[order[i]], unit[order[i]] }' |
    sed 's/^peak-memory:/text-peak-memory:/'
[ -f "$text_run/HERO.DAT" ] || fail "herogen-text saved no HERO.DAT"

# The anchor: dialog(1)'s menu of ten entries, one step down, measured the
# same way in the same run; and how herogen-text's main-menu move compares.
items=()
for n in $(seq 10); do items+=("$n" "Entry number $n"); done
"$bin/pty_probe" "$(command -v dialog)" --menu "Choose one" 20 50 10 "${items[@]}" -- \
    wait 'Entry number 10' time dialog-start-to-menu quiet 300 mark start \
    send "$down" quiet 300 mark dialog-menu-move-bytes \
    send "$down" quiet 300 mark dialog-menu-move-bytes >"$work/dialog.out" 2>&1 ||
    { cat "$work/dialog.out" >&2; fail "dialog run"; }
largest() { awk -F': ' -v n="$1" '$1 == n { split($2, v, " "); if (v[1] + 0 > m) m = v[1] + 0 } END { print m }' "$2"; }
dialog_move=$(largest dialog-menu-move-bytes "$work/dialog.out")
text_move=$(largest text-menu-move-bytes "$work/text.out")
figure dialog-menu-move-bytes "$dialog_move" bytes
figure text-menu-move-to-dialog "$(awk -v a="$text_move" -v b="$dialog_move" 'BEGIN { printf "%.2f", a / b }')" x
figure dialog-start-to-menu "$(largest dialog-start-to-menu "$work/dialog.out")" ms
# One start scatters with the machine's load by half its time: the ratio
# is of the medians of 11 starts of each, taken in turns.
start_ms() {  # program [args] -- wait TEXT: one start to TEXT
    (cd "$text_run" && HEROGEN_PRINTER="$text_run/print.txt" "$bin/pty_probe" "$@" time t quiet 50 mark m 2>/dev/null) |
        awk -F': ' '/^t:/ { print $2 + 0 }'
}
for _ in $(seq 11); do
    start_ms "$bin/herogen-text" wait 'Character Generator' >>"$work/text-starts"
    start_ms "$(command -v dialog)" --menu "Choose one" 20 50 10 "${items[@]}" -- wait 'Entry number 10' >>"$work/dialog-starts"
done
median_of() { sort -n "$1" | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
text_start=$(median_of "$work/text-starts")
dialog_start=$(median_of "$work/dialog-starts")
figure text-start-to-title-median "$text_start" ms
figure dialog-start-to-menu-median "$dialog_start" ms
figure text-start-to-title-to-dialog "$(awk -v a="$text_start" -v b="$dialog_start" 'BEGIN { printf "%.2f", a / b }')" x

fi

source "$repo/e2e/lib/xvfb.sh"
graphics_run="$work/graphics"
mkdir -p "$graphics_run"

if want graphics; then
# --- herogen under Xvfb --------------------------------------------------
source "$repo/e2e/lib/xvfb.sh"
start_xvfb "$work" || fail "Xvfb did not start"

graphics_run="$work/graphics"
mkdir -p "$graphics_run"
cd "$graphics_run"
started=$(date +%s%N)
HEROGEN_PRINTER="$graphics_run/print.txt" /usr/bin/time -v -o "$work/time.txt" \
    "$bin/herogen" >"$work/app.out" 2>&1 </dev/null & APP=$!
WID=
for _ in $(seq 1000); do
    WID=$(xdotool search --onlyvisible --name '^Vellamor$' 2>/dev/null | head -1) && [ -n "$WID" ] && break
    kill -0 "$APP" 2>/dev/null || fail "herogen ended early"
    sleep 0.005
done
[ -n "$WID" ] || fail "no herogen window"
figure graphics-start-to-window "$(us $(($(date +%s%N) - started)) 1000000)" ms
# The title is shown at once when its page is finished: its yellow
# "Character Generator" (raster 120,145 to 520,200) is the sign. Only that
# part of the window is taken, so that a poll is short.
read -r win_w win_h < <(xdotool getwindowgeometry "$WID" | awk '/Geometry/ { split($2, a, "x"); print a[1], a[2] }')
title_crop="$((400 * win_w / 640))x$((55 * win_h / 350))+$((120 * win_w / 640))+$((145 * win_h / 350))"
shows() {  # RRGGBB [crop]: whether the window (or that part of it) shows that colour
    import -window "$WID" ${2:+-crop "$2"} "$work/shot.png" 2>/dev/null || return 1
    convert "$work/shot.png" -unique-colors txt:- 2>/dev/null | grep -qi "#$1"
}
for _ in $(seq 500); do shows FFFF55 "$title_crop" && break; done
shown=$(date +%s%N)
shows FFFF55 "$title_crop" || fail "the title never showed"
figure graphics-start-to-title "$(us $((shown - started)) 1000000)" ms
# One poll: the title was first seen at most this long before the figure above.
poll_started=$(date +%s%N); shows FFFF55 "$title_crop"; poll_done=$(date +%s%N)
figure graphics-start-poll-resolution "$(us $((poll_done - poll_started)) 1000000)" ms

key() { xdotool key --window "$WID" "$@" 2>/dev/null; sleep 0.05; }
wait_colour() {  # RRGGBB what
    for _ in $(seq 300); do shows "$1" && return 0; sleep 0.05; done
    fail "timed out waiting for $2"
}
wait_file() {  # file lines what
    for _ in $(seq 300); do
        [ -f "$1" ] && [ "$(wc -l <"$1")" -ge "$2" ] && return 0
        sleep 0.05
    done
    fail "timed out waiting for $3"
}
cpu_ticks() {  # pid: utime + stime
    awk '{ sub(/^.*\) /, ""); print $12 + $13 }' "/proc/$1/stat"
}

key space
wait_colour AA00AA "the main menu"          # the magenta background
program_pid=$(pgrep -P "$APP" | head -1)
[ -n "$program_pid" ] || fail "no herogen process under time"
sleep 1
before=$(cpu_ticks "$program_pid")
sleep 10
after=$(cpu_ticks "$program_pid")
figure graphics-idle-main-menu "$(awk -v t=$((after - before)) -v hz="$(getconf CLK_TCK)" \
    'BEGIN { printf "%.2f", 100 * t / hz / 10 }')" %

key Down
key Return                                   # "Create a Character"
wait_colour 00AAAA "the creation screen"
key 5
key Return; key Return; key Return; key Return
xdotool type --window "$WID" --delay 50 "Tom" 2>/dev/null
key Return
key space
sleep 0.5
key p
wait_file "$graphics_run/print.txt" 27 "the printout"
key s
xdotool type --window "$WID" --delay 50 "hero" 2>/dev/null
key Return
wait_file "$graphics_run/HERO.CHR" 20 "the saved sheet"
wait_colour AA00AA "the main menu again"
key Escape
sleep 4.5                                    # the exit screen's pause before its prompt
key space
for _ in $(seq 200); do kill -0 "$APP" 2>/dev/null || break; sleep 0.05; done
wait "$APP" || fail "herogen ended with status $?"
APP=
peak_kib=$(awk -F': ' '/Maximum resident set size/ { print $2 }' "$work/time.txt")
figure graphics-peak-memory "$(us "$peak_kib" 1024)" MiB

fi

if want window; then
# --- The window as a user feels it ---------------------------------------
# A 1280 x 960 window on a 1280 x 1024 screen, herogen side by side with a
# minimal SDL program that presents the whole frame on every key (the
# anchor). CPU is the program's and the X server's together, from their
# scheduler statistics; keys go through XTest and the window is watched
# through shared memory.
kill "$XVFB" 2>/dev/null || true; wait "$XVFB" 2>/dev/null || true; XVFB=
probe="$bin/x11_probe"
cpu_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ s += $1 } END { print s + 0 }'; }
open_window() {  # name program...: starts it, sets APP and WID; the window at 0,0 and 1280 x 960
    local name=$1; shift
    "$@" >"$work/app.out" 2>&1 </dev/null & APP=$!
    WID=
    for _ in $(seq 1000); do
        WID=$(xdotool search --onlyvisible --name "^$name\$" 2>/dev/null | head -1) && [ -n "$WID" ] && break
        sleep 0.005
    done
    [ -n "$WID" ] || fail "no $name window"
    xdotool windowmove --sync "$WID" 0 0 2>/dev/null
    xdotool windowsize --sync "$WID" 1280 960 2>/dev/null
    sleep 0.3
}
close_window() {
    "$probe" close "$WID"
    wait "$APP" 2>/dev/null || true
    APP=
}
per_key() {  # label [KEYSYM]: CPU per key of APP plus the X server over 100 keys (Down)
    "$probe" cpu-keys "$WID" "${2:-Down}" 100 20 "$APP" "$XVFB" | awk -F': ' -v l="$1" '/^total/ { split($2, v, " "); printf "%s: %s us/key\n", l, v[1] }'
}

start_xvfb "$work" || fail "Xvfb did not start"
# Start to the first title frame, polled through shared memory.
cd "$graphics_run"
started=$(date +%s%N)
"$bin/herogen" >"$work/app.out" 2>&1 </dev/null & APP=$!
"$probe" title-time "$started" Vellamor FFFF55 10000 | sed 's/^/graphics-shm-/' || fail "no title"
kill "$APP"; wait "$APP" 2>/dev/null || true; APP=

open_window Minimal "$bin/minimal_sdl" 1280 960
per_key anchor-cpu-per-key-full-frame-present | tee "$work/anchor.txt"
"$probe" latency "$WID" Down 30 | awk -F': ' '/median/ { print "anchor-key-to-pixels: " $2 }'
close_window

open_window Vellamor "$bin/herogen"
"$probe" keys "$WID" space 1
"$probe" wait-colour "$WID" AA00AA 5000 || fail "no main menu"
sleep 0.3
per_key graphics-cpu-per-key-main-menu | tee "$work/menu.txt"
"$probe" latency "$WID" Down 29 | awk -F': ' '/median/ { print "graphics-key-to-pixels-median: " $2 } /worst/ { print "graphics-key-to-pixels-worst: " $2 }'
# A key the main menu ignores ("x"), against the move above.
per_key graphics-cpu-per-ignored-key-main-menu x | tee "$work/ignored.txt"
awk -F': ' 'FNR == 1 { split($2, v, " "); x[FILENAME] = v[1] }
    END { printf "graphics-cpu-per-ignored-key-to-move: %.2f x\n", x[ARGV[2]] / x[ARGV[1]] }' "$work/menu.txt" "$work/ignored.txt"
# The cursor started on the first of the three entries and has made 129
# moves; the glossary is the third.
menu_moves=$((100 + 29))
"$probe" keys "$WID" Down $(( (2 - menu_moves % 3 + 3) % 3 )) 50
"$probe" keys "$WID" Return 1 500
per_key graphics-cpu-per-key-glossary | tee "$work/glossary.txt"
awk -F': ' 'FNR == 1 { split($2, v, " "); x[FILENAME] = v[1] }
    END { printf "graphics-cpu-per-key-ratio-to-anchor: %.2f (menu) %.2f (glossary)\n",
          x[ARGV[2]] / x[ARGV[1]], x[ARGV[3]] / x[ARGV[1]] }' "$work/anchor.txt" "$work/menu.txt" "$work/glossary.txt"
# The flashing information screen, 10 s.
"$probe" keys "$WID" Escape 1 500
"$probe" keys "$WID" Return 1 1000
before=$(( $(cpu_ns "$APP") + $(cpu_ns "$XVFB") ))
sleep 10
after=$(( $(cpu_ns "$APP") + $(cpu_ns "$XVFB") ))
figure graphics-idle-flashing-information "$(awk -v t=$((after - before)) 'BEGIN { printf "%.2f", 100 * t / 1e10 }')" %
close_window
kill "$XVFB"; wait "$XVFB" 2>/dev/null || true; XVFB=

# Bytes to the X server per highlight move, as over a remote connection:
# a server without shared memory, the program's writes to its socket.
start_xvfb "$work" 1280x1024x24 -extension MIT-SHM || fail "Xvfb without shared memory did not start"
wchar() { awk '/^wchar/ { print $2 }' /proc/"$1"/io; }
bytes_per_move() {  # label
    local before after
    before=$(wchar "$APP")
    "$probe" keys "$WID" Down 100 20
    sleep 0.5
    after=$(wchar "$APP")
    figure "$1" "$(awk -v b=$((after - before)) 'BEGIN { printf "%.1f", b / 100 / 1024 }')" KiB
}
open_window Minimal "$bin/minimal_sdl" 1280 960
bytes_per_move anchor-x-bytes-per-move-no-shm
close_window
open_window Vellamor "$bin/herogen"
"$probe" keys "$WID" space 1 3000
bytes_per_move graphics-x-bytes-per-move-no-shm
# 100 moves from the first entry: one more is the glossary (the third).
"$probe" keys "$WID" Down $(( (2 - 100 % 3 + 3) % 3 )) 50
"$probe" keys "$WID" Return 1 1500
bytes_per_move graphics-x-bytes-per-glossary-move-no-shm
close_window
fi
