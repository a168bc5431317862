#!/usr/bin/env python3
"""Ill-treats the game through playtest, many runs side by side. docs/soak.md says what each trial demands."""

import argparse
import json
import os
import random
import re
import shlex
import signal
import subprocess
import sys
import tempfile
import time
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

DATA = Path(__file__).resolve().parents[2] / "data"
PLATFORMS = ["android", "ios", "desktop", "android"]
SOLDIER_TYPES = ["sword", "bow", "hammer", "gun", "mage", "knight"]
FINISHED_GUIDES = {"gust": 900, "g-s": 1, "g-o-f": 1, "specialmap": 1, "TeachAltarTime": 4}
# Save values that no play can lower.
PROGRESS_KEYS = ["GK", "LATTICE", "GENERAL_LEVEL", "CARD", "c_s_u", "AD_REWORD_COUNT"]
MONKEY_SECONDS = 300
KILLS_PER_SAVE = 4
# The year 2100, in ticks. playtest never turns its date back, so a seed plays the same game on any day.
FIRST_DATE = 662_380_416_000_000_000
# In seconds of real time. It only has to tell a slow machine from a game that hangs.
PATIENCE = 900
ODD_NUMBERS = ["0", "-1", "2147483647", "-2147483648", "99999999999999999999", "1e38", "0.5", "", "null", '"x"']
# The real window: a full board of soldiers of level 2, each of which keeps showing the coins it earns.
WINDOW_SIZE = (576, 1024)
FULL_BOARD = 36
# Places to click and cells to drag between, as fractions of the window, from the left and from the top. A click that
# lands where nothing is does nothing.
CLAIM, FIGHT, CONTINUE, RECRUIT, TAKE_CARD = (0.28, 0.69), (0.5, 0.8), (0.5, 0.79), (0.57, 0.92), (0.75, 0.8)
BOARD_COLUMNS = [0.28, 0.36, 0.44, 0.52, 0.6, 0.68]
BOARD_ROWS = [0.44, 0.48, 0.52, 0.56, 0.6, 0.63]
# In minutes of play: the memory that the window needs is in use by then.
WINDOW_WARM_UP = 2
RSS_SAMPLE_SECONDS = 30
# What the memory may gain after the warm-up, in MB. The game's own needs come in a few steps at any length, as a
# worker's heap or a list of vertices first meets a larger image or frame (up to 7 MB at once), and then stay level.
# Drawing that made storage anew for every draw call gained 0.5 to 2 MB a minute, which only a long run tells apart
# from such steps: --short plays 8 minutes.
RSS_SLACK_MB, RSS_SLACK_MB_PER_10_MINUTES = 12, 1
# Without a battle for this long, the clicks have lost their way.
MOST_SECONDS_WITHOUT_BATTLE = 180
# A sanitizer would otherwise end with status 1, as a clear error does.
SANITIZER_OPTIONS = {"ASAN_OPTIONS": "abort_on_error=1", "UBSAN_OPTIONS": "abort_on_error=1:print_stacktrace=1"}


class Fault(Exception):
    pass


def veteran(dice, stage, cells, levels):
    """A player some way in. The army is in the waiting queue, from which the game puts it on whatever cells are open."""
    army = [{"type": dice.choice(SOLDIER_TYPES), "level": dice.randint(*levels)} for _ in range(cells - 2)]
    return FINISHED_GUIDES | {
        "GK": stage, "LATTICE": cells, "CARD": stage, "GENERAL_LEVEL": stage // 2, "COIN": stage ** 3, "JADE": 20 * stage,
        "CurrUnlockSoldiers": SOLDIER_TYPES, "SOLDIERS": [], "Soldier_Cache": army,
    }


def starting_save(seed):
    """New, middle and late in turn."""
    dice = random.Random(seed)
    if seed % 3 == 0:
        return {}
    if seed % 3 == 1:
        return veteran(dice, dice.randint(10, 30), dice.randint(11, 18), (2, 4))
    return veteran(dice, dice.randint(45, 70), dice.randint(28, 36), (4, 5))


