#!/usr/bin/python3
"""Builds the replay case of the whole game (tests/replays/whole_game/) from the solution of every stage.

    tools/whole_game.py RUNNER CONTENT_DIR

RUNNER is the headless runner and CONTENT_DIR the sample content it plays, for example
build/debug/perukatora-replay and build/debug/sozai.

Each stage's solution is a replay case that plays the stage from its start with the player's values of
that point of the game (tests/replays/boss_stageN/ for the six boss stages, solve_stageN/ for the others).
Its input is cut right after the Z that ends the stage (found by running the case), and the inputs are
joined the way a player goes: the title's new game, each stage, the story after it (a fresh Z for every
page, the first row of every level-up: two more hit points), the intermission's first row, and at the end
the closing story back to the title. Before stage 10, where the skill screen first offers a second skill,
the intermission's skill row is opened and the ice bullet kept. The whole game is then run once and the
case's expected trace written from it: the start of every stage with the player's values, every clear,
every story, and the title at the end. The run must show each stage start with the values its solution
was made for, or the tool stops with the first difference."""

import json
import os
import re
import shlex
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
REPLAYS = os.path.join(os.path.dirname(HERE), "tests", "replays")
OUT = os.path.join(REPLAYS, "whole_game")
BOSS_STAGES = {5, 9, 10, 14, 17, 20}
# Stories that lead straight into another story.
STORY_CHAIN = {17: 18, 19: 20}
CLOSING_STORY = 1
SKILL_CHOICE_STAGE = 10
VALUES = ("hp", "maxHp", "sp", "maxSp", "attackPower", "skill")


def case_dir(stage):
    return os.path.join(REPLAYS, ("boss_stage%d" if stage in BOSS_STAGES else "solve_stage%d") % stage)


def read_steps(path):
    """The input's steps as (count, keys) pairs, comments dropped."""
    steps = []
    for line in open(path, encoding="utf-8"):
        line = line.strip()
        if not line or line.startswith("#"):
            continue
        count, keys = line.split()
        steps.append((int(count), keys))
    return steps


def run(runner, content, steps, args, work):
    os.makedirs(work, exist_ok=True)
    link = os.path.join(work, "sozai")
    if not os.path.lexists(link):
        os.symlink(content, link)
    input_path = os.path.join(work, "input.txt")
    with open(input_path, "w", encoding="utf-8") as out:
        out.writelines("%d %s\n" % step for step in steps)
    trace_path = os.path.join(work, "trace.jsonl")
    subprocess.run([runner, "--dir", work, "--input", input_path, "--trace", trace_path, "--quiet"] + args,
                   check=True, capture_output=True)
    return [json.loads(line) for line in open(trace_path, encoding="utf-8")]


def has_z(keys):
    return "Z" in keys.split("+")


def stage_solution(runner, content, stage, work):
    """The stage's input up to the Z that ends it, the values it starts with and the story it leads to."""
    case = case_dir(stage)
    args = shlex.split(open(os.path.join(case, "args.txt"), encoding="utf-8").read())
    steps = read_steps(os.path.join(case, "input.txt"))
    trace = run(runner, content, steps, args, os.path.join(work, "stage%d" % stage))
    story = next((line for line in trace if line["scene"] == 2), None)
    if story is None:
        sys.exit("%s: the stage is not cleared" % case)
    start = next(line for line in trace if line["scene"] == 1)
    # Frame k shows what the k-th key read led to, give or take the presents of the set-up: the Z that
    # ends the stage is the last press that begins before the story's first frame.
    cut, read = None, 0
    for i, (count, keys) in enumerate(steps):
        if read >= story["frame"]:
            break
        if has_z(keys) and (i == 0 or not has_z(steps[i - 1][1])):
            cut = i
        read += count
    if cut is None:
        sys.exit("%s: no Z ends the stage" % case)
    return steps[:cut + 1], {k: start[k] for k in VALUES}, story["stage"]


