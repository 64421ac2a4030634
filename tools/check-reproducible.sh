#!/usr/bin/env bash
# Checks that the Debian packages build reproducibly: two builds of the committed tree, from
# two differently named source folders at two different times, under a different umask,
# time zone and locale, must give bit-identical .deb files (the program's and its -dbgsym).
# On a difference, diffoscope explains it and the check fails.
#   tools/check-reproducible.sh [FIRST_BUILD]
# FIRST_BUILD is the output folder of an earlier tools/build-debian-package.sh run (for
# example build-deb from tools/check-package.sh) to compare against; without it, the first
# build is made here too. The builds here skip the tests (DEB_BUILD_OPTIONS=nocheck), which
# build nothing that goes into the packages.
set -euo pipefail
cd "$(dirname "$0")/.."

./tools/install-deps.sh diffoscope-minimal

work=build-reproducible
rm -rf "$work"
mkdir -p "$work"

first=${1:-}
if [ -z "$first" ]; then
    first="$work/first"
    echo "== first build, in $first"
    (umask 0022 && TZ=UTC LC_ALL=C.UTF-8 DEB_BUILD_OPTIONS=nocheck \
        ./tools/build-debian-package.sh "$first") >/dev/null
fi
second="$work/second/elsewhere"
echo "== second build, in $second, from folder platewise-second"
(umask 0002 && TZ=Pacific/Auckland LC_ALL=C DEB_BUILD_OPTIONS=nocheck \
    SOURCE_DIR_NAME=platewise-second ./tools/build-debian-package.sh "$second") >/dev/null

status=0
found=0
for deb in "$first"/*.deb; do
    name=$(basename "$deb")
    found=$((found + 1))
    if cmp -s "$deb" "$second/$name"; then
        echo "identical: $name ($(sha256sum <"$deb" | cut -c1-16))"
    else
        echo "DIFFERENT: $name" >&2
        diffoscope --text "$work/$name.diffoscope.txt" "$deb" "$second/$name" >/dev/null || true
        head -n 80 "$work/$name.diffoscope.txt" >&2
        echo "full report: $work/$name.diffoscope.txt" >&2
        status=1
    fi
done
if [ "$found" -lt 2 ]; then
    echo "expected the program's .deb and its -dbgsym .deb in $first, found $found" >&2
    exit 1
fi
if [ "$status" -eq 0 ]; then
    echo "reproducible: $found packages bit-identical"
fi
exit "$status"