class Game:
    """Launches of playtest on one save folder."""

    def __init__(self, program, seed, folder):
        self.folder = Path(folder)
        self.options = [program, "--seed", str(seed), "--platform", PLATFORMS[seed % len(PLATFORMS)]]
        self.presets = starting_save(seed)
        self.history = []
        (self.folder / "save").mkdir()
        (self.folder / "save/simulated-date.txt").write_text(str(FIRST_DATE))

    def launch(self, commands, kill_after=None):
        """Returns the exit status and the answers. The first launch stores the presets."""
        presets = [word for key, value in self.presets.items() for word in ("--set", f"{key}={json.dumps(value)}")]
        self.presets = {}
        self.history.append(f"{'; '.join(commands[:8])} | {shlex.join(self.options + presets)}")
        (self.folder / "input").write_text("\n".join(commands) + "\n")
        with open(self.folder / "input") as script, open(self.folder / "log", "w") as log, subprocess.Popen(
            self.options + presets + ["--save-dir", self.folder / "save"],
            stdin=script, stdout=subprocess.PIPE, stderr=log, errors="replace", env=os.environ | SANITIZER_OPTIONS,
        ) as process:
            try:
                output, _ = process.communicate(timeout=kill_after or PATIENCE)
            except subprocess.TimeoutExpired:
                process.kill()
                output, _ = process.communicate()
                if not kill_after:
                    raise Fault("the game hangs") from None
        if process.returncode not in (0, 1) and not (kill_after and process.returncode == -signal.SIGKILL):
            raise Fault(f"the game crashed with status {process.returncode}\n{self.log()[-5000:]}")
        # What follows the last line break was cut off by the kill.
        return process.returncode, output.split("\n")[:-1]

    def play(self, commands, kill_after=None):
        """Demands that nothing goes wrong, and returns the answers' values."""
        status, answers = self.launch(commands, kill_after)
        complaints = [line for line in answers + self.log().splitlines() if line.startswith("error")]
        if complaints or status == 1:
            raise Fault("\n".join(complaints[:5]) or self.log()[-500:])
        return [json.loads(answer[len("ok "):] or "null") for answer in answers]

    def log(self):
        return (self.folder / "log").read_text(errors="replace")


def monkey(game, dice):
    """The bot goes on from wherever the monkey has left off, and again after a quit in the thick of things."""
    for commands in ([f"monkey {MONKEY_SECONDS - 30}", "bot careful 1", "bot careful next", "monkey 30"],
                     ["bot careful next"]):
        *_, army, open_cells = game.play(commands + ["get SOLDIERS", "get LATTICE"])
        cells = [soldier["index"] for soldier in army or []]
        if len(set(cells)) < len(cells) or len(cells) > open_cells:
            raise Fault(f"{open_cells} open cells cannot hold soldiers on {cells}")


def kills(game, dice):
    read_progress = [f"get {key}" for key in PROGRESS_KEYS]
    start = time.monotonic()
    game.play(["monkey 10"])
    short_run = time.monotonic() - start
    for _ in range(KILLS_PER_SAVE):
        # A pause flushes, so what is read after it has to be in the file.
        turn = ["monkey 3", "away 0"] + read_progress
        answers = game.play(turn * 1000, kill_after=dice.uniform(0.2, 5) * short_run)
        loaded = game.play(read_progress)
        if list((game.folder / "save").glob("*.damaged*")):
            raise Fault("a kill has left a save that does not load")
        whole_turns = answers[:len(answers) - len(answers) % len(turn)]
        for key, flushed, found in zip(PROGRESS_KEYS, whole_turns[-len(PROGRESS_KEYS):], loaded):
            if (found or 0) < (flushed or 0):
                raise Fault(f"{key} was flushed as {flushed}, and loads as {found}")


def spoil(content, dice):
    at = dice.randrange(len(content))
    numbers = list(re.finditer(rb"-?\d+(\.\d+)?", content))
    lines = content.splitlines(keepends=True)
    way = dice.choice(["cut", "byte", "line", "line", "number", "number", "number", "number"])
    if way == "number" and numbers:
        number = dice.choice(numbers)
        return content[:number.start()] + dice.choice(ODD_NUMBERS).encode() + content[number.end():]
    if way == "line":
        del lines[dice.randrange(len(lines))]
        return b"".join(lines)
    return content[:at] if way == "cut" else content[:at] + bytes([dice.randrange(256)]) + content[at + 1:]


