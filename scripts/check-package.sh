#!/usr/bin/env bash
# Builds the Debian package from a configured build tree and checks it:
# its file list, the desktop entry, the AppStream metainfo and lintian.
set -euo pipefail
build=${1:-build/ci}
cd "$(dirname "$0")/.."
root=$(pwd)

rm -f "$build"/sorbalem_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls "$build"/sorbalem_*.deb)
echo "package: $deb"

listing=$(dpkg-deb -c "$deb")
for path in ./usr/bin/sorbalem \
            ./usr/share/applications/sorbalem.desktop \
            ./usr/share/metainfo/sorbalem.metainfo.xml \
            ./usr/share/icons/hicolor/scalable/apps/sorbalem.svg \
            ./usr/share/doc/sorbalem/copyright \
            ./usr/share/doc/sorbalem/changelog.gz \
            ./usr/share/man/man1/sorbalem.1.gz; do
  grep -q " $path\$" <<<"$listing" || { echo "missing from the package: $path"; exit 1; }
done
dpkg-deb -f "$deb" Depends | grep -q 'libqt6widgets6' || { echo "Depends lacks the Qt libraries"; exit 1; }

desktop-file-validate packaging/sorbalem.desktop
appstreamcli validate --no-net packaging/sorbalem.metainfo.xml >/dev/null
# Run as root in CI; lintian only reads the package.
lintian --fail-on error --suppress-tags-from-file "$root/packaging/lintian-overrides.txt" "$deb"
echo "package checks passed"
