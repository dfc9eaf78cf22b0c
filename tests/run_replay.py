#!/usr/bin/python3
"""Runs one replay case: the runner on the case's input, then checks that the expected trace lines
appear in the trace in order (each expected line is a set of fields that one trace line must hold)."""
import json
import os
import shlex
import shutil
import subprocess
import sys


def main():
    runner, case, content, work = sys.argv[1:5]
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    os.symlink(content, os.path.join(work, "sozai"))
    args = []
    args_file = os.path.join(case, "args.txt")
    if os.path.exists(args_file):
        args = shlex.split(open(args_file, encoding="utf-8").read())
    trace_path = os.path.join(work, "trace.jsonl")
    command = [runner, "--dir", work, "--trace", trace_path] + args
    input_file = os.path.join(case, "input.txt")
    if os.path.exists(input_file):
        command += ["--input", input_file]
    run = subprocess.run(command, capture_output=True, text=True)
    expected_status = 0
    status_file = os.path.join(case, "status.txt")
    if os.path.exists(status_file):
        expected_status = int(open(status_file).read().strip())
    if run.returncode != expected_status:
        print(run.stderr)
        print(f"exit status {run.returncode}, expected {expected_status}")
        return 1
    trace = [json.loads(line) for line in open(trace_path, encoding="utf-8")]
    expected = [json.loads(line) for line in open(os.path.join(case, "expected.txt"), encoding="utf-8")
                if line.strip() and not line.startswith("#")]
    position = 0
    for want in expected:
        while position < len(trace) and any(trace[position].get(k) != v for k, v in want.items()):
            position += 1
        if position == len(trace):
            print(f"not found in order in the trace: {json.dumps(want, ensure_ascii=False)}")
            return 1
        position += 1
    print(f"{len(expected)} expected lines found in {len(trace)} frames")
    return 0


if __name__ == "__main__":
    sys.exit(main())
