"""Kills the real game (SIGKILL) at random moments of its first online starts, while it downloads, signs the guest in
and saves, and starts it again each time. Every start must get going, no file of the data folder may be left damaged,
and once a guest has been made, even if the game was killed before it kept the answer, every later start signs in
as that same player.

usage: kill_while_saving.py GAME STANDIN DRIVE. ZEDIVI_SEED=N replays a run; the seed is printed first.
"""

import json
import os
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import time

SIZE = "1280x720"
# Enough rounds for the guest's sign-in to be struck at different moments, and then some after it.
ROUNDS_AFTER_SIGN_IN = 4
MOST_ROUNDS = 16
LATEST_KILL = 4.0
TAP_EVERY = 0.6
LOOK_EVERY = 0.02


class Failure(Exception):
    pass


class StandIn:
    def __init__(self, program, seed):
        self.process = subprocess.Popen(
            [program, "--seed", str(seed)], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True
        )
        self.flags = self.process.stdout.readline().split()

    def ask(self, command):
        self.process.stdin.write(command + "\n")
        self.process.stdin.flush()
        return json.loads(self.process.stdout.readline())

    def guest_sign_ins(self):
        return [call["body"] for call in self.ask("calls Guest")["calls"]]

    def close(self):
        self.process.kill()
        self.process.wait()


def tap_points(drive):
    """Where the game, at this size, shows "Play as a guest", then the warning's "Stay a guest" if it asks, then the
    welcome popup's "Collect"."""
    script = "wait Guest\nframes 120\nscreen\ntap Guest\nframes 120\nscreen\ntap StayGuest\nframes 240\nscreen\n"
    lines = subprocess.run(
        [drive, "--online", "--size", SIZE], input=script, capture_output=True, text=True, timeout=300
    ).stdout.splitlines()
    screens = [answer for answer in map(json.loads, lines) if "nodes" in answer]

    def centre(screen, name):
        for node in screen["nodes"] if screen else []:
            if node["tap"] and (node["path"].endswith("/" + name) or node["text"] == name):
                x, y, width, height = node["rect"]
                return x + width // 2, y + height // 2
        return None

    points = [centre(screen, name) for screen, name in zip(screens, ["Guest", "StayGuest", "Collect"])]
    if len(screens) != 3 or None in (points[0], points[2]):
        raise Failure(f"zedivi-drive found no guest's way in: {lines}")
    return [point for point in points[:2] if point], points[2]


class Game:
    def __init__(self, program, home, flags, log):
        self.log = log
        with open(log, "w") as output:
            self.process = subprocess.Popen(
                [program, "--home", home, *flags], stdout=output, stderr=subprocess.STDOUT
            )
        self.window = None

    def find_window(self):
        if self.window is None:
            found = subprocess.run(
                ["xdotool", "search", "--onlyvisible", "--pid", str(self.process.pid), "--name", "^Zedivi$"],
                capture_output=True,
                text=True,
            ).stdout.split()
            self.window = found[0] if found else None
        return self.window

    def tap(self, point):
        if self.find_window():
            subprocess.run(["xdotool", "mousemove", "--window", self.window, *map(str, point), "click", "1"])

    def check_running(self, what):
        if self.process.poll() is not None:
            raise Failure(f"{what}: the game ended by itself with status {self.process.returncode}\n{self.output()}")

    def output(self):
        with open(self.log, errors="replace") as log:
            return log.read()[-4000:]

    def kill(self):
        self.process.send_signal(signal.SIGKILL)
        self.process.wait()


def damaged_files(home):
    return [
        os.path.join(folder, name)
        for folder, _, names in os.walk(home)
        for name in names
        if ".damaged" in name
    ]