def damage(game, dice):
    """The game may refuse to start or complain as it goes, but it has to say why."""
    stage = game.presets.get("GK", 1)
    pattern = dice.choice(["*tables/*.csv", "*tables/*.csv", f"b_maps/map{stage}.json", "settings/*.json",
                           "templates/**/*.json", "scenes/Main.json", "save file", "save value"])
    if pattern == "save file":
        game.play(["monkey 10"])
        save = game.folder / "save/game.sav"
        save.write_bytes(spoil(save.read_bytes(), dice))
    elif pattern == "save value":
        game.presets[dice.choice(PROGRESS_KEYS + ["SPACIALMAP_LEVEL", "TeachAltarTime", "gust", "adblv", "adep"])] = (
            dice.choice([0, -1, 37, 100_000, 2 ** 31 - 1, -2 ** 31]))
    else:
        original = dice.choice(sorted(DATA.glob(pattern)))
        copy = game.folder / "data" / original.relative_to(DATA)
        copy.parent.mkdir(parents=True)
        copy.write_bytes(spoil(original.read_bytes(), dice))
        game.options += ["--data-dir", str(game.folder / "data"), "--data-dir", str(DATA)]
        game.history.append(f"damaged {original.relative_to(DATA)}")
    status, answers = game.launch(["monkey 40"])
    if status == 1 and not answers and "playtest: " not in game.log():
        raise Fault("the game ended without a reason")


def full_board(dice):
    """Every cell open, and a soldier of level 2 waiting for each."""
    return veteran(dice, 20, FULL_BOARD, (2, 2)) | {"Soldier_Cache": [
        {"type": SOLDIER_TYPES[cell % len(SOLDIER_TYPES)], "level": 2} for cell in range(FULL_BOARD)]}


def resident_kb(pid):
    """VmRSS and VmHWM, in kB."""
    fields = dict(line.split(":", 1) for line in Path(f"/proc/{pid}/status").read_text().splitlines())
    return int(fields["VmRSS"].split()[0]), int(fields["VmHWM"].split()[0])


class Window:
    """build/tarnwick on the X server in $DISPLAY, worked by xdotool's mouse."""

    def __init__(self, program, folder):
        self.folder = Path(folder)
        env = os.environ | {"SDL_VIDEODRIVER": "x11", "LIBGL_ALWAYS_SOFTWARE": "1"}
        env.setdefault("SDL_AUDIODRIVER", "dummy")
        self.log = open(self.folder / "window.log", "w")
        self.process = subprocess.Popen(
            [program, "--seed", "1", "--size", "x".join(map(str, WINDOW_SIZE)), "--save-dir", self.folder / "save"],
            stdin=subprocess.DEVNULL, stdout=self.log, stderr=subprocess.STDOUT, env=env)

    def xdotool(self, *words):
        command = ["xdotool", "search", "--sync", "--onlyvisible", "--name", "Tarnwick", *words]
        try:
            found = subprocess.run(command, timeout=PATIENCE, capture_output=True).returncode == 0
        except subprocess.TimeoutExpired:
            found = False
        if not found or self.process.poll() is not None:
            raise Fault(f"the window is gone\n{(self.folder / 'window.log').read_text(errors='replace')[-3000:]}")

    @staticmethod
    def at(place):
        return [str(round(place[0] * WINDOW_SIZE[0])), str(round(place[1] * WINDOW_SIZE[1]))]

    def click(self, place):
        # Held long enough for a frame to see it.
        self.xdotool("mousemove", "--window", "%1", *self.at(place), "mousedown", "1", "sleep", "0.12", "mouseup", "1")

    def drag(self, start, end):
        middle = ((start[0] + end[0]) / 2, (start[1] + end[1]) / 2)
        self.xdotool("mousemove", "--window", "%1", *self.at(start), "mousedown", "1", "sleep", "0.2",
                     "mousemove", "--window", "%1", *self.at(middle), "sleep", "0.2",
                     "mousemove", "--window", "%1", *self.at(end), "sleep", "0.4", "mouseup", "1")

    def battles(self):
        analytics = self.folder / "save/analytics.jsonl"
        return analytics.read_text(errors="replace").count('"event":"start_level"') if analytics.exists() else 0

    def close(self):
        self.process.terminate()
        status = self.process.wait(timeout=60)
        self.log.close()
        errors = [line for line in (self.folder / "window.log").read_text(errors="replace").splitlines()
                  if line.startswith("error")]
        if status != 0 or errors:
            raise Fault(f"the window ended with status {status}\n" + "\n".join(errors[:5]))


