#!/usr/bin/env bash
# The real game in a window, beside an empty SDL window: time to show, memory, and processor time at rest.
set -euo pipefail
game=$(realpath "${1:?usage: window.sh GAME}")
[[ ${2:-} == --on-display ]] || exec xvfb-run -a -s "-screen 0 1280x720x24" "$0" "$game" --on-display

home=$(mktemp -d)
pid=
trap '[[ -z $pid ]] || kill -9 "$pid" 2>/dev/null; rm -rf "$home"' EXIT
cd "$home"
unset WAYLAND_DISPLAY SDL_VIDEODRIVER
export SDL_AUDIODRIVER=none

clang++-19 -O2 -x c++ - -lSDL2 -o empty <<'SOURCE'
#include <SDL2/SDL.h>
int main() {
  SDL_Init(SDL_INIT_VIDEO);
  SDL_Window* window = SDL_CreateWindow("Zedivi", 0, 0, 1280, 720, SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN);
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
  SDL_ShowWindow(window);
  SDL_RenderClear(renderer);
  SDL_RenderPresent(renderer);
  for (SDL_Event event; SDL_WaitEvent(&event) && event.type != SDL_QUIT;) {}
}
SOURCE

milliseconds() { echo $(($(date +%s%N) / 1000000)); }
ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }

open() {
  local start
  start=$(milliseconds)
  "$@" >output 2>&1 &
  pid=$!
  until window=$(xdotool search --onlyvisible --name '^Zedivi$' 2>/dev/null); do kill -0 "$pid"; done
  shown=$(($(milliseconds) - start))
}

close() {
  kill -TERM "$pid"
  wait "$pid"
  pid=
}

# Prints the median of five starts, and leaves the program open.
time_start() {
  local times=()
  for _ in 1 2 3 4 5; do
    [[ -z $pid ]] || close
    open "${@:2}"
    times+=("$shown")
  done
  echo "$1: shown after $(printf '%s\n' "${times[@]}" | sort -n | sed -n 3p) ms"
}

rest() {
  local before
  before=$(ticks)
  sleep 10
  awk -v what="$1" -v used=$(($(ticks) - before)) -v rate="$(getconf CLK_TCK)" \
    '/^VmRSS/ {printf "%s: %d MiB, %.1f %% of a core\n", what, $2 / 1024, used * 10 / rate}' "/proc/$pid/status"
}

click() {
  xdotool mousemove --window "$window" "$1" "$2" click 1
  sleep "$3"
}

echo "$(nproc) x$(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2), load $(cut -d' ' -f1 /proc/loadavg)"
time_start "Empty window" ./empty
rest "Empty window"
close

time_start "Zedivi" "$game" --home data
sleep 4
rest "Lobby"
click 436 400 2 # the Zedivi tile
click 640 490 12 # Play
rest "Table, waiting for the player"
close
