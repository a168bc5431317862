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
    parser.add_argument("trial", choices=TRIALS)
    parser.add_argument("amount", type=float, help="hours of game time, kills, or damaged files")
    parser.add_argument("--playtest", default="build/playtest", metavar="PROGRAM")
    parser.add_argument("--first-seed", type=int, default=1)
    parser.add_argument("--jobs", type=int, default=os.cpu_count())
    options = parser.parse_args()

    trial, per_run = TRIALS[options.trial]
    seeds = range(options.first_seed, options.first_seed + max(1, round(options.amount / per_run)))
    with ThreadPoolExecutor(options.jobs) as pool:
        results = list(pool.map(lambda seed: run(trial, options.playtest, seed), seeds))
    print(f"{options.trial}: {results.count(True)} passed, {results.count(False)} failed")
    return 0 if all(results) else 1


if __name__ == "__main__":
    sys.exit(main())
