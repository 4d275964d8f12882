#!/usr/bin/env bash
# Installs the Debian packages the build needs; prints nothing when they are
# all there. Reads scripts/packages.txt and any further lists given as
# arguments: one package a line (name or name:arch), "#" starts a comment.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
lists=("$here/packages.txt" "$@")
for list in "${lists[@]}"; do
  [ -r "$list" ] || { echo "setup-deps: package list $list is missing" >&2; exit 1; }
done
mapfile -t wanted < <(sed -e 's/#.*//' -e 's/[[:space:]]//g' "${lists[@]}" | grep -v '^$')
missing=()
for p in "${wanted[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo_cmd=(); [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  # Wait for another apt (an unattended upgrade) rather than fail at once.
  apt=("${sudo_cmd[@]}" apt-get -o DPkg::Lock::Timeout=600)
  "${apt[@]}" update -qq
  DEBIAN_FRONTEND=noninteractive "${apt[@]}" install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
