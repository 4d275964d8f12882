"""The browser edition's figures: what a visitor downloads (gzip -9), the time
from navigation to an interactive page in headless Chromium (the window
built and taking input; a click waits for the module, whose ready time is
printed too), the time its first frame is out (drawn), and a calculate
click's round trip. Not a test: it prints numbers, and ends with the start
times as ratios to a one-line page's first paint in the same run.

    bash bench/web/measure.sh [runs]
"""

import gzip
import os
import statistics
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "tests", "web"))
SITE = os.environ["SORBALEM_WEB_SITE"] = sys.argv[1]
RUNS = int(sys.argv[2]) if len(sys.argv) > 2 else 10

import test_web  # noqa: E402  the same server and browser set-up as the tests


def sizes():
    groups = {"page": 0, "help": 0, "fonts": 0}
    files = {}
    for folder, _, names in os.walk(SITE):
        for name in names:
            path = os.path.join(folder, name)
            rel = os.path.relpath(path, SITE)
            with open(path, "rb") as f:
                packed = len(gzip.compress(f.read(), 9))
            files[rel] = packed
            group = "fonts" if rel.startswith("fonts/") else "help" if rel.startswith("help/") else "page"
            groups[group] += packed
    return groups, files


INTERACTIVE = "return performance.getEntriesByName('sorbalem-interactive')[0]?.startTime"
# The window's first frame: marked in a task after the next animation frame
# (the page does so), and never before the browser's own first paint.
DRAWN = """return new Promise((resolve) => {
  const mark = () => performance.getEntriesByName('sorbalem-drawn')[0];
  const paint = () => performance.getEntriesByName('first-contentful-paint')[0];
  const poll = () => (mark() && paint() ? resolve(Math.max(mark().startTime, paint().startTime)) : setTimeout(poll, 10));
  poll();
})"""

# Fields filled, then 1000 clicks of the calculate button, each followed by
# a message-channel turn (which ends the page's job queue, so the steps are
# applied); less the same number of bare turns. Timed in batches: the page's
# clock is coarse.
CLICKS = """
const done = arguments[arguments.length - 1];
const q = (n) => document.querySelector(`[data-control="${n}"]`);
for (const [n, v] of [['Edit1', '7'], ['Edit2', '100']]) { q(n).value = v; q(n).dispatchEvent(new Event('input')); }
const turn = () => new Promise((r) => { const c = new MessageChannel(); c.port1.onmessage = r; c.port2.postMessage(0); });
const N = 1000;
(async () => {
  await turn();
  let t = performance.now();
  for (let i = 0; i < N; ++i) await turn();
  const bare = (performance.now() - t) / N;
  t = performance.now();
  for (let i = 0; i < N; ++i) { q('Button1').click(); await turn(); }
  const click = (performance.now() - t) / N;
  done([click - bare, bare, q('Label6').textContent]);
})();
"""

# When the page's module began to run, and when the core was ready.
MARKS = "return ['sorbalem-start', 'sorbalem-core'].map((m) => performance.getEntriesByName(m)[0].startTime)"


def main():
    groups, files = sizes()
    print("transferred, gzip -9 (bytes):")
    for rel in sorted(files):
        print(f"  {files[rel]:8d}  {rel}")
    for group, total in groups.items():
        print(f"  {total:8d}  = {group}")

    # The baseline: a one-line page's first paint, in the same browser set-up,
    # each run right before the page's own, so a change in the machine's load
    # moves both.
    blank_dir = tempfile.mkdtemp(prefix="sorbalem-blank-")
    with open(os.path.join(blank_dir, "index.html"), "w") as f:
        f.write("<!doctype html><title>x</title><p>x</p>")
    blank_server = test_web.Server(blank_dir)
    server = test_web.Server(SITE)
    blank, cold, warm, start, core, warm_core, drawn, warm_drawn = [], [], [], [], [], [], [], []
    try:
        for _ in range(RUNS):
            browser = test_web.Chromium()
            try:
                browser.viewport(*test_web.WIDE)
                browser.get(blank_server.url)
                blank.append(browser.js(
                    "return performance.getEntriesByName('first-contentful-paint')[0]?.startTime"
                    " ?? performance.getEntriesByType('navigation')[0].loadEventEnd"))
            finally:
                browser.quit()
            browser = test_web.Chromium()  # a fresh profile: nothing cached
            try:
                browser.viewport(*test_web.WIDE)
                page = test_web.Page(browser, server.url)
                page.open()
                cold.append(browser.js(INTERACTIVE))
                drawn.append(browser.js(DRAWN))
                marks = browser.js(MARKS)
                start.append(marks[0])
                core.append(marks[1])
                browser.js_async("navigator.serviceWorker.ready.then(() => arguments[0]())")
                page.open()
                warm.append(browser.js(INTERACTIVE))
                warm_drawn.append(browser.js(DRAWN))
                warm_core.append(browser.js(MARKS)[1])
                if len(cold) == 1:
                    click, turn, label = browser.js_async(CLICKS)
            finally:
                browser.quit()
    finally:
        server.stop()
        blank_server.stop()

    print(f"baseline: a one-line page's first paint, median of {RUNS}: {statistics.median(blank):.0f} ms")
    print(f"navigation to interactive, median of {RUNS}: first visit {statistics.median(cold):.0f} ms, "
          f"again (service worker) {statistics.median(warm):.0f} ms")
    print(f"navigation to the window's first frame, median of {RUNS}: first visit {statistics.median(drawn):.0f} ms, "
          f"again (service worker) {statistics.median(warm_drawn):.0f} ms")
    print(f"  first visit: the page's module starts at {statistics.median(start):.0f} ms, "
          f"the core is ready at {statistics.median(core):.0f} ms; "
          f"module start to interactive {statistics.median(c - s for c, s in zip(cold, start)):.0f} ms")
    print(f"  the core ready (a click answered at once): first visit {statistics.median(core):.0f} ms, "
          f"again {statistics.median(warm_core):.0f} ms")
    print(f"calculate click to steps applied, mean of 1000: {click * 1000:.0f} µs "
          f"(a bare task turn, taken off: {turn * 1000:.0f} µs); last result: {label}")
    # Against the blank page of the same run, so the machine's load cancels out.
    print(f"RATIO web start first visit / blank page: {statistics.median(cold) / statistics.median(blank):.2f}")
    print(f"RATIO web start service worker / blank page: {statistics.median(warm) / statistics.median(blank):.2f}")
    print(f"ratio of the first frame, first visit / blank page: {statistics.median(drawn) / statistics.median(blank):.2f}; "
          f"service worker / blank page: {statistics.median(warm_drawn) / statistics.median(blank):.2f}")
    print(f"ratio of the core ready, first visit / blank page: {statistics.median(core) / statistics.median(blank):.2f}; "
          f"service worker / blank page: {statistics.median(warm_core) / statistics.median(blank):.2f}")


if __name__ == "__main__":
    main()
