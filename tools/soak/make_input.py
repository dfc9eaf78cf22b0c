#!/usr/bin/python3
"""Writes a random input script for the runner: play as a restless player would, for a number of frames.

usage: make_input.py SEED FRAMES

The same seed always makes the same script. The player mostly runs right, jumping, clawing and casting,
sometimes turns back, climbs, waits or pauses, and taps Z and the arrows often enough to get through every
menu, dialogue page and story the game puts in the way: the game-over menu as well, so that a fallen
player plays on. Escape and closing the window are never sent: they would end the run at once."""
import random
import sys

# (weight, how to make the steps): each returns a list of (frames, keys).
ACTIONS = []


def action(weight):
    def register(make):
        ACTIONS.append((weight, make))
        return make
    return register


@action(30)
def run_right(r):
    frames = r.randint(5, 120)
    steps = [(frames, "Right")]
    if r.random() < 0.5:
        steps.append((r.randint(1, 24), r.choice(["Right+Z", "Right+Z+X", "Right+Z+C"])))
    return steps


@action(8)
def run_left(r):
    return [(r.randint(3, 60), r.choice(["Left", "Left+Z", "Left+X"]))]


@action(10)
def jump(r):
    return [(r.randint(1, 25), "Z"), (r.randint(1, 10), "-")]


@action(10)
def claw(r):
    steps = []
    for _ in range(r.randint(1, 4)):
        steps += [(r.randint(1, 3), r.choice(["X", "Right+X", "Left+X"])), (r.randint(1, 8), "-")]
    return steps


@action(6)
def cast(r):
    return [(r.randint(1, 3), r.choice(["C", "Right+C", "Up+C", "Down+C"])), (r.randint(1, 20), "-")]


@action(5)
def climb_or_duck(r):
    return [(r.randint(1, 30), r.choice(["Up", "Down", "Right+Up", "Left+Down"]))]


@action(12)
def answer(r):
    # Menus and pages: a few rows up or down, then Z; or X to go back.
    steps = []
    for _ in range(r.randint(0, 3)):
        steps += [(1, r.choice(["Up", "Down"])), (r.randint(1, 4), "-")]
    steps += [(1, r.choice(["Z", "Z", "Z", "X"])), (r.randint(1, 12), "-")]
    return steps


@action(3)
def pause(r):
    return [(1, "S"), (r.randint(1, 40), "-")]


@action(2)
def other_keys(r):
    return [(r.randint(1, 5), r.choice(["A", "D", "Q", "A+D", "S+Z"])), (r.randint(1, 5), "-")]


@action(6)
def wait(r):
    return [(r.randint(1, 90), "-")]


def make_script(seed, frames):
    r = random.Random(seed)
    total_weight = sum(weight for weight, _ in ACTIONS)
    lines = [f"# random play, seed {seed}, {frames} frames"]
    written = 0
    while written < frames:
        pick = r.uniform(0, total_weight)
        for weight, make in ACTIONS:
            pick -= weight
            if pick <= 0:
                break
        for count, keys in make(r):
            lines.append(f"{count} {keys}")
            written += count
    return "\n".join(lines) + "\n"


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    sys.stdout.write(make_script(int(sys.argv[1]), int(sys.argv[2])))


if __name__ == "__main__":
    main()
