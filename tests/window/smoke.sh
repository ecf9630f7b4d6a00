#!/usr/bin/env bash
# Runs the real game: its flags, then a real window that is drawn, resized, clicked and closed at several moments.
set -euo pipefail
game=$(realpath "${1:?usage: smoke.sh GAME}")
[[ ${2:-} == --on-display ]] || exec xvfb-run -a -s "-screen 0 1280x720x24" "$0" "$game" --on-display

home=$(mktemp -d)
pid=
listener=
trap '[[ -z $pid ]] || kill -9 "$pid" 2>/dev/null; [[ -z $listener ]] || kill "$listener"; rm -rf "$home"' EXIT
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

# What the close button of a window's title bar sends.
clang++-19 -O2 -x c++ - -lX11 -o close-window <<'SOURCE'
#include <X11/Xlib.h>
#include <cstdlib>
int main(int, char** argv) {
  Display* display = XOpenDisplay(nullptr);
  if (!display) return 1;
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = std::strtoul(argv[1], nullptr, 10);
  event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  XSendEvent(display, event.xclient.window, False, NoEventMask, &event);
  XCloseDisplay(display);
}
SOURCE

# open [FLAG...]
open() {
  "$game" --home data "$@" >output 2>&1 &
  pid=$!
  window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Zedivi$') || fail "no window opened"
}

click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }

# The errors logged, less the desktop store's report that purchasing is not available here, which is expected.
# A computer has no store: its start fails, and so the special offer that needs its products is not shown.
errors() {
  grep '^error: ' output | grep -v -e 'Purchasing is not available on this computer$' \
    -e 'Try to show ShopPromotion Popup with error init product$'
}

# close MOMENT: the game must be gone within a second of its window's closing, with status 0.
close() {
  ./close-window "$window"
  timeout 1 tail --pid="$pid" -s 0.02 -f /dev/null || fail "the game was still open a second after closing $1"
  wait "$pid" || fail "the game closed $1 with status $?"
  pid=
  ! errors >/dev/null || fail "the game logged an error before closing $1"
}

open
close "while it loads"

# A web service that takes the call and never answers.
port_file=$(mktemp -p .)
python3 -c '
import socket, sys
server = socket.create_server(("127.0.0.1", 0))
open(sys.argv[1], "w").write(str(server.getsockname()[1]))
calls = []
while True: calls.append(server.accept())' "$port_file" &
listener=$!
until [[ -s $port_file ]]; do sleep 0.05; done
open --set "BaseWebServiceURL=http://127.0.0.1:$(<"$port_file")/"
sleep 1.5
close "while a web call waits for its answer"
kill "$listener"
listener=

# The offline table at 1280 x 720: the Zedivi tile, then the start popup's Play.
to_table() {
  sleep 2
  click 435 420
  sleep 1.5
  click 640 506
  sleep 0.4
  grep -q 'StartingGame' output || fail "no game started at the table"
}

open
to_table
xdotool windowsize --sync "$window" 800 360
sleep 0.3
xdotool windowsize --sync "$window" 1280 720
sleep 0.3
close "during the deal"

open
to_table
sleep 2
xdotool key --window "$window" Escape
sleep 0.5
close "over the table's popup"

# A still lobby takes no processor, and a click after its rest is answered. It starts as on a new computer, where
# the game also does the work that it does once.
cpu_time() { cat /proc/"$pid"/task/*/schedstat | awk '{sum += $1} END {printf "%d", sum}'; }
rm -rf data
open
sleep 5
before=$(cpu_time)
sleep 3
used=$(($(cpu_time) - before))
((used < 3000000)) || fail "the still lobby took $((used / 1000)) µs of processor in 3 s"
# The libraries that only the network and downloads need are opened at their first use, which an offline game never has.
! grep -qE '/lib(curl|ssl|crypto|zip)[.-]' /proc/"$pid"/maps || fail "the offline lobby opened a library of the network"
to_table
close "at the table, after a rest in the lobby"

open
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
! errors >/dev/null || fail "the game logged an error"
echo "smoke: passed"
