#!/usr/bin/env bash
# The real game in a window, beside three desktop card games and an empty SDL window that draws, all measured the same
# way: time to show, memory, and processor time at rest. Each program starts three times with a fresh home and no
# network; the median of the three is shown. Each has a sound device, SDL's dummy one, which wakes for every block of
# sound as a real device does.
set -euo pipefail
game=$(realpath "${1:?usage: window.sh GAME}")
bench=$(dirname "$(realpath "$0")")
[[ ${2:-} == --on-display ]] || exec xvfb-run -a -s "-screen 0 1280x800x24" "$0" "$game" --on-display

work=$(mktemp -d)
pid=
trap '[[ -z $pid ]] || kill -9 "$pid" 2>/dev/null; rm -rf "$work"' EXIT
cd "$work"
unset WAYLAND_DISPLAY SDL_VIDEODRIVER
export SDL_AUDIODRIVER=dummy
# Seconds of settling, then of rest.
settle=5 rest=10

clang++-19 -O2 "$bench/window/empty.cpp" -lSDL2 -o empty

milliseconds() { echo $(($(date +%s%N) / 1000000)); }
# Nanoseconds of processor time, all threads.
cpu_time() { cat /proc/"$pid"/task/*/schedstat 2>/dev/null | awk '{sum += $1} END {printf "%.0f", sum}'; }
load() { cut -d' ' -f1 /proc/loadavg; }

# Starts a program with a home of its own and no network, and waits until it shows a window.
open() {
  local start home
  home=$(mktemp -d -p "$work")
  start=$(milliseconds)
  HOME=$home XDG_CONFIG_HOME=$home/.config XDG_DATA_HOME=$home/.local/share unshare -n "$@" >"$home/output" 2>&1 &
  pid=$!
  window=
  until [[ -n $window ]]; do
    kill -0 "$pid" || { echo "$1 ended without a window" >&2; cat "$home/output" >&2; exit 1; }
    if (($(milliseconds) - start > 30000)); then echo "$1 showed no window in 30 s" >&2; exit 1; fi
    window=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -1) || true
  done
  shown=$(($(milliseconds) - start))
}

close() {
  kill -TERM "$pid"
  timeout 10 tail --pid="$pid" -f /dev/null || kill -9 "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  pid=
}

# x y seconds: a click, then a wait; with no place, only the wait.
click() {
  [[ $1 == - ]] || xdotool mousemove --window "$window" "$1" "$2" click 1
  sleep "$3"
}

# Settles, then measures processor time at rest and the resident memory; prints "MiB percent load".
measure() {
  local before
  sleep "$settle"
  before=$(cpu_time)
  sleep "$rest"
  awk -v used=$(($(cpu_time) - before)) -v rest="$rest" -v load="$(load)" \
    '/^VmRSS/ {printf "%.1f %.3f %s\n", $2 / 1024, used / 1e7 / rest, load}' "/proc/$pid/status"
}

median() { sort -g | sed -n 2p; }

# name [clicks...] -- program...: three runs; the clicks lead to the screen that is measured.
declare -A window_ms memory cpu loads
bench() {
  local name=$1 times=() memories=() cpus=() run figures
  shift
  local steps=()
  while [[ $1 != -- ]]; do steps+=("$1"); shift; done
  shift
  for run in 1 2 3; do
    open "$@"
    times+=("$shown")
    for step in "${steps[@]}"; do click ${step//,/ }; done
    read -r -a figures <<<"$(measure)"
    memories+=("${figures[0]}") cpus+=("${figures[1]}") loads[$name]+="${figures[2]} "
    close
  done
  window_ms[$name]=$(printf '%s\n' "${times[@]}" | median)
  memory[$name]=$(printf '%s\n' "${memories[@]}" | median)
  cpu[$name]=$(printf '%s\n' "${cpus[@]}" | median)
  printf '%-34s window %5d ms  memory %6.1f MiB  processor %6.3f %% of a core  load %s\n' "$name" \
    "${window_ms[$name]}" "${memory[$name]}" "${cpu[$name]}" "${loads[$name]}"
}

echo "$(nproc) x$(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2), load $(load) at the start"
bench "Empty SDL window" -- ./empty
bench "pokerth" -- /usr/games/pokerth
bench "lskat" -- /usr/games/lskat
bench "sol" -- /usr/games/sol
# The lobby as a new player finds it, its music playing.
bench "Zedivi, lobby, music on" -- "$game" --home data
# With the music off: a tap on the Zedivi tile, whose click opens the sound device, which closes again once quiet.
mkdir -p quiet
echo '{"MusicActivated": 0}' >quiet/preferences.json
bench "Zedivi, rooms, music off" -,-,3 436,400,1 -- "$game" --home quiet
# Once the lobby is up, the Zedivi tile, then Play; the deal ends before the settling does.
bench "Zedivi, table" -,-,3 436,400,2 640,490,4 -- "$game" --home data
echo "load $(load) at the end"

# Each of our figures against the best of the peers, and against the empty window.
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f times", a / b; else print (a > 0 ? "more than" : "as") }'; }
best() {
  local -n figures=$1
  printf '%s\n' "${figures[pokerth]}" "${figures[lskat]}" "${figures[sol]}" | sort -g | head -1
}
for figure in window_ms memory cpu; do
  peer=$(best "$figure")
  declare -n of=$figure
  for screen in "Zedivi, lobby, music on" "Zedivi, rooms, music off" "Zedivi, table"; do
    printf '%-24s %-10s %8s: %s the best peer (%s), %s the empty window (%s)\n' "$screen" "$figure" \
      "${of[$screen]}" "$(ratio "${of[$screen]}" "$peer")" "$peer" \
      "$(ratio "${of[$screen]}" "${of[Empty SDL window]}")" "${of[Empty SDL window]}"
  done
  unset -n of
done
