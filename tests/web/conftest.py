"""Each engine's share of the browser tests' time, after pytest's own summary
of failures: setup (the browser's start), calls and teardowns of its tests."""

import collections
import re

ENGINE = re.compile(r"\[(chromium|webkitgtk|firefox)\b")
seconds = collections.defaultdict(float)


def pytest_configure(config):
    # Selenium's own options for WebKitGTK carry a key it warns about itself.
    config.addinivalue_line("filterwarnings", "ignore:platform is not a w3c capability:DeprecationWarning")


def pytest_runtest_logreport(report):
    engine = ENGINE.search(report.nodeid)
    if engine:
        seconds[engine[1]] += report.duration


def pytest_terminal_summary(terminalreporter):
    for engine, total in seconds.items():
        terminalreporter.write_line(f"{engine}: {total:.0f} s")
