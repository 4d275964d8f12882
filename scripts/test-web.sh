#!/usr/bin/env bash
# The browser edition's tests: builds it, and drives it in Chromium, WebKitGTK
# (under Xvfb) and Firefox ESR, each on its own localhost port
# (tests/web/test_web.py). Screenshots of every page, wide and narrow, in
# every engine, land in build/wasm/web-shots/. Ends with pytest's summary
# line; the exit status is non-zero when any test failed.
#   SORBALEM_WEB_ENGINES="chromium firefox" fewer engines; extra arguments go to pytest (-k WORD)
#   SORBALEM_WEB_BUILT=1 tests the site as last built, npm packages as installed
#   (scripts/mutate.py, which rebuilds only the staged site between runs)
set -euo pipefail
if [ "${SORBALEM_WEB_BUILT:-}" = 1 ]; then
  cd "$(dirname "$0")/.."
else
  source "$(dirname "$0")/web-build.sh"
  # Firefox is driven through puppeteer-core, pinned by tests/web/package-lock.json.
  command -v npm >/dev/null || scripts/setup-deps.sh scripts/packages-npm.txt
  (cd tests/web && npm ci --no-audit --no-fund --loglevel=error)
fi
export SORBALEM_WEB_SITE=$PWD/build/wasm/web SORBALEM_WEB_SHOTS=$PWD/build/wasm/web-shots
# Debian's interpreter: python3-selenium and python3-pytest are installed for it, not for others on PATH.
exec nice xvfb-run -a -s "-screen 0 1280x1024x24" /usr/bin/python3 -m pytest -p no:cacheprovider -q tests/web "$@"
