#!/usr/bin/env bash
# Runs the real game: its flags, then a real window that is drawn, resized, clicked and closed at several moments.
set -euo pipefail
game=$(realpath "${1:?usage: smoke.sh GAME}")
[[ ${2:-} == --on-display ]] || exec xvfb-run -a -s "-screen 0 1280x720x24" "$0" "$game" --on-display

home=$(mktemp -d)
pid=
second=
listener=
trap '[[ -z $pid ]] || kill -9 "$pid" 2>/dev/null; [[ -z $second ]] || kill -9 "$second" 2>/dev/null
[[ -z $listener ]] || kill "$listener"; rm -rf "$home"' EXIT
cd "$home"
unset WAYLAND_DISPLAY SDL_VIDEODRIVER XDG_RUNTIME_DIR
# A sound device, SDL's dummy one, which wakes for every block of sound as a real one does.
export SDL_AUDIODRIVER=dummy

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

# shows WINDOW SECONDS X,Y=RRGGBB...: waits until the window shows each colour at its point, or gives up (status 1).
clang++-19 -O2 -x c++ - -lX11 -o shows <<'SOURCE'
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>
int main(int argc, char** argv) {
  Display* display = XOpenDisplay(nullptr);
  if (!display || argc < 4) return 2;
  const Window window = std::strtoul(argv[1], nullptr, 10);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(std::atof(argv[2]));
  struct Point {
    int x, y;
    unsigned long colour;
  };
  std::vector<Point> points;
  for (int i = 3; i < argc; ++i) {
    Point point{};
    if (std::sscanf(argv[i], "%d,%d=%lx", &point.x, &point.y, &point.colour) != 3) return 2;
    points.push_back(point);
  }
  // Near enough for the rasteriser's rounding, not for a picture that is still fading in.
  const auto near = [](unsigned long a, unsigned long b) {
    for (int shift : {0, 8, 16}) {
      if (std::abs(static_cast<int>(a >> shift & 255) - static_cast<int>(b >> shift & 255)) > 8) return false;
    }
    return true;
  };
  for (;;) {
    bool all = true;
    for (const Point& point : points) {
      XImage* image = XGetImage(display, window, point.x, point.y, 1, 1, AllPlanes, ZPixmap);
      all = all && image && near(XGetPixel(image, 0, 0), point.colour);
      if (image) XDestroyImage(image);
    }
    if (all) return 0;
    if (std::chrono::steady_clock::now() > deadline) return 1;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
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
# A second game on the same data says that the first is open, on the terminal and in a window of its own, since it may
# have been started from a launcher, and ends once that window is closed.
"$game" --home data >second 2>&1 &
second=$!
# A close sent as the window first shows was sometimes not taken (one run in a few): the window in sight is closed again
# until the game ends, as a player would close it again.
shown=false
for ((tries = 0; tries < 200; tries++)); do
  kill -0 "$second" 2>/dev/null || break
  notice=$(xdotool search --onlyvisible --name '^Zedivi$' | grep -vx "$window" | head -n 1) || { sleep 0.1; continue; }
  shown=true
  ./close-window "$notice" 2>/dev/null || true
  timeout 2 tail --pid="$second" -s 0.05 -f /dev/null && break
done
$shown || fail "a second game on the same data showed no window"
! kill -0 "$second" 2>/dev/null || fail "a second game stayed open once its notice was closed"
status=0
wait "$second" || status=$?
second=
((status == 1)) && grep -q "the game is already open" second || fail "a second game on the same data gave status $status"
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

# The offline table at 1280 x 720: the Zedivi tile once the lobby shows it, then the start popup's Play once the table
# shows it. Play takes no tap while the popup is still coming in, so a tap is made again each half second for as long
# as the popup stays; what the test waits for is the game's start in the log, however slowly a loaded machine gets
# there.
lobby_tile=(265,300=26a37d 610,300=33a885)
start_popup=(600,457=fad67e 800,497=e9af43)
to_table() {
  ./shows "$window" 30 "${lobby_tile[@]}" || fail "the lobby never showed the Zedivi tile"
  click 435 420
  ./shows "$window" 30 "${start_popup[@]}" || fail "the table never showed its start popup"
  local deadline=$((SECONDS + 30)) waited
  until grep -q 'StartingGame' output; do
    ((SECONDS < deadline)) || fail "no game started at the table"
    if ./shows "$window" 0 "${start_popup[@]}"; then
      click 640 478
      for ((waited = 0; waited < 5; waited++)); do
        ! grep -q 'StartingGame' output || break
        sleep 0.1
      done
    else
      sleep 0.1
    fi
  done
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

# A still lobby takes almost no processor, though its music plays on, and a click after its rest is answered. It
# starts as on a new computer, where the game also does the work that it does once.
cpu_time() { cat /proc/"$pid"/task/*/schedstat | awk '{sum += $1} END {printf "%d", sum}'; }
rm -rf data
mkdir data
open
sleep 5
before=$(cpu_time)
sleep 3
used=$(($(cpu_time) - before))
((used < 1500000)) || fail "the still lobby took $((used / 1000)) µs of processor in 3 s"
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
