#!/usr/bin/env python3
"""Plants faults in a copy of the tree, one at a time, and runs the test suite on each.

    python3 scripts/mutate.py                    # every fault in scripts/mutants.txt
    python3 scripts/mutate.py --only pow-limit   # the faults whose names contain a word
    python3 scripts/mutate.py --list             # check the list applies, plant nothing

A fault is an exact text replacement inside one named function (or the
initializer of one named constant, for the tables), so the list keeps working
when code moves between files. The copy is built once with the
CI preset; each fault is then an incremental rebuild plus a ctest run that
stops at the first failure. A fault is caught when a test fails after
planting it (a fault that does not build is a mistake in the list); one marked `unobservable:` is expected to survive and says
why. The last line is a summary that scripts can read:

    mutants: N planted, C caught, S survived, U unobservable

Exit status: 0 when every fault that can be observed was caught, 1 when one
survived, 2 when the list itself is broken (a function or a text not found).
Not part of CI: a full run takes a few minutes per dozen faults.
"""

from __future__ import annotations

import argparse
import dataclasses
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
DEFAULT_LIST = Path(__file__).resolve().parent / "mutants.txt"
# Where faults may be planted: the program's own code, never its tests.
SOURCE_DIRS = ("core", "ui", "tools", "web")
SOURCE_SUFFIXES = {".cpp", ".h", ".cc", ".hpp"}


@dataclasses.dataclass
class Mutant:
    name: str
    function: str
    find: str
    replace: str
    file: str | None = None
    unobservable: str | None = None
    line: int = 0


class ListError(Exception):
    pass


def unescape(value: str) -> str:
    return value.replace("\\n", "\n").replace("\\t", "\t")


def read_list(path: Path) -> list[Mutant]:
    """Blocks of `key: value` lines, each opened by a `[name]` line; `#` starts a comment line."""
    mutants: list[Mutant] = []
    fields: dict[str, str] = {}
    name, start = None, 0

    def close() -> None:
        if name is None:
            return
        missing = {"function", "find", "replace"} - fields.keys()
        if missing:
            raise ListError(f"{path}:{start}: [{name}] lacks {', '.join(sorted(missing))}")
        mutants.append(Mutant(name=name, line=start, **fields))

    for number, raw in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        if not raw.strip() or raw.lstrip().startswith("#"):
            continue
        if raw.startswith("[") and raw.rstrip().endswith("]"):
            close()
            name, start, fields = raw.strip()[1:-1], number, {}
            continue
        key, sep, value = raw.partition(":")
        key = key.strip()
        if not sep or name is None or key not in {"function", "find", "replace", "file", "unobservable"}:
            raise ListError(f"{path}:{number}: not a `key: value` line of a fault: {raw!r}")
        # One blank after the colon belongs to the syntax; the rest is the text.
        fields[key] = unescape(value[1:] if value.startswith(" ") else value)
    close()
    names = [m.name for m in mutants]
    duplicates = {n for n in names if names.count(n) > 1}
    if duplicates:
        raise ListError(f"{path}: names used twice: {', '.join(sorted(duplicates))}")
    return mutants


def source_files(tree: Path) -> list[Path]:
    files = []
    for folder in SOURCE_DIRS:
        base = tree / folder
        if base.is_dir():
            files += [p for p in sorted(base.rglob("*")) if p.suffix in SOURCE_SUFFIXES and p.is_file()]
    return files


def matching_close(text: str, start: int, opening: str, closing: str) -> int:
    """Index just past the bracket that closes the one at `start`."""
    depth = 0
    for i in range(start, len(text)):
        if text[i] == opening:
            depth += 1
        elif text[i] == closing:
            depth -= 1
            if depth == 0:
                return i + 1
    return -1


def initializers(text: str, name: str) -> list[tuple[int, int]]:
    """(start, end) of the initializer of every constant called `name`: `name[] = {...};`, `name{...};`."""
    spans = []
    for match in re.finditer(r"(?<![\w:])" + re.escape(name) + r"\s*(?:\[\w*\])?\s*(=\s*)?(?=\{)|"
                             r"(?<![\w:])" + re.escape(name) + r"\s*(?:\[\w*\])?\s*=\s*", text):
        i, depth = match.end(), 0
        while i < len(text):
            ch = text[i]
            if ch == '"':  # skip a string literal, escapes included
                i += 1
                while i < len(text) and text[i] != '"':
                    i += 2 if text[i] == "\\" else 1
            elif ch in "({[":
                depth += 1
            elif ch in ")}]":
                depth -= 1
            elif ch == ";" and depth == 0:
                break
            i += 1
        spans.append((match.end(), i))
    return spans


def function_bodies(text: str, function: str) -> list[tuple[int, int]]:
    """(start, end) of the body of every definition of `function` in `text`.

    `function` may be qualified (`InductancePage::Button1Click`); a plain name
    also matches its qualified definitions.
    """
    pattern = re.compile(r"(?<![\w.>])(?:\w+::)*" + re.escape(function) + r"\s*\(")
    bodies = []
    for match in pattern.finditer(text):
        if not match.group(0).rstrip("( \t\n").endswith(function):
            continue
        after_params = matching_close(text, match.end() - 1, "(", ")")
        if after_params < 0:
            continue
        # Between the parameters and the body only qualifiers may stand, or a
        # constructor's member initialisers.
        tail = re.match(r"(?:[\s\w:&<>,*-]*?(?:->\s*[\w:<>, *&]+)?|\s*:(?!:)[^;{}]*)\s*\{", text[after_params:])
        if not tail or ";" in tail.group(0) or "=" in tail.group(0):
            continue
        body_start = after_params + tail.end() - 1
        body_end = matching_close(text, body_start, "{", "}")
        if body_end > 0:
            bodies.append((body_start, body_end))
    return bodies


