#!/bin/sh
# The still window beside its peer, a minimal SDL2 idle loop (bench/peer/sdl-idle.c), on the
# same virtual display (Xvfb): the CPU time each takes over the same five seconds of a still
# screen, the game's on its title after a returning player's start-up. Without Xvfb, a C
# compiler or SDL2's headers the comparison is skipped with a line saying so.
#   bench/peer/window-idle.sh BUILD_DIR
set -e
build=$(cd "${1:-build}" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
if ! command -v xvfb-run >/dev/null 2>&1; then
    echo "== still window: skipped, xvfb-run is not installed"
    exit 0
fi
peer="$build/bench/sdl-idle"
if ! cc -O2 "$here/sdl-idle.c" $(pkg-config --cflags --libs sdl2 2>/dev/null) -o "$peer" 2>/dev/null; then
    echo "== still window: skipped, the SDL2 idle loop could not be built"
    exit 0
fi
work=$(mktemp -d /tmp/qm-bench-window-XXXXXX)
trap 'rm -rf "$work"' EXIT
cp -r "$root/examples/title.data" "$work/data"

cat > "$work/measure.sh" <<'INNER'
#!/bin/sh
# CPU milliseconds a second (the scheduler's own count) of process $1 from 4 s to 9 s of its life.
measure() {
    sleep 4; a=$(awk '{print $1}' "/proc/$1/schedstat")
    sleep 5; b=$(awk '{print $1}' "/proc/$1/schedstat")
    echo "$a $b" | awk '{printf "%.2f", ($2 - $1) / 5e6}'
}
"$1" 12 & p=$!
peer=$(measure $p); wait $p
"$2" --data "$3/data" window --script "$4" --screenshot "$3/shot.png" --screenshot-at 18000 >/dev/null 2>&1 & g=$!
game=$(measure $g); wait $g
echo "$peer $game"
INNER
chmod +x "$work/measure.sh"
set -- $(xvfb-run -a -s "-screen 0 1280x720x24" "$work/measure.sh" "$peer" "$build/quellmere" "$work" \
    "$root/bench/scripts/to-title.qms")
echo "== still window: $2 ms of CPU a second, a minimal SDL2 idle loop $1 ms" \
    "($(echo "$1 $2" | awk '{printf "%.2f", $2 / $1}')x, goal under 2x)"
