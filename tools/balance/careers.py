#!/usr/bin/env python3
"""Lets the career bot play from a new save, offline, once for each seed, and prints the table of docs/balance.md."""

import argparse
import json
import re
import subprocess
import tempfile
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass, field
from pathlib import Path
from statistics import mean

PLAYTEST = Path(__file__).resolve().parents[2] / "build/release/playtest"
GLANCE = 0.5  # seconds between two looks at the game
PATIENCE = 90 * 60
ENDLESS = "ENDLESS"


class Game:
    """A running playtest."""

    def __init__(self, data_dir, seed):
        command = [PLAYTEST, "--data-dir", data_dir, "--seed", str(seed), "--offline"]
        self.process = subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.process.communicate()

    def do(self, command):
        print(command, file=self.process.stdin, flush=True)
        seen = json.loads(self.process.stdout.readline())
        if not seen["ok"] or seen["exceptions"]:
            raise RuntimeError(f"{command}: {seen}")
        return seen


def numbers_after(label, seen):
    return [int(found[1]) for text in seen["texts"] if (found := re.fullmatch(re.escape(label) + r"(\d+)", text))]


@dataclass
class Run:
    """One try at a stage."""

    stage: str
    upgrades: list
    won: bool = False
    ended: float = 0
    seconds: float = 0
    wave: int = 0
    coins: int = 0
    squad: list = field(default_factory=list)  # its size at each glance

    def fallen(self):
        return sum(max(before - after, 0) for before, after in zip(self.squad, self.squad[1:]))


def play_run(game, seen, upgrades):
    run, purse = Run(seen["stage"], upgrades), seen["coins"]
    while seen["state"] not in ("Complete", "GameOver"):
        if seen["time"] > PATIENCE:
            raise RuntimeError(f"the career does not end: {seen}")
        run.seconds += GLANCE if seen["state"] == "Play" else 0
        run.squad.append(seen["allies"])
        run.wave = max([run.wave] + numbers_after("WAVE ", seen))
        seen = game.do(f"wait {GLANCE}")
    run.won, run.ended = seen["state"] == "Complete", seen["time"]
    while seen["state"] in ("Complete", "GameOver"):
        run.coins = seen["coins"] - purse
        seen = game.do(f"wait {GLANCE}")
    return run


def play_career(seed):
    """Every run up to the end of the first endless one."""
    runs, upgrades = [], [1, 1, 1]
    with tempfile.TemporaryDirectory() as data_dir, Game(data_dir, seed) as game:
        game.do("bot career")
        while not runs or runs[-1].stage != ENDLESS:
            seen = game.do(f"wait {GLANCE}")
            if seen["time"] > PATIENCE:
                raise RuntimeError(f"the career does not end: {seen}")
            if seen["state"] == "Idle":
                upgrades = numbers_after("LVL.", seen)[:3] or upgrades
            elif seen["state"] == "Play":
                runs.append(play_run(game, seen, upgrades))
    return runs


def print_row(*cells):
    print("| " + " | ".join(map(str, cells)) + " |")


def print_heading(*cells):
    print_row(*cells)
    print("|---" * len(cells) + "|")


def each(values):
    return " ".join(f"{value:.0f}" for value in values)


def print_stages(careers):
    print_heading("stage", "tries", "seconds of the last", "squad, damage, health", "largest squad", "fallen", "coins")
    for stage in dict.fromkeys(run.stage for run in careers[0]):
        tries = [[run for run in career if run.stage == stage] for career in careers]
        last = [runs[-1] for runs in tries]
        print_row(stage, each(map(len, tries)), each(run.seconds for run in last),
                  each(map(mean, zip(*(run.upgrades for run in last)))), round(mean(max(run.squad) for run in last)),
                  round(mean(run.fallen() for run in last)), round(mean(run.coins for run in last)))


def print_totals(seeds, careers):
    print_heading("seed", "campaign, minutes", "defeats", "coins won", "endless: lost in wave")
    for seed, (*campaign, endless) in zip(seeds, careers):
        print_row(seed, f"{campaign[-1].ended / 60:.1f}", sum(not run.won for run in campaign), sum(run.coins for run in campaign), endless.wave)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("seeds", nargs="*", type=int, default=[1, 2, 3, 4, 5, 6])
    parser.add_argument("--jobs", type=int, default=3, help="careers played at once")
    options = parser.parse_args()
    with ThreadPoolExecutor(options.jobs) as pool:
        careers = list(pool.map(play_career, options.seeds))
    print_stages(careers)
    print()
    print_totals(options.seeds, careers)


if __name__ == "__main__":
    main()
