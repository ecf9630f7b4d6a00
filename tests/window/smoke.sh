#!/usr/bin/env bash
# Runs the real game: its flags, then a real window that is drawn, resized, clicked and closed.
set -euo pipefail
game=$(realpath "${1:?usage: smoke.sh GAME}")
[[ ${2:-} == --on-display ]] || exec xvfb-run -a -s "-screen 0 1280x720x24" "$0" "$game" --on-display

home=$(mktemp -d)
pid=
trap '[[ -z $pid ]] || kill -9 "$pid" 2>/dev/null; rm -rf "$home"' EXIT
cd "$home"
unset WAYLAND_DISPLAY SDL_VIDEODRIVER XDG_RUNTIME_DIR
export SDL_AUDIODRIVER=none

fail() {
  echo "smoke: $1" >&2
  cat output >&2
  exit 1
}

# expect STATUS TEXT COMMAND...
expect() {
  local status=0
  timeout 20 "${@:3}" >output 2>&1 || status=$?
  ((status == $1)) && grep -q -- "$2" output || fail "'${*:3}' gave status $status"
}

expect 0 "Usage" "$game" --help
expect 0 "^zedivi [0-9]" "$game" --version
expect 2 "unknown option" "$game" --nonsense
expect 2 "absent.json" "$game" --config absent.json
expect 2 "needs a value" "$game" --set
expect 1 "cannot open a window" env -u DISPLAY "$game" --home data

"$game" --home data >output 2>&1 &
pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Zedivi$') || fail "no window opened"
sleep 2
xdotool mousemove --window "$window" 640 360 click 1 click 4
xdotool windowsize --sync "$window" 800 360
xdotool mousemove --window "$window" 100 100 mousedown 1 mousemove --window "$window" 300 200 mouseup 1
sleep 1
kill -0 "$pid" 2>/dev/null || fail "the game ended by itself"

# SDL turns this signal into the same event as the window's close button.
kill -TERM "$pid"
timeout 5 tail --pid="$pid" -s 0.05 -f /dev/null || fail "the game did not close"
wait "$pid" || fail "the game closed with status $?"
pid=
! grep -q '^error: ' output || fail "the game logged an error"
echo "smoke: passed"
