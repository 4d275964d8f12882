#!/usr/bin/env python3
"""Plants faults in a copy of the tree, one at a time, and runs the test suite on each.

    python3 scripts/mutate.py                    # every fault in scripts/mutants.txt
    python3 scripts/mutate.py --only pow-limit   # the faults whose names contain a word
    python3 scripts/mutate.py --list             # check the list applies, plant nothing
    python3 scripts/mutate.py --work build/mutate --only offline   # keep the copy and its builds for the next run

A fault is an exact text replacement inside one named function (or the
initializer of one named constant, for the tables), so the list keeps working
when code moves between files; in a file without functions (the page's
script, markup and style, the build's scripts) it is a text that occurs once
in the named file. A fault is caught when a test fails after planting it (a
fault that does not build is a mistake in the list); one marked
`unobservable:` is expected to survive and says why.

Two suites catch faults. `ctest`, for the core, the desktop program and the
tools: the copy is built once with the CI preset; each fault is then an
incremental rebuild plus a ctest run that stops at the first failure. `web`,
for every fault planted under web/: the copy's browser edition is built and
tested once as scripts/test-web.sh does; each fault then rebuilds the staged
site and runs the browser tests in Chromium alone (the other engines would
triple a fault's minute; --web-engines asks for them), stopping at the first
failure. A fault's `tests:` narrows its run to the tests that should catch it:
a ctest regular expression, or a pytest -k expression. Each suite is built
only when a chosen fault needs it. The copy's builds are its own, under its
build/; with --work naming the folder of an earlier run the copy is brought
up to date and its builds reused (and under /work the compiler cache hits).
The last line is a summary that scripts can read:

    mutants: N planted, C caught, S survived, U unobservable

Exit status: 0 when every fault that can be observed was caught, 1 when one
survived, 2 when the list itself is broken (a function or a text not found).
Not part of CI: a full run takes a few minutes per dozen faults, a minute or
so per browser fault.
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
SUITES = ("ctest", "web")
KEYS = {"function", "find", "replace", "file", "unobservable", "suite", "tests"}
# Left alone when the copy is brought up to date: its builds and packages.
KEPT_IN_COPY = ("build", "tests/web/node_modules")


@dataclasses.dataclass
class Mutant:
    name: str
    find: str
    replace: str
    function: str | None = None
    file: str | None = None
    unobservable: str | None = None
    suite: str | None = None  # None: web for a fault under web/, else ctest
    tests: str | None = None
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
        missing = {"find", "replace"} - fields.keys()
        if "function" not in fields and "file" not in fields:
            missing.add("function (or file)")
        if missing:
            raise ListError(f"{path}:{start}: [{name}] lacks {', '.join(sorted(missing))}")
        if fields.get("suite", "ctest") not in SUITES:
            raise ListError(f"{path}:{start}: [{name}] suite is one of {', '.join(SUITES)}")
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
        if not sep or name is None or key not in KEYS:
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
    if mutant.function is None:
        path = tree / mutant.file
        if not path.is_file():
            raise ListError(f"[{mutant.name}]: no file {mutant.file}")
        text = path.read_text(encoding="utf-8")
        count = text.count(mutant.find)
        if count != 1:
            raise ListError(f"[{mutant.name}]: {mutant.find!r} occurs {count} times in {mutant.file}; "
                            "it must occur once")
        return Site(path, text.find(mutant.find))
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


def suite_of(tree: Path, mutant: Mutant, site: Site) -> str:
    if mutant.suite:
        return mutant.suite
    return "web" if site.path.relative_to(tree).parts[0] == "web" else "ctest"


def run(command: list[str], cwd: Path, log: Path, env: dict[str, str] | None = None) -> bool:
    with log.open("a", encoding="utf-8") as out:
        out.write("\n$ " + " ".join(command) + "\n")
        out.flush()
        return subprocess.run(command, cwd=cwd, stdout=out, stderr=subprocess.STDOUT,
                              env={**os.environ, **(env or {})}).returncode == 0


def copy_tree(destination: Path) -> None:
    """The files git knows of, committed or not, as they are in the work tree.

    Into an earlier copy only what differs is written (with a new time, so
    its builds see it), and what git no longer knows of goes; its builds stay.
    """
    listed = subprocess.run(["git", "ls-files", "-z", "--cached", "--others", "--exclude-standard"],
                            cwd=ROOT, check=True, capture_output=True).stdout.decode().split("\0")
    names = {name for name in listed if name and (ROOT / name).is_file()}
    for name in sorted(names):
        source, target = ROOT / name, destination / name
        if target.is_file() and target.read_bytes() == source.read_bytes():
            continue
        target.parent.mkdir(parents=True, exist_ok=True)
        shutil.copyfile(source, target)
        shutil.copymode(source, target)
    if not destination.is_dir():
        return
    for folder, folders, files in os.walk(destination):
        relative = Path(folder).relative_to(destination)
        folders[:] = [f for f in folders if (relative / f).as_posix() not in KEPT_IN_COPY]
        for name in files:
            if (relative / name).as_posix() not in names:
                (Path(folder) / name).unlink()


class Suite:
    """How one suite builds the copy and runs its tests."""

    def __init__(self, kind: str, jobs: int, web_engines: str):
        self.kind = kind
        self.env: dict[str, str] = {}
        if kind == "ctest":
            self.build = ["cmake", "--build", "--preset", "ci", f"-j{jobs}"]
            self.test = ["ctest", "--preset", "ci", f"-j{jobs}", "--stop-on-failure", "--timeout", "300"]
            self.select = "-R"
            self.prepare = [["cmake", "--preset", "ci"], self.build]
            self.join = "|"
        else:
            self.env = {"SORBALEM_WEB_ENGINES": web_engines, "WEB_JOBS": str(jobs), "SORBALEM_WEB_BUILT": "0"}
            self.build = ["cmake", "--build", "--preset", "wasm", f"-j{jobs}", "--target", "web"]
            # set_up runs the whole script once (packages, build, tests); a fault
            # then rebuilds the site and runs only the tests.
            self.test = ["bash", "scripts/test-web.sh", "-x"]
            self.select = "-k"
            self.prepare = []
            self.join = " or "

    def tests(self, selection: str | None) -> list[str]:
        return self.test + ([self.select, selection] if selection else [])

    def union(self, selections: list[str | None]) -> str | None:
        """One selection running every test any of the faults asks for; none when one asks for all."""
        if not selections or None in selections:
            return None
        return self.join.join(f"({s})" for s in dict.fromkeys(selections))

    def set_up(self, tree: Path, log: Path, selections: list[str | None]) -> bool:
        """Builds the unchanged copy and runs, unchanged, the tests the faults will run."""
        if not all(run(c, tree, log, self.env) for c in self.prepare):
            return False
        # For the web, the whole of test-web.sh: packages, configuration, build, tests.
        return run(self.tests(self.union(selections)), tree, log, self.env)

    def rebuild(self, tree: Path, log: Path) -> bool:
        return run(self.build, tree, log, self.env)

    def check(self, tree: Path, log: Path, selection: str | None) -> tuple[bool, bool]:
        """(built, passed) with the fault planted."""
        if not self.rebuild(tree, log):
            return False, False
        env = {**self.env, "SORBALEM_WEB_BUILT": "1"} if self.kind == "web" else self.env
        return True, run(self.tests(selection), tree, log, env)


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--mutants", type=Path, default=DEFAULT_LIST, help="the list of faults")
    parser.add_argument("--only", action="append", default=[], help="faults whose names contain this word")
    parser.add_argument("--list", action="store_true", help="check that every fault applies, then stop")
    parser.add_argument("--work", type=Path, help="folder for the copy (default: a fresh temporary one)")
    parser.add_argument("--keep", action="store_true", help="keep the copy and its build afterwards")
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 2)
    parser.add_argument("--web-engines", default="chromium",
                        help="the engines the browser suite runs faults in (SORBALEM_WEB_ENGINES)")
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
    copy_tree(tree)
    suites: dict[str, str] = {}
    try:
        for mutant in mutants:
            suites[mutant.name] = suite_of(tree, mutant, locate(tree, mutant))
    except ListError as error:
        print(error, file=sys.stderr)
        return 2
    if args.list:
        counts = ", ".join(f"{sum(s == k for s in suites.values())} {k}" for k in SUITES)
        print(f"{len(mutants)} faults apply ({counts})")
        return 0

    env_note = f"(log: {log})"
    os.environ.setdefault("QT_QPA_PLATFORM", "offscreen")
    ready: dict[str, Suite] = {}

    def suite_for(kind: str) -> Suite | None:
        """The suite, its copy built and its tests passing unchanged the first time it is asked for."""
        if kind not in ready:
            suite = Suite(kind, args.jobs, args.web_engines)
            print(f"building and testing the unchanged copy in {tree} for {kind} {env_note}", flush=True)
            started = time.monotonic()
            if not suite.set_up(tree, log, [m.tests for m in mutants if suites[m.name] == kind]):
                return None
            print(f"  {time.monotonic() - started:.0f} s", flush=True)
            ready[kind] = suite
        return ready[kind]

    caught = survived = unobservable = broken = 0
    width = max((len(m.name) for m in mutants), default=0)
    for mutant in mutants:
        suite = suite_for(suites[mutant.name])
        if suite is None:
            print(f"the unchanged tree does not build or pass its {suites[mutant.name]} tests; "
                  "nothing more planted", file=sys.stderr)
            return 2
        site = locate(tree, mutant)
        original = site.path.read_text(encoding="utf-8")
        planted = original[:site.offset] + mutant.replace + original[site.offset + len(mutant.find):]
        started = time.monotonic()
        site.path.write_text(planted, encoding="utf-8")
        try:
            built, passed = suite.check(tree, log, mutant.tests)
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

    # Leave the copy's builds as they were before the last fault.
    for suite in ready.values():
        suite.rebuild(tree, log)
    if not args.keep and args.work is None:
        shutil.rmtree(work, ignore_errors=True)
    print(f"mutants: {len(mutants)} planted, {caught} caught, {survived} survived, {unobservable} unobservable")
    return 2 if broken else 1 if survived else 0


if __name__ == "__main__":
    sys.exit(main())
