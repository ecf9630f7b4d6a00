#!/usr/bin/env bash
# Writes cmake/code_order.txt: the functions that the window runs from its start to the offline lobby at rest, then
# those that it adds by the Zedivi tile, Play and the first deal, each group in the order that it lies in GAME. The
# release link places them in that order before all other code, so that a still screen has touched few pages of code.
# GAME runs under callgrind, started as memory.sh starts it (fresh home, no network, Xvfb at 1280x800), about 50 times
# slower than alone: the waits below are for that.
#   code_order.sh GAME
set -euo pipefail
command -v valgrind >/dev/null || { echo "code_order.sh needs callgrind: the valgrind package" >&2; exit 1; }
game=$(realpath "${1:?usage: code_order.sh GAME}")
bench=$(dirname "$(realpath "$0")")
[[ ${2:-} == --on-display ]] || exec xvfb-run -a -s "-screen 0 1280x800x24" "$0" "$game" --on-display
order=$bench/../../cmake/code_order.txt

work=$(mktemp -d)
pid=
trap '[[ -z $pid ]] || kill -9 "$pid" 2>/dev/null; rm -rf "$work"' EXIT
cd "$work"
unset WAYLAND_DISPLAY SDL_VIDEODRIVER
export SDL_AUDIODRIVER=dummy
mkdir -p home
HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_DATA_HOME=$work/home/.local/share unshare -n \
  valgrind --tool=callgrind --callgrind-out-file="$work/run" --demangle=no --compress-strings=no --compress-pos=no \
  --dump-line=no "$game" --home data >"$work/log" 2>&1 &
pid=$!
window=
for ((waited = 0; waited < 600; ++waited)); do
  window=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -1) && break
  kill -0 "$pid" || { echo "the game ended without a window" >&2; cat "$work/log" >&2; exit 1; }
  sleep 0.5
done
[[ -n $window ]] || { echo "the game showed no window in 5 minutes" >&2; exit 1; }
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }

# Each dump holds what ran since the one before. memory.sh reads the lobby 5 s after its window shows and the table
# 5 s after Play, which under callgrind is about four minutes each: the lists hold what each screen runs to that
# point, and a function that it runs later, missing from them, would bring its page and the neighbours in from
# elsewhere.
sleep 250
callgrind_control --dump "$pid" >/dev/null 2>&1
sleep 3
click 436 400
sleep 15
click 640 490
sleep 240
callgrind_control --dump "$pid" >/dev/null 2>&1
sleep 5

python3 - "$game" "$work/run.1" "$work/run.2" "$order" <<'ORDER'
import re, subprocess, sys
game, lobby_run, table_run, order = sys.argv[1:]
def ran(dump):
    names, objects, current = [], {}, None
    for line in open(dump, errors="replace"):
        if line.startswith("ob="):
            head = re.match(r"ob=(\(\d+\))?\s*(.*)", line.rstrip("\n"))
            if head[2]: objects[head[1]] = head[2]
            current = head[2] or objects.get(head[1])
        elif line.startswith("fn=") and current == game:
            names.append(line[3:].rstrip("\n"))
    return names
address = {}
symbols = subprocess.run(["nm", "--defined-only", game], capture_output=True, text=True, check=True).stdout
for line in symbols.splitlines():
    fields = line.split(" ", 2)
    if len(fields) == 3 and fields[1] in "tTwW": address.setdefault(fields[2], int(fields[0], 16))
lobby = sorted({name for name in ran(lobby_run) if name in address}, key=address.get)
table = sorted({name for name in ran(table_run) if name in address} - set(lobby), key=address.get)
with open(order, "w") as out:
    out.write("# The functions that the window runs to the offline lobby at rest, then those that a deal at the table\n"
              "# adds: the release link places them first, in this order. Written by tools/bench/code_order.sh.\n")
    out.writelines(name + "\n" for name in lobby + table)
print(f"{len(lobby)} functions to the lobby, {len(table)} more at the table")
ORDER
