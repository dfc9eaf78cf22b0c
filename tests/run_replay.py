#!/usr/bin/python3
"""Runs one replay case: the runner on the case's input, then checks that the expected trace lines
appear in the trace in order (each expected line is a set of fields that one trace line must hold).
A case may bring a sozai/ folder of its own files, which stand in for the sample content's, and an
end.txt with the number of the run's last frame."""
import json
import os
import shlex
import shutil
import subprocess
import sys


def main():
    runner, case, content, work = (os.path.abspath(arg) for arg in sys.argv[1:5])
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    overlay = os.path.join(case, "sozai")
    if os.path.isdir(overlay):
        # The case's own files stand in for those of the sample content with the same names.
        os.makedirs(os.path.join(work, "sozai"))
        for name in os.listdir(content):
            os.symlink(os.path.join(content, name), os.path.join(work, "sozai", name))
        for name in os.listdir(overlay):
            target = os.path.join(work, "sozai", name)
            if os.path.lexists(target):
                os.remove(target)
            shutil.copy(os.path.join(overlay, name), target)
    else:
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
    end_file = os.path.join(case, "end.txt")
    if os.path.exists(end_file) and len(trace) != int(open(end_file).read().strip()):
        print(f"the run ended after {len(trace)} frames, expected {open(end_file).read().strip()}")
        return 1
    print(f"{len(expected)} expected lines found in {len(trace)} frames")
    return 0


if __name__ == "__main__":
    sys.exit(main())
