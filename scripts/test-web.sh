#!/usr/bin/env bash
# The browser edition's tests: builds it, serves it on a free localhost port
# and drives it in Debian's headless Chromium. Screenshots of every page, wide
# and narrow, land in build/wasm/web-shots/. Ends with "N passed, N failed";
# the exit status is non-zero when any failed.
set -euo pipefail
source "$(dirname "$0")/web-build.sh"
# Debian's interpreter: python3-selenium is installed for it, not for others on PATH.
exec nice /usr/bin/python3 tests/web/test_web.py build/wasm/web build/wasm/web-shots