def window(program, playtest, minutes, seed):
    """Plays by mouse in the real window: fights, card draws and merges on a full board. The memory has to level
    off once the window has warmed up."""
    dice = random.Random(f"window {seed}")
    with tempfile.TemporaryDirectory(prefix="tarnwick-soak-") as folder:
        game = Game(playtest, seed, folder)
        # The window keeps the computer's date, and so does the save that it is given.
        (game.folder / "save/simulated-date.txt").unlink()
        game.presets = full_board(dice)
        game.play(["wait 1"])
        played = Window(program, folder)
        try:
            start = last_sample = last_battle = time.monotonic()
            samples, battles = [], 0
            played.click(CLAIM)
            while (now := time.monotonic()) < start + minutes * 60:
                played.click(CLAIM)
                played.click(FIGHT)
                time.sleep(dice.uniform(8, 20))
                played.click(CONTINUE)
                for _ in range(2):
                    played.click(RECRUIT)
                    time.sleep(1.5)
                    played.click(TAKE_CARD)
                for _ in range(4):
                    played.drag(*[(dice.choice(BOARD_COLUMNS), dice.choice(BOARD_ROWS)) for _ in range(2)])
                if played.battles() > battles:
                    battles, last_battle = played.battles(), now
                if now - last_battle > MOST_SECONDS_WITHOUT_BATTLE:
                    raise Fault(f"no battle for {MOST_SECONDS_WITHOUT_BATTLE} s: the clicks miss")
                if now - last_sample >= RSS_SAMPLE_SECONDS:
                    last_sample = now
                    rss, peak = resident_kb(played.process.pid)
                    samples.append(((now - start) / 60, rss))
                    print(f"window: {(now - start) / 60:5.1f} min, {battles} battles, RSS {rss // 1024} MB, "
                          f"peak {peak // 1024} MB", flush=True)
            played.close()
        except BaseException:
            played.process.kill()
            raise
    warm = [rss for at, rss in samples if at >= WINDOW_WARM_UP]
    if not warm:
        raise Fault("too short to see the memory after the warm-up")
    gained = (max(warm) - warm[0]) / 1024
    allowed = RSS_SLACK_MB + RSS_SLACK_MB_PER_10_MINUTES * (minutes - WINDOW_WARM_UP) / 10
    print(f"window: {gained:.1f} MB gained after the warm-up, at most {allowed:.0f}", flush=True)
    if gained > allowed:
        raise Fault(f"the memory grew by {gained:.0f} MB after the warm-up, more than {allowed:.0f} MB")


# Each trial, and how much of its amount one run covers.
TRIALS = {"monkey": (monkey, MONKEY_SECONDS / 3600), "kills": (kills, KILLS_PER_SAVE), "damage": (damage, 1)}


def run(trial, program, seed):
    with tempfile.TemporaryDirectory(prefix="tarnwick-soak-") as folder:
        game = Game(program, seed, folder)
        try:
            trial(game, random.Random(f"trial {seed}"))
            return True
        except Fault as fault:
            print(f"FAULT at seed {seed}: {fault}", *game.history, sep="\n    ", flush=True)
            return False


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("trial", choices=[*TRIALS, "window"])
    parser.add_argument("amount", type=float, help="hours of game time, kills, damaged files, or minutes of play")
    parser.add_argument("--playtest", default="build/playtest", metavar="PROGRAM")
    parser.add_argument("--window", default="build/tarnwick", metavar="PROGRAM", help="for the window trial")
    parser.add_argument("--first-seed", type=int, default=1)
    parser.add_argument("--jobs", type=int, default=os.cpu_count())
    options = parser.parse_args()

    if options.trial == "window":
        try:
            window(options.window, options.playtest, options.amount, options.first_seed)
        except Fault as fault:
            print(f"FAULT in the window: {fault}", flush=True)
            print("window: 0 passed, 1 failed")
            return 1
        print("window: 1 passed, 0 failed")
        return 0
    trial, per_run = TRIALS[options.trial]
    seeds = range(options.first_seed, options.first_seed + max(1, round(options.amount / per_run)))
    with ThreadPoolExecutor(options.jobs) as pool:
        results = list(pool.map(lambda seed: run(trial, options.playtest, seed), seeds))
    print(f"{options.trial}: {results.count(True)} passed, {results.count(False)} failed")
    return 0 if all(results) else 1


if __name__ == "__main__":
    sys.exit(main())
