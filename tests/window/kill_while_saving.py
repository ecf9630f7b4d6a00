"""Kills the real game (SIGKILL) at random moments of its first online starts, while it downloads, signs the guest in
and saves, and starts it again each time. Every start must get going, no file of the data folder may be left damaged,
and once a guest has been made, even if the game was killed before it kept the answer, every later start signs in
as that same player.

Beside it, the game without a window, played by commands with a simulated store that keeps its unfinished purchases
across processes, is killed in the middle of buying a chips pack: after the store is paid and before the game hears of
it, before the confirmation is sent, after it is sent, after it is answered, and before the purchase is finished. The
next start must give the chips once and finish the purchase, with the shop not opened. And beside both, another is
killed while it claims the gifts, spins the wheel, and saves the avatar, a nickname and the club chat's read marks:
the next start must get going, and show the chips that the server holds.

usage: kill_while_saving.py GAME STANDIN DRIVE. ZEDIVI_SEED=N replays a run; the seed is printed first.
"""

import concurrent.futures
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
# How many times, half a second apart, a start is looked at for the chips of a purchase killed before it.
START_LOOKS = 60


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
    # With the game's own kits, which offer no sign-in that they cannot give, so that the buttons stand where the
    # game shows them.
    lines = subprocess.run(
        [drive, "--online", "--desktop-kits", "--size", SIZE], input=script, capture_output=True, text=True,
        timeout=300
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


VALIDATION = "ValidateGooglePurchaseWithCurrency"
PACK_PRICE, PACK_CHIPS = "1.99\u20ac", 5000
# Each moment of a purchase, with the stand-in's switch that holds it there, if one is needed.
PURCHASE_MOMENTS = {
    "after the store is paid, before the game hears of it": None,
    "before the confirmation is sent": None,
    "after the confirmation is sent": f"stall {VALIDATION} 1 60",
    "after the confirmation is answered": f"cut {VALIDATION}",
    "before the purchase is finished": None,
}


class Drive:
    """The game without a window, on the stand-in in another process, with the simulated store kept in a file."""

    def __init__(self, program, home, store, flags, log):
        self.log = log
        with open(log, "w") as output:
            self.process = subprocess.Popen(
                [program, "--realtime", "--home", home, "--store", store, *flags],
                stdin=subprocess.PIPE,
                stdout=subprocess.PIPE,
                stderr=output,
                text=True,
            )

    def ask(self, command):
        self.send(command)
        line = self.process.stdout.readline()
        if not line:
            raise Failure(f"{command}: the game ended by itself\n{self.output()}")
        answer = json.loads(line)
        if not answer.get("ok"):
            raise Failure(f"{command}: {answer}\n{self.output()}")
        return answer

    def send(self, command):
        """Without waiting for the answer: the game runs while the caller watches."""
        self.process.stdin.write(command + "\n")
        self.process.stdin.flush()

    def shows(self, name):
        """Whether a node that takes a tap is named so, or shows that text."""
        return any(
            node["tap"] and (node["path"].endswith("/" + name) or node["text"] == name)
            for node in self.ask("screen")["nodes"]
        )

    def counter(self):
        for node in self.ask("screen")["nodes"]:
            if node["path"].endswith("Chips/Amount"):
                return int(node["text"].replace(",", "").replace("\u202f", "").replace(" ", ""))
        return None

    def output(self):
        with open(self.log, errors="replace") as log:
            return log.read()[-4000:]

    def kill(self):
        self.process.send_signal(signal.SIGKILL)
        self.process.wait()


def kept_orders(store):
    if not os.path.exists(store):
        return []
    with open(store) as kept:
        return [purchase["orderId"] for purchase in json.load(kept)["unfinished"]]


def delivered_orders(store):
    """The unfinished purchases that the store has handed to a game."""
    if not os.path.exists(store):
        return []
    with open(store) as kept:
        return [purchase["orderId"] for purchase in json.load(kept)["unfinished"] if purchase.get("delivered")]


def paid_orders(store):
    if not os.path.exists(store):
        return 0
    with open(store) as kept:
        return json.load(kept)["orders"]


def run_purchases(chance, programs, work):
    _, standin_program, drive_program = programs
    standin = StandIn(standin_program, chance.randrange(1 << 16))
    home, store = os.path.join(work, "buyer"), os.path.join(work, "store.json")
    moments = list(PURCHASE_MOMENTS)
    chance.shuffle(moments)
    try:
        standin.ask("player tutorialsSeen [1,2,6]")
        chips = None
        for round_number, moment in enumerate(moments + [None], 1):
            what = f"purchase {round_number}"
            game = Drive(drive_program, home, store, standin.flags, os.path.join(work, f"purchase{round_number}.log"))
            game.ask("goto lobby")
            balance = standin.ask("player")["value"]["chips"]
            if chips is not None:
                # What the start before was killed in the middle of is seen through by the start itself, in the
                # lobby, with the shop never opened.
                expected = chips + PACK_CHIPS * (paid_orders(store) - paid)
                for _ in range(START_LOOKS):
                    balance = standin.ask("player")["value"]["chips"]
                    if balance == expected and not kept_orders(store) and game.counter() == balance:
                        break
                    game.ask("frames 30")
                if balance != expected:
                    raise Failure(f"{what}: {balance} chips on the server after the kill, not {expected}")
                if kept_orders(store):
                    raise Failure(f"{what}: the store still holds {kept_orders(store)} after a start")
                if game.counter() != balance:
                    raise Failure(f"{what}: the counter shows {game.counter()} chips, the server {balance}")
                game.ask("frames 120")
                if standin.ask("player")["value"]["chips"] != expected:
                    raise Failure(f"{what}: the chips came more than once")
                print(f"{what}: at the start, the chips came once and the purchase was finished", flush=True)
            if moment is None:
                game.kill()
                break
            chips, paid, calls = balance, paid_orders(store), len(standin.ask(f"calls {VALIDATION}")["calls"])
            if PURCHASE_MOMENTS[moment]:
                standin.ask(PURCHASE_MOMENTS[moment])
            # Past the popup of a purchase handed back.
            game.ask("goto lobby")
            game.ask("tap TopMenu/Buttons/Shop")
            game.ask(f"wait {PACK_PRICE}")
            game.send(f"tap {PACK_PRICE}")
            game.send("frames 1200")
            deadline, kill_at = time.monotonic() + 30, None
            while kill_at is None or time.monotonic() < kill_at:
                time.sleep(LOOK_EVERY)
                if time.monotonic() > deadline:
                    raise Failure(f"{what}: the purchase never reached the moment {moment}\n{game.output()}")
                sent = len(standin.ask(f"calls {VALIDATION}")["calls"]) > calls
                if kill_at is not None:
                    continue
                paid_now = paid_orders(store) > paid
                if moment.startswith("after the store is paid") and paid_now and not delivered_orders(store):
                    kill_at = time.monotonic()
                elif moment == "before the confirmation is sent" and paid_now and not sent:
                    kill_at = time.monotonic()
                elif moment == "after the confirmation is sent" and sent:
                    kill_at = time.monotonic()
                elif moment == "before the purchase is finished" and sent:
                    # At once: the store may have finished it already, between two looks.
                    kill_at = time.monotonic()
                elif moment == "after the confirmation is answered" and sent:
                    # Answered, maybe received, and the purchase maybe finished.
                    kill_at = time.monotonic() + chance.uniform(0, 0.3)
            game.kill()
            sent = len(standin.ask(f"calls {VALIDATION}")["calls"]) > calls
            standin.ask("clear")
            print(
                f"{what}: killed {moment} (handed to the game: {delivered_orders(store)}, sent: {sent}, "
                f"unfinished: {kept_orders(store)})",
                flush=True,
            )
    finally:
        standin.close()


# What the player does before ("?" where it may not be there, as the push question), the input that starts the saving,
# and the call that it makes, if one is watched.
SAVES = [
    (
        "spinning the wheel",
        [
            "tap TopMenu/Buttons/Gift",
            "tap Gift/Action/Claim",
            "wait WheelOfFortune/Content/Wheels/Texts/Spin",
            "frames 60",
            "?tap Later",
        ],
        "tap WheelOfFortune/Content/Wheels/Texts/Spin",
        "AcceptFreeWheelOfFortuneGift",
    ),
    ("claiming the gifts", ["tap TopMenu/Buttons/Gift", "wait AcceptAll"], "tap AcceptAll", "AcceptMysteryGift"),
    (
        "saving the avatar",
        ["tap Portrait", "tap PlayerProfile/Top/Portrait", "wait AvatarGrid/Content/Row/Avatar/Container"],
        "tap AvatarGrid/Content/Row/Avatar/Container",
        "UpdateAvatar",
    ),
    (
        "saving a nickname",
        ["tap Portrait", "tap EditNickname", "wait Your nickname", "tap Your nickname", "frames 60", "type Cam"],
        "enter",
        "UpdateUserNickname",
    ),
    ("saving the chat's read marks", ["tap Burger"], "tap Online/Clubs", None),
]


def run_saves(chance, programs, work):
    _, standin_program, drive_program = programs
    standin = StandIn(standin_program, chance.randrange(1 << 16))
    home, store = os.path.join(work, "saver"), os.path.join(work, "saver-store.json")
    try:
        # The wheel's gift row comes first, and the player is in a club.
        for line in ["player tutorialsSeen [1,2,6]", "gift daily off", "startup googleIncentiveReward 0",
                     "club join 42 member", "chat seed 42 20"]:
            standin.ask(line)
        for round_number, save in enumerate(SAVES + [None], 1):
            what = f"save {round_number}"
            game = Drive(drive_program, home, store, standin.flags, os.path.join(work, f"save{round_number}.log"))
            game.ask("goto lobby")
            game.ask("frames 120")
            balance = standin.ask("player")["value"]["chips"]
            if game.counter() != balance:
                raise Failure(f"{what}: the counter shows {game.counter()} chips, the server {balance}")
            if damaged_files(home):
                raise Failure(f"{what}: a kill left damaged files: {damaged_files(home)}")
            if save is None:
                game.kill()
                print(f"{what}: the last start got going", flush=True)
                break
            moment, steps, action, call = save
            for step in steps:
                if step.startswith("?tap "):
                    # Tapped if it is on the screen now, after the frames before it: waiting for one that does not
                    # come would cost the whole of a tap's patience.
                    if game.shows(step[len("?tap "):]):
                        game.ask(step[1:])
                else:
                    game.ask(step)
            calls = len(standin.ask(f"calls {call}")["calls"]) if call else 0
            game.send(action)
            game.send("frames 600")
            begun = time.monotonic()
            # A third of the kills strike at a blind moment, the others just after the call.
            blind = call is None or chance.random() < 1 / 3
            kill_at = begun + chance.uniform(0, 1.5) if blind else None
            while kill_at is None or time.monotonic() < kill_at:
                time.sleep(LOOK_EVERY)
                if time.monotonic() > begun + 30:
                    raise Failure(f"{what}: {moment} never called {call}\n{game.output()}")
                if kill_at is None and len(standin.ask(f"calls {call}")["calls"]) > calls:
                    kill_at = time.monotonic() + chance.uniform(0, 0.3)
            game.kill()
            called = call is not None and len(standin.ask(f"calls {call}")["calls"]) > calls
            print(f"{what}: killed while {moment}, {time.monotonic() - begun:.2f} s in (called: {called})", flush=True)
    finally:
        standin.close()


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
    # The three trials share nothing, neither the stand-in nor the data folder nor the store, and mostly wait for the
    # game: they run side by side, each with chances of its own that the seed gives.
    trials = {"starts": run, "purchases": run_purchases, "saves": run_saves}
    try:
        with concurrent.futures.ThreadPoolExecutor(len(trials)) as pool:
            running = {
                name: pool.submit(trial, random.Random(f"{seed} {name}"), programs, work)
                for name, trial in trials.items()
            }
            failures = []
            for name, future in running.items():
                try:
                    future.result()
                except Failure as failure:
                    failures.append(f"{name}: {failure}")
    finally:
        shutil.rmtree(work, ignore_errors=True)
    if failures:
        print("\n".join(f"kill_while_saving: {failure}" for failure in failures), flush=True)
        print(f"ZEDIVI_SEED={seed} replays it", flush=True)
        return 1
    print("kill_while_saving: passed", flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
