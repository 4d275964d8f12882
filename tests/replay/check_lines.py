#!/usr/bin/env python3
"""Feeds page-replay input lines that no sample has and compares every answer.

Usage: check_lines.py [RUNNER...] TOOL. Each case is the whole standard input
of one run: lines of blanks alone get no answer, whatever blanks they are
made of and however the line ends; every other line gets its own, in order.
"""
import json
import subprocess
import sys

TYPE_7 = '{"op":"type","control":"Edit1","text":"7"}'
CLICK = '{"op":"click","control":"Button1"}'
TYPED_7 = {"boxes": [], "texts": {"Edit1": "7"}}
# The capacitance field is not tested for emptiness: its text fails to convert.
CLICKED = {"boxes": [{"box": "error", "text": "'' is not a valid floating point value."}], "texts": {}}

# name, standard input, the answers expected
CASES = [
    ("blanks between events", f"{TYPE_7}\n \n{CLICK}\n", [TYPED_7, CLICKED]),
    ("tabs", f"\t\n{TYPE_7}\n\t \t\n", [TYPED_7]),
    ("empty lines", f"\n\n{TYPE_7}\n\n", [TYPED_7]),
    ("blanks with CRLF", f" \r\n\t\r\n{TYPE_7}\r\n\r\n", [TYPED_7]),
    ("blanks as the last line, unended", f"{TYPE_7}\n  \t", [TYPED_7]),
    ("only blanks", " \n\t\n\r\n", []),
    # A field text with a NUL: typed whole, and named whole by the error.
    ("a NUL in a field text",
     '{"op":"type","control":"Edit1","text":"7\\u0000x"}\n' + CLICK + "\n",
     [{"boxes": [], "texts": {"Edit1": "7\0x"}},
      {"boxes": [{"box": "error", "text": "'7\0x' is not a valid floating point value."}], "texts": {}}]),
]


def main() -> int:
    command = sys.argv[1:]
    failed = 0
    for name, given, expected in CASES:
        run = subprocess.run(command, input=given.encode(), capture_output=True, check=True, timeout=60)
        answers = [json.loads(line) for line in run.stdout.decode().splitlines()]
        if answers != expected:
            failed += 1
            print(f"{name}: {given!r}\n  got      {answers}\n  expected {expected}")
    print(f"{len(CASES) - failed} of {len(CASES)} cases as expected")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
