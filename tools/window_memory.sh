#!/usr/bin/env bash
# Plays the last wave of the last chapter in the real window, 540x960 on a virtual display, and
# prints the game's resident memory: its peak, and the largest mappings when it was highest.
# Usage: tools/window_memory.sh [BUILD_FOLDER] [SECONDS]
# With KEEP_SMAPS=FILE, the whole /proc/PID/smaps of the highest sample is kept in FILE.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
seconds=${2:-40}
fail() { echo "$*" >&2; exit 1; }
for program in brassline playtest late_wave_save; do
    [[ -x $build/$program ]] || fail "Build $build/$program first"
done
for program in Xvfb xdotool; do
    command -v "$program" >/dev/null || fail "$program is missing (see packages.txt)"
done

folder=$(mktemp -d)
game='' xvfb=''
# Every step runs even when one before it fails, and the script keeps the status it ends with.
finish() {
    local status=$?
    if [[ -n $game ]]; then
        kill "$game" 2>/dev/null || true
        wait "$game" 2>/dev/null || true
    fi
    if [[ -n $xvfb ]]; then kill "$xvfb" 2>/dev/null || true; fi
    wait 2>/dev/null || true
    if [[ -n ${KEEP_SMAPS:-} && -f $folder/smaps ]]; then cp "$folder/smaps" "$KEEP_SMAPS"; fi
    rm -rf "$folder"
    exit "$status"
}
trap finish EXIT

"$build/late_wave_save" "$folder/data"
cp -r "$folder/data" "$folder/probe"
# The START button's rectangle in screen units, 1080 wide from the bottom left.
rect=$(printf 'step 4\nui\n' |
    "$build/playtest" --data-dir "$folder/probe" --scene scene_battle --size 540x960 --seed 1 |
    grep -o '"name":"BtnStart"[^}]*' | sed 's/.*"rect":\[\(.*\)\].*/\1/')
[[ -n $rect ]] || fail "The battle shows no START button"
read -r x y width height <<<"${rect//,/ }"
press_x=$(awk "BEGIN { print int(($x + $width / 2) / 2) }")
press_y=$(awk "BEGIN { print int(960 - ($y + $height / 2) / 2) }")

display=:$((100 + RANDOM % 800))
Xvfb "$display" -screen 0 1080x1920x24 -nolisten tcp 2>/dev/null &
xvfb=$!
sleep 1
DISPLAY=$display "$build/brassline" --data-dir "$folder/data" --scene scene_battle \
    --size 540x960 --seed 1 &
game=$!
window=$(DISPLAY=$display timeout 60 xdotool search --sync --pid "$game" --onlyvisible | head -1) ||
    true
[[ -n $window ]] || fail "The game opened no window"
sleep 4
DISPLAY=$display xdotool mousemove --window "$window" "$press_x" "$press_y" click 1

# The main thread's faults and time in clock ticks: fields 10, 14 and 15 after its name.
main_thread() { sed 's/.*) //' "/proc/$game/task/$game/stat" | awk '{ print $8, $12 + $13 }'; }
read -r faults_before ticks_before < <(main_thread)
began=$(date +%s.%N)

highest=0
for ((sample = 0; sample < seconds * 5; ++sample)); do
    rss=$(awk '/^Rss:/ { print $2 }' "/proc/$game/smaps_rollup" 2>/dev/null) || break
    if ((rss > highest)); then
        highest=$rss
        cp "/proc/$game/smaps_rollup" "$folder/rollup"
        cp "/proc/$game/smaps" "$folder/smaps"
    fi
    sleep 0.2
done
[[ -d /proc/$game ]] || fail "The game ended before the measurement did"
peak=$(awk '/^VmHWM:/ { print $2 }' "/proc/$game/status")
read -r faults_after ticks_after < <(main_thread)
frames=$(awk "BEGIN { print ($(date +%s.%N) - $began) * 60 }")

awk "BEGIN { printf \"The main thread, for each 1/60 s: %.1f ms and %.0f page faults\\n\",
    ($ticks_after - $ticks_before) * 1000 / $(getconf CLK_TCK) / $frames,
    ($faults_after - $faults_before) / $frames }"
echo "Peak resident memory: $((peak / 1024)) MB; highest sample $((highest / 1024)) MB, made of"
awk '/^Rss:/ { rss = $2 } /^Anonymous:/ { anonymous = $2 }
     END { printf "  %5d MB anonymous, %5d MB of files\n", anonymous / 1024, (rss - anonymous) / 1024 }' \
    "$folder/rollup"
echo "The largest mappings then (MB resident, MB mapped, what):"
awk '/^[0-9a-f]+-[0-9a-f]+ / { name = NF >= 6 ? $6 : "[anonymous]" }
     /^Size:/ { size = $2 }
     /^Rss:/ { if ($2 >= 2048) printf "  %6.1f %7.1f  %s\n", $2 / 1024, size / 1024, name }' \
    "$folder/smaps" | sort -rn | head -20
