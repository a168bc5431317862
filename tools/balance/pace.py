#!/usr/bin/env python3
"""Measures the game's pace with the playtest bot, and prints the tables of docs/pace.md. Build first.

The exit status is 1 when a run fails; a missed target shows only in the tables.
"""
import argparse
import itertools
import resource
import statistics
import subprocess
import sys
from collections import namedtuple
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

BUILD = Path(__file__).resolve().parents[2] / "build"
MARK = "Bot battle "
ALTAR_CELLS = 12
# The length that a battle aims at, in seconds of game time.
SHORTEST_BATTLE, LONGEST_BATTLE = 8, 45
AIM = f"{SHORTEST_BATTLE} to {LONGEST_BATTLE} s"

Battle = namedtuple("Battle", "kind number won seconds minute arrow power cells general cards")
Run = namedtuple("Run", "battles cpu_seconds error")


def watchable(battle):
    return SHORTEST_BATTLE <= battle.seconds <= LONGEST_BATTLE


def parse(line):
    fields = dict(field.split("=") for field in line.partition(MARK)[2].split())
    return Battle(**{name: text if name == "kind" else float(text) for name, text in fields.items()})


def play(style, stage, seed, options):
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    done = subprocess.run([BUILD / "playtest", "--seed", str(seed), *options], input=f"bot {style} {stage}\n",
                          capture_output=True, text=True, check=False)
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    battles = [parse(line) for line in done.stderr.splitlines() if MARK in line]
    cpu_seconds = after.ru_utime + after.ru_stime - before.ru_utime - before.ru_stime
    return Run(battles, cpu_seconds, done.returncode and (done.stdout.strip() or f"exit status {done.returncode}"))


def stages(run, before=sys.maxsize):
    return [battle for battle in run.battles if battle.kind == "stage" and battle.number < before]


def minutes_to(stage):
    return lambda run: next((round(b.minute) for b in stages(run) if b.won and b.number == stage - 1), None)


def first_stage(condition):
    return lambda run: next((int(b.number) for b in stages(run) if condition(b)), None)


def percent(condition, before=sys.maxsize):
    return lambda run: round(100 * statistics.mean(condition(b) for b in stages(run, before)))


def defeats_in_a_row(run):
    return max((len(list(group)) for won, group in itertools.groupby(b.won for b in stages(run)) if not won), default=0)


def battle_seconds(run):
    seconds = [battle.seconds for battle in run.battles]
    return f"{min(seconds):.0f} / {statistics.median(seconds):.0f} / {max(seconds):.0f}"


def columns(style, last_stage):
    common = {f"minutes to stage {stage}": minutes_to(stage) for stage in sorted({20, 60, last_stage}) if stage <= last_stage}
    common |= {
        "battle, s: least / median / most": battle_seconds,
        f"% of {AIM}": percent(watchable),
        "% lost": percent(lambda b: not b.won),
        "defeats in a row": defeats_in_a_row,
        "altar at stage": first_stage(lambda b: b.cells >= ALTAR_CELLS),
    }
    if style == "videos":
        return common | {"challenges won": lambda run: sum(b.kind == "challenge" and b.won > 0 for b in run.battles)}
    return common | {"first defeat at stage": first_stage(lambda b: not b.won),
                     "times real time": lambda run: round(run.battles[-1].minute * 60 / run.cpu_seconds)}


def print_table(style, last_stage, runs):
    print(f"\n| `bot {style} {last_stage}`, seed | " + " | ".join(map(str, runs)) + " |\n" + "|---" * (len(runs) + 1) + "|")
    for title, measure in columns(style, last_stage).items():
        print(f"| {title} | " + " | ".join(str(measure(run)) for run in runs.values()) + " |")


def print_outliers(runs):
    """The battles, of challenges too, that miss the aim, and so what to tune next."""
    outside = [f"{b.kind} {b.number:.0f} (seed {seed}, {b.seconds:.1f} s, {'won' if b.won else 'lost'}, arrow {b.arrow})"
               for seed, run in runs.items() for b in run.battles if not watchable(b)]
    print(f"\nOutside {AIM}: " + (", ".join(outside) or "none") + ".")


def print_course(runs, step):
    """How the army grows, as the mean of the runs, and where it has a hard time."""
    print("\n| stages | minute | power | cells | general | cards | % lost | battle, s |\n" + "|---" * 8 + "|")
    battles = sorted((battle for run in runs.values() for battle in stages(run)), key=lambda battle: battle.number)
    for block, group in itertools.groupby(battles, lambda battle: int(battle.number - 1) // step):
        mean = Battle("", *map(statistics.mean, list(zip(*group))[1:]))
        figures = mean.minute, mean.power, mean.cells, mean.general, mean.cards, 100 - 100 * mean.won, mean.seconds
        print(f"| {block * step + 1} to {block * step + step} | " + " | ".join(f"{figure:.0f}" for figure in figures) + " |")


def print_duels():
    done = subprocess.run([BUILD / "game_tests", "--gtest_filter=SoldierTypesTest.*"], capture_output=True, text=True, check=False)
    print("", *(f"- {line}" for line in done.stdout.splitlines() if " beats" in line), sep="\n")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--careful", type=int, default=60, metavar="STAGE", help="how far to play without videos; 0 for no run")
    parser.add_argument("--videos", type=int, default=262, metavar="STAGE", help="how far to play with them; 0 for no run")
    parser.add_argument("--seeds", type=int, nargs="+", default=[1, 2, 3, 4, 5])
    parser.add_argument("--jobs", type=int, default=4)
    parser.add_argument("--course", type=int, metavar="STEP", help="also show the army's growth, every STEP stages")
    parser.add_argument("--data-dir", help="other content than the shipped")
    arguments = parser.parse_args()
    options = ["--data-dir", arguments.data_dir] if arguments.data_dir else []

    errors = []
    with ProcessPoolExecutor(arguments.jobs) as pool:
        started = {(style, stage): {seed: pool.submit(play, style, stage, seed, options) for seed in arguments.seeds}
                   for style, stage in (("careful", arguments.careful), ("videos", arguments.videos)) if stage}
        for (style, stage), futures in started.items():
            runs = {seed: future.result() for seed, future in futures.items()}
            errors += [f"{style}, seed {seed}: {run.error}" for seed, run in runs.items() if run.error]
            runs = {seed: run for seed, run in runs.items() if stages(run)}
            print_table(style, stage, runs)
            print_outliers(runs)
            if arguments.course:
                print_course(runs, arguments.course)
    print_duels()
    return "\n".join(errors) or 0


if __name__ == "__main__":
    sys.exit(main())
