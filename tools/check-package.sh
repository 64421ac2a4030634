#!/usr/bin/env bash
# Makes the Debian package from a build tree and checks it as Debian does:
#   tools/check-package.sh              lintian and hardening-check
#   tools/check-package.sh --piuparts   the same, then piuparts (needs root and the network)
#
# - lintian (--pedantic, info tags shown): any error or warning fails.
# - hardening-check on the packaged program: PIE, stack protector, FORTIFY, RELRO and
#   immediate binding must be there, and no RUNPATH. Its control-flow protection check is
#   left out: no program linked on Debian 12 passes it, since Debian 12's own start files
#   (Scrt1.o, crti.o) are built without that protection.
# - piuparts installs, removes and purges the package in a clean Debian 12 chroot that
#   debootstrap makes from the machine's configured apt mirror (2.5 to 4 minutes measured).
#
# BUILD_DIR (default: build) is the build tree; it is configured and built when missing.
set -euo pipefail
cd "$(dirname "$0")/.."

piuparts=no
case "${1:-}" in
--piuparts) piuparts=yes ;;
"") ;;
*)
    echo "usage: $0 [--piuparts]" >&2
    exit 2
    ;;
esac

extra=(lintian devscripts)
if [ "$piuparts" = yes ]; then
    extra+=(piuparts debootstrap)
fi
./tools/install-deps.sh "${extra[@]}"

build_dir=${BUILD_DIR:-build}
jobs=${JOBS:-$(nproc 2>/dev/null || echo 2)}
if [ ! -f "$build_dir/CMakeCache.txt" ]; then
    cmake -S . -B "$build_dir"
fi
cmake --build "$build_dir" -j "$jobs" --target platewise platewise_documents

out="$build_dir/deb-check"
rm -rf "$out"
cpack -G DEB --config "$build_dir/CPackConfig.cmake" -B "$out" >/dev/null
deb=$(ls "$out"/platewise_*.deb)
echo "== $deb"

echo "== lintian"
lintian --pedantic --display-info --fail-on error,warning "$deb"
echo "lintian: no errors, no warnings"

echo "== hardening-check"
unpacked="$out/unpacked"
dpkg-deb -x "$deb" "$unpacked"
hardening-check --nocfprotection "$unpacked/usr/bin/platewise"
if readelf -d "$unpacked/usr/bin/platewise" | grep -E -q 'RUNPATH|RPATH'; then
    echo "the packaged program has a RUNPATH" >&2
    exit 1
fi
echo "hardening: all checks passed"

if [ "$piuparts" = yes ]; then
    echo "== piuparts"
    mirror=$(apt-get indextargets --format '$(REPO_URI)' 'Identifier: Packages' \
        'Codename: bookworm' 'Label: Debian' | head -n 1)
    mirror=${PIUPARTS_MIRROR:-${mirror:-http://deb.debian.org/debian/}}
    sudo=""
    if [ "$(id -u)" -ne 0 ]; then
        sudo="sudo"
    fi
    $sudo piuparts --distribution=bookworm --mirror="$mirror main" \
        --log-file="$out/piuparts.log" "$deb" >/dev/null ||
        {
            tail -n 40 "$out/piuparts.log" >&2
            exit 1
        }
    grep -E 'PASS|FAIL' "$out/piuparts.log"
fi
