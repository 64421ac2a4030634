#!/usr/bin/env bash
# Builds the Debian source package and the binary and -dbgsym packages from the committed
# tree (HEAD), as a distribution would from a release:
#   tools/build-debian-package.sh [OUT_DIR]     (default: build-deb)
# The upstream tarball platewise_VERSION.orig.tar.xz is HEAD without debian/, the source
# tree OUT_DIR/platewise-VERSION is that tarball with debian/ added, and
# `dpkg-buildpackage -us -uc` leaves the .dsc, .debian.tar.xz, .deb, -dbgsym .deb,
# .buildinfo and .changes in OUT_DIR. DEB_BUILD_OPTIONS (nocheck, parallel=N, ...) is passed
# on; without parallel=N the build uses JOBS (default: all cores) jobs.
# SOURCE_DIR_NAME names the unpacked source tree (default: platewise-VERSION), so that two
# builds can run from differently named folders.
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$(pwd)

out=${1:-build-deb}
./tools/install-deps.sh debhelper dpkg-dev fakeroot xz-utils

upstream=$(sed -n '1s/^platewise (\([^)-]*\)-[^)]*).*/\1/p' debian/changelog)
if [ -z "$upstream" ]; then
    echo "debian/changelog names no version of platewise" >&2
    exit 1
fi
source_dir="$out/${SOURCE_DIR_NAME:-platewise-$upstream}"
rm -rf "$out"
mkdir -p "$out"

# The upstream tarball: git archive stamps every file with the commit's time, and xz on
# one thread packs the same bytes every time.
git archive --format=tar --prefix="platewise-$upstream/" HEAD -- . ':(exclude)debian' |
    xz -T1 -6 >"$out/platewise_$upstream.orig.tar.xz"
mkdir -p "$source_dir"
tar -xf "$out/platewise_$upstream.orig.tar.xz" -C "$source_dir" --strip-components=1
git archive --format=tar HEAD debian | tar -xf - -C "$source_dir"

jobs=${JOBS:-$(nproc 2>/dev/null || echo 2)}
options=${DEB_BUILD_OPTIONS:-}
case " $options " in
*" parallel="*) ;;
*) options="${options:+$options }parallel=$jobs" ;;
esac
# nocheck also leaves out the Build-Depends marked <!nocheck>, through the build profile.
profiles=${DEB_BUILD_PROFILES:-}
case " $options " in
*" nocheck "*) profiles="${profiles:+$profiles }nocheck" ;;
esac
export DEB_BUILD_OPTIONS=$options DEB_BUILD_PROFILES=$profiles

# The Build-Depends that are missing, without their version constraints.
unmet=$(cd "$source_dir" && dpkg-checkbuilddeps 2>&1 |
    sed -n 's/^.*Unmet build dependencies: //p' | sed 's/([^)]*)//g; s/ *| *[^ ]*//g')
if [ -n "$unmet" ]; then
    read -r -a unmet <<<"$unmet"
    ./tools/install-deps.sh "${unmet[@]}"
fi

echo "== dpkg-buildpackage in $source_dir (DEB_BUILD_OPTIONS=$options" \
    "DEB_BUILD_PROFILES=$profiles)"
(cd "$source_dir" && dpkg-buildpackage -us -uc) \
    >"$out/build.log" 2>&1 || {
    tail -n 60 "$out/build.log" >&2
    echo "dpkg-buildpackage failed: $repo/$out/build.log" >&2
    exit 1
}
grep -E '^dpkg-(source|deb): ' "$out/build.log" || true
ls -1 "$out"/*.dsc "$out"/*.deb "$out"/*.changes
