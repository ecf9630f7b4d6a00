#!/usr/bin/env bash
# Where the resident memory is, part by part, in the empty window, the offline lobby and the offline table: each
# program started as window.sh starts it (fresh home, no network, Xvfb at 1280x800), settled for 5 s, then read from
# /proc/PID/smaps. With --mappings, the largest mappings of each follow.
#   memory.sh GAME [--mappings] [SCREEN...]    SCREEN: empty, lobby, table (all three by default)
set -euo pipefail
game=$(realpath "${1:?usage: memory.sh GAME [--mappings] [SCREEN...]}")
bench=$(dirname "$(realpath "$0")")
shift
[[ ${1:-} == --on-display ]] || exec xvfb-run -a -s "-screen 0 1280x800x24" "$0" "$game" --on-display "$@"
shift
mappings=
[[ ${1:-} != --mappings ]] || { mappings=1; shift; }
(($#)) || set -- empty lobby table

work=$(mktemp -d)
pid=
trap '[[ -z $pid ]] || kill -9 "$pid" 2>/dev/null; rm -rf "$work"' EXIT
cd "$work"
unset WAYLAND_DISPLAY SDL_VIDEODRIVER
export SDL_AUDIODRIVER=none
clang++-19 -O2 "$bench/window/empty.cpp" -lSDL2 -o empty

open() {
  local home=$work/home.$1 waited=0
  shift
  mkdir -p "$home"
  HOME=$home XDG_CONFIG_HOME=$home/.config XDG_DATA_HOME=$home/.local/share unshare -n "$@" >"$home.log" 2>&1 &
  pid=$!
  window=
  until [[ -n $window ]]; do
    kill -0 "$pid" || { echo "$1 ended without a window" >&2; cat "$home.log" >&2; exit 1; }
    ((waited++ < 300)) || { echo "$1 showed no window in 30 s" >&2; exit 1; }
    window=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -1) || { sleep 0.1; true; }
  done
}

close() {
  kill -TERM "$pid"
  timeout 10 tail --pid="$pid" -f /dev/null || kill -9 "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  pid=
}

click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }

# Sums the resident kB of each part of one smaps file; with a second argument, lists the largest mappings too.
parts() {
  python3 - "$game" "$1" "${2:-}" <<'PARTS'
import re, sys
game, smaps, listing = sys.argv[1:]
driver = re.compile(r"libLLVM|libgallium|_dri\.so|/dri/|libGL|libglapi|libEGL|libdrm|libz3|libxcb-glx|libxcb-dri|"
                    r"libxshmfence|libsensors|libelf")
def part(path, perms, start, size):
    if path == game:
        return "The game: code" if "x" in perms else "The game: data" if "w" in perms else "The game: read-only data"
    if driver.search(path): return "Software OpenGL: driver and shader compiler"
    if path.startswith("/"): return "Other files: libraries, fonts"
    if path == "[heap]": return "Heap: the main arena"
    if path.startswith("[stack"): return "Stacks"
    if path in ("[vvar]", "[vdso]", "[vsyscall]"): return "Kernel"
    # A thread's own arena is a 64 MiB-aligned mapping of at most 64 MiB.
    if start % (64 << 20) == 0 and size <= 64 << 20: return "Heap: the threads' arenas"
    return "Other anonymous: large blocks (textures, atlas), threads' stacks"
kb, mappings = {}, []
for line in open(smaps):
    head = re.match(r"([0-9a-f]+)-([0-9a-f]+) (\S+) \S+ \S+ \S+ *(.*)", line)
    if head:
        start, end = int(head[1], 16), int(head[2], 16)
        path, perms = head[4].strip(), head[3]
        name = part(path, perms, start, end - start)
    elif line.startswith("Rss:"):
        rss = int(line.split()[1])
        kb[name] = kb.get(name, 0) + rss
        if rss: mappings.append((rss, f"{path or 'anonymous'} {perms} {(end - start) >> 10} kB at {start:x}"))
for name, value in kb.items(): print(f"{name}\t{value / 1024:.1f}")
print(f"Total\t{sum(kb.values()) / 1024:.1f}")
if listing:
    for rss, label in sorted(mappings, reverse=True)[:25]: print(f"mapping\t{rss / 1024:.1f}\t{label}")
PARTS
}

for screen in "$@"; do
  case $screen in
    empty) open "$screen" ./empty ;;
    lobby) open "$screen" "$game" --home data ;;
    # Once the lobby is up, the Zedivi tile, then Play; the deal ends before the settling does.
    table) open "$screen" "$game" --home data; sleep 3; click 436 400; sleep 2; click 640 490 ;;
    *) echo "unknown screen $screen" >&2; exit 2 ;;
  esac
  sleep 5
  cp "/proc/$pid/smaps" "$work/$screen.smaps"
  close
  parts "$work/$screen.smaps" "$mappings" >"$work/$screen.parts"
done

# One line a part, one column a screen, in MiB.
printf '%-70s' "Part"
printf '%10s' "$@"
echo
cut -f1 "$work"/*.parts | grep -v '^mapping' | sort -u | grep -v '^Total$' | { cat; echo Total; } | while read -r name; do
  printf '%-70s' "$name"
  for screen in "$@"; do
    printf '%10s' "$(awk -F'\t' -v name="$name" '$1 == name {print $2}' "$work/$screen.parts")"
  done
  echo
done
if [[ -n $mappings ]]; then
  for screen in "$@"; do
    echo "Largest mappings, $screen (MiB):"
    awk -F'\t' '$1 == "mapping" {printf "  %6.1f  %s\n", $2, $3}' "$work/$screen.parts"
  done
fi