def run(chance, programs, work):
    game_program, standin_program, drive_program = programs
    sign_in_points, collect_point = tap_points(drive_program)
    standin = StandIn(standin_program, chance.randrange(1 << 16))
    home = os.path.join(work, "data")
    made = None  # The id of the first guest's sign-in: a lost answer or a kill must never make another.
    kept = None  # The guest id that the game sent as its own, and the player it stands for.
    # The first guest's account is made but its answer lost, as when the game is killed before it can keep it.
    standin.ask("cut Guest")
    try:
        rounds_left, round_number = ROUNDS_AFTER_SIGN_IN, 0
        while rounds_left > 0:
            round_number += 1
            if round_number > MOST_ROUNDS:
                raise Failure(f"in {MOST_ROUNDS} starts the game never signed in with a guest id that it had kept")
            what = f"start {round_number}"
            known = len(standin.guest_sign_ins())
            game = Game(game_program, home, standin.flags, os.path.join(work, f"start{round_number}.log"))
            begun = time.monotonic()
            # Half the kills strike just after the sign-in's call, while its answer is being kept.
            after_sign_in = chance.random() < 0.5
            kill_at = begun + (60 if after_sign_in else chance.uniform(0, LATEST_KILL))
            taps = collects = 0
            next_tap = begun + chance.uniform(0.5, 1) * TAP_EVERY
            while time.monotonic() < kill_at:
                time.sleep(min(LOOK_EVERY, max(0.0, kill_at - time.monotonic())))
                game.check_running(what)
                now = time.monotonic()
                if now >= kill_at:
                    break
                signed_in = len(standin.guest_sign_ins()) > known
                if signed_in and after_sign_in:
                    after_sign_in = False
                    kill_at = now + chance.uniform(0, 0.3)
                elif now >= next_tap and (not signed_in or collects < 2):
                    next_tap = now + chance.uniform(0.5, 1) * TAP_EVERY
                    game.tap(collect_point if signed_in else sign_in_points[taps % len(sign_in_points)])
                    collects += signed_in
                    taps += not signed_in
            if after_sign_in:
                raise Failure(f"{what}: the guest never signed in\n{game.output()}")
            game.check_running(what)
            game.kill()
            print(f"{what}: killed after {time.monotonic() - begun:.2f} s", flush=True)

            for body in standin.guest_sign_ins()[known:]:
                player = standin.ask("player")["value"]["id"]
                if made is None:
                    made = body["guestId"]
                    print(f"{what}: a new guest signed in, player {player}", flush=True)
                elif body["guestId"] != made:
                    raise Failure(f"{what}: the game signed in as another guest, {body}, after it had made {made}")
                if kept is None and body["isGenerated"] is False:
                    kept = (body["guestId"], player)
                    print(f"{what}: the game signed in with the guest id it kept, player {player}", flush=True)
                elif kept is not None and (body["guestId"], body["isGenerated"]) != (kept[0], False):
                    raise Failure(f"{what}: the game signed in as a new guest, {body}, after it had kept {kept}")
            if damaged_files(home):
                raise Failure(f"{what}: a kill left damaged files: {damaged_files(home)}")
            if kept is not None:
                rounds_left -= 1

        # The start after the last kill signs in by itself, as the same player.
        known = len(standin.guest_sign_ins())
        game = Game(game_program, home, standin.flags, os.path.join(work, "last.log"))
        deadline = time.monotonic() + 60
        while len(standin.guest_sign_ins()) == known:
            game.check_running("the last start")
            if time.monotonic() > deadline:
                raise Failure(f"the last start never signed in\n{game.output()}")
            time.sleep(0.2)
        body = standin.guest_sign_ins()[known]
        player = standin.ask("player")["value"]["id"]
        if (body["guestId"], body["isGenerated"], player) != (kept[0], False, kept[1]):
            raise Failure(f"the last start signed in as {body}, player {player}, and not as {kept}")
        time.sleep(1)
        game.check_running("the last start")
        game.kill()
        print(f"the last start signed in as player {player}, like the {round_number} before it", flush=True)
    finally:
        standin.close()


def main():
    if sys.argv[-1] != "--on-display":
        os.execvp("xvfb-run", ["xvfb-run", "-a", "-s", f"-screen 0 {SIZE}x24", sys.executable, *sys.argv, "--on-display"])
    programs = [os.path.realpath(program) for program in sys.argv[1:4]]
    seed = int(os.environ.get("ZEDIVI_SEED", random.SystemRandom().randrange(1 << 31)))
    print(f"kill_while_saving: seed {seed}", flush=True)
    os.environ.update(SDL_AUDIODRIVER="none")
    for variable in ("WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "XDG_RUNTIME_DIR"):
        os.environ.pop(variable, None)
    work = tempfile.mkdtemp()
    try:
        run(random.Random(seed), programs, work)
    except Failure as failure:
        print(f"kill_while_saving: {failure}\nZEDIVI_SEED={seed} replays it", flush=True)
        return 1
    finally:
        shutil.rmtree(work, ignore_errors=True)
    print("kill_while_saving: passed", flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
