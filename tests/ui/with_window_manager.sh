#!/usr/bin/env bash
# Runs a command on a virtual X display with openbox managing its windows:
# for what only a real window manager shows, such as the frame it puts around
# a window. Exits 77 (skipped) when Xvfb or openbox is not installed.
set -euo pipefail
for tool in xvfb-run openbox; do
  command -v "$tool" >/dev/null || { echo "with_window_manager: $tool is not installed" >&2; exit 77; }
done
# openbox runs its --startup command once it manages the screen; the command
# under test starts only then, so its windows are framed from the first.
exec xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  ready=$(mktemp -d)/ready
  openbox --startup "touch $ready" &
  wm=$!
  for _ in $(seq 100); do [ -e "$ready" ] && break; sleep 0.1; done
  [ -e "$ready" ] || { echo "with_window_manager: openbox did not start" >&2; exit 1; }
  status=0
  "$@" || status=$?
  kill "$wm"
  wait "$wm" 2>/dev/null || true
  exit "$status"' with_window_manager "$@"