def story_pages(content, index):
    """The pages of a story: each takes one fresh Z, a level-up page as much as a text page."""
    name = "otamesinario.txt" if index == CLOSING_STORY else "Ssinario%d.txt" % (index - 1 if index > 1 else 0)
    data = open(os.path.join(content, name), "rb").read()
    return len(re.findall(rb"^<", data, re.M))


def presses(n, label):
    return [("# " + label,)] + [(5, "-"), (1, "Z")] * n


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    runner, content = (os.path.abspath(arg) for arg in sys.argv[1:3])
    work = tempfile.mkdtemp(prefix="whole_game.")
    parts = [("# The title: Z opens the menu, Z on its first row starts a new game.",), (5, "-"), (1, "Z"),
             (3, "-"), (1, "Z")]
    wanted = {}
    for stage in range(2, 21):
        steps, values, story = stage_solution(runner, content, stage, work)
        wanted[stage] = values
        parts.append(("# Stage %d: the solution of %s." % (stage, os.path.relpath(case_dir(stage), REPLAYS)),))
        parts += steps
        while True:
            parts += presses(story_pages(content, story), "The story of index %d, a Z for every page." % story)
            if story not in STORY_CHAIN:
                break
            story = STORY_CHAIN[story]
        if stage == 20:
            break
        parts.append(("# The intermission before stage %d." % (stage + 1),))
        if stage + 1 == SKILL_CHOICE_STAGE:
            parts += [(5, "-"), (1, "Down"), (3, "-"), (1, "Z"), ("# The skill screen: keep the ice bullet.",),
                      (5, "-"), (1, "Z")]
        parts += [(5, "-"), (1, "Z")]
    parts += [("# The title once more.",), (60, "-")]
    steps = [part for part in parts if len(part) == 2]
    frames = sum(count for count, _ in steps) + 600
    trace = run(runner, content, steps, ["--frames", str(frames)], os.path.join(work, "whole"))
    expected, last = [], None
    for line in trace:
        key = (line["scene"], line["stage"])
        if key != last and line["scene"] == 1:
            got = {k: line[k] for k in VALUES}
            if got != wanted[line["stage"]]:
                sys.exit("stage %d starts with %s, its solution with %s" % (line["stage"], got, wanted[line["stage"]]))
            expected.append(dict(frame=line["frame"], scene=1, stage=line["stage"], **got))
        elif key != last:
            expected.append({"frame": line["frame"], "scene": line["scene"], "stage": line["stage"]})
        if line["scene"] == 1 and "clear1.mp3" in line["sounds"]:
            expected.append({"frame": line["frame"], "scene": 1, "stage": line["stage"], "sounds": line["sounds"]})
        last = key
    if last != (0, 1) or not any(e.get("stage") == 20 and e.get("sounds") for e in expected):
        sys.exit("the whole game does not end at the title after the last stage's clear")
    # A second on the title after the closing story is enough to show it.
    end = expected[-1]["frame"] + 60
    os.makedirs(OUT, exist_ok=True)
    with open(os.path.join(OUT, "input.txt"), "w", encoding="utf-8") as out:
        out.write("# Made by tools/whole_game.py from the solutions of the stages.\n")
        for part in parts:
            out.write(part[0] + "\n" if len(part) == 1 else "%d %s\n" % part)
    with open(os.path.join(OUT, "args.txt"), "w", encoding="utf-8") as out:
        out.write("--frames %d\n" % end)
    with open(os.path.join(OUT, "end.txt"), "w", encoding="utf-8") as out:
        out.write("%d\n" % end)
    with open(os.path.join(OUT, "expected.txt"), "w", encoding="utf-8") as out:
        out.write("# The whole game from the title, as a player goes: every stage from its start with the values\n"
                  "# the stages before gave, every clear, every story and level-up, the intermissions, and the\n"
                  "# closing story back to the title. Made by tools/whole_game.py.\n")
        for line in expected:
            out.write(json.dumps(line, ensure_ascii=False) + "\n")
    print("whole game: %d frames, %d stages" % (end, len(wanted)))


if __name__ == "__main__":
    main()
