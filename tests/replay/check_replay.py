#!/usr/bin/env python3
"""Runs replay cases through page-replay and compares each output with its expectation.

Usage: check_replay.py [RUNNER...] TOOL CASES. A runner is for a tool built for
another machine: `node page-replay.js`, or `qemu-aarch64-static -L
/usr/aarch64-linux-gnu page-replay`.
"""
import json
import subprocess
import sys


def main() -> int:
    *command, cases_path = sys.argv[1:]
    with open(cases_path, encoding="utf-8") as f:
        lines = [line for line in f if line.strip()]
    run = subprocess.run(command, input="".join(lines), capture_output=True, text=True,
                         encoding="utf-8", check=True, timeout=120)
    outputs = run.stdout.splitlines()
    if len(outputs) != len(lines):
        print(f"{len(lines)} cases in, {len(outputs)} lines out")
        return 1
    failed = 0
    for line, output in zip(lines, outputs):
        case, got = json.loads(line), json.loads(output)
        if got.get("name") != case["name"] or got.get("outputs") != case["expect"]:
            failed += 1
            print(f"MISMATCH {case['name']}")
            for i, (want, have) in enumerate(zip(case["expect"], got.get("outputs", []))):
                if want != have:
                    print(f"  event {i}: {json.dumps(case['script'][i], ensure_ascii=False)}")
                    print(f"    expected {json.dumps(want, ensure_ascii=False)}")
                    print(f"    got      {json.dumps(have, ensure_ascii=False)}")
    print(f"{len(lines) - failed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