@dataclasses.dataclass
class Site:
    path: Path
    offset: int  # where `find` starts in the file


def locate(tree: Path, mutant: Mutant) -> Site:
    files = [tree / mutant.file] if mutant.file else source_files(tree)
    definitions = []
    for path in files:
        text = path.read_text(encoding="utf-8")
        spans = function_bodies(text, mutant.function) or initializers(text, mutant.function)
        for start, end in spans:
            definitions.append((path, text, start, end))
    if not definitions:
        raise ListError(f"[{mutant.name}]: no function or constant {mutant.function}")
    sites = []
    for path, text, start, end in definitions:
        body = text[start:end]
        at = body.find(mutant.find)
        while at >= 0:
            sites.append(Site(path, start + at))
            at = body.find(mutant.find, at + 1)
    where = ", ".join(sorted({str(p.relative_to(tree)) for p, *_ in definitions}))
    if not sites:
        raise ListError(f"[{mutant.name}]: {mutant.find!r} not in {mutant.function} ({where})")
    if len(sites) > 1:
        raise ListError(f"[{mutant.name}]: {mutant.find!r} occurs {len(sites)} times in {mutant.function} ({where}); "
                        "lengthen it or name the file")
    return sites[0]


def run(command: list[str], cwd: Path, log: Path) -> bool:
    with log.open("a", encoding="utf-8") as out:
        out.write("\n$ " + " ".join(command) + "\n")
        out.flush()
        return subprocess.run(command, cwd=cwd, stdout=out, stderr=subprocess.STDOUT).returncode == 0


def copy_tree(destination: Path) -> None:
    """The files git knows of, committed or not, as they are in the work tree."""
    listed = subprocess.run(["git", "ls-files", "-z", "--cached", "--others", "--exclude-standard"],
                            cwd=ROOT, check=True, capture_output=True).stdout.decode().split("\0")
    for name in filter(None, listed):
        source = ROOT / name
        if source.is_file():
            target = destination / name
            target.parent.mkdir(parents=True, exist_ok=True)
            shutil.copy2(source, target)


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--mutants", type=Path, default=DEFAULT_LIST, help="the list of faults")
    parser.add_argument("--only", action="append", default=[], help="faults whose names contain this word")
    parser.add_argument("--list", action="store_true", help="check that every fault applies, then stop")
    parser.add_argument("--work", type=Path, help="folder for the copy (default: a fresh temporary one)")
    parser.add_argument("--keep", action="store_true", help="keep the copy and its build afterwards")
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 2)
    args = parser.parse_args()

    try:
        mutants = read_list(args.mutants)
    except ListError as error:
        print(error, file=sys.stderr)
        return 2
    if args.only:
        mutants = [m for m in mutants if any(word in m.name for word in args.only)]

    work = args.work or Path(tempfile.mkdtemp(prefix="sorbalem-mutate-"))
    tree = work / "tree"
    log = work / "mutate.log"
    if tree.exists():
        shutil.rmtree(tree)
    copy_tree(tree)
    try:
        for mutant in mutants:
            locate(tree, mutant)
    except ListError as error:
        print(error, file=sys.stderr)
        return 2
    if args.list:
        print(f"{len(mutants)} faults apply")
        return 0

    env_note = f"(log: {log})"
    os.environ.setdefault("QT_QPA_PLATFORM", "offscreen")
    build = ["cmake", "--build", "--preset", "ci", f"-j{args.jobs}"]
    test = ["ctest", "--preset", "ci", f"-j{args.jobs}", "--stop-on-failure", "--timeout", "300"]
    print(f"building the unchanged copy in {tree} {env_note}", flush=True)
    started = time.monotonic()
    if not (run(["cmake", "--preset", "ci"], tree, log) and run(build, tree, log) and run(test, tree, log)):
        print("the unchanged tree does not build or pass its tests; nothing planted", file=sys.stderr)
        return 2
    print(f"  {time.monotonic() - started:.0f} s", flush=True)

    caught = survived = unobservable = broken = 0
    width = max((len(m.name) for m in mutants), default=0)
    for mutant in mutants:
        site = locate(tree, mutant)
        original = site.path.read_text(encoding="utf-8")
        planted = original[:site.offset] + mutant.replace + original[site.offset + len(mutant.find):]
        started = time.monotonic()
        site.path.write_text(planted, encoding="utf-8")
        try:
            built = run(build, tree, log)
            passed = built and run(test, tree, log)
        finally:
            site.path.write_text(original, encoding="utf-8")
        seconds = time.monotonic() - started
        if not built:
            broken += 1
            verdict = "DOES NOT BUILD: mend the replacement"
        elif not passed:
            caught += 1
            verdict = "caught"
        elif mutant.unobservable:
            unobservable += 1
            verdict = "unobservable: " + mutant.unobservable
        else:
            survived += 1
            verdict = "SURVIVED"
        print(f"{mutant.name:<{width}}  {seconds:5.1f} s  {verdict}", flush=True)

    # Leave the copy's build as it was before the last fault.
    run(build, tree, log)
    if not args.keep and args.work is None:
        shutil.rmtree(work, ignore_errors=True)
    print(f"mutants: {len(mutants)} planted, {caught} caught, {survived} survived, {unobservable} unobservable")
    return 2 if broken else 1 if survived else 0


if __name__ == "__main__":
    sys.exit(main())
