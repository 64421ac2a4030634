#!/usr/bin/env bash
# Builds the Debian packages (tools/build-debian-package.sh: source, binary and -dbgsym,
# with the tests run during the build) and checks them as Debian does:
#   tools/check-package.sh              lintian and hardening-check
#   tools/check-package.sh --piuparts   the same, then piuparts (needs root and the network)
#
# - lintian --pedantic on the .changes, that is the source package, the binary package and
#   the -dbgsym package (info tags shown): any error or warning fails, except
#   initial-upload-closes-no-bugs, which every package not yet in Debian has.
# - hardening-check on the packaged programs: PIE, stack protector, FORTIFY, RELRO and
#   immediate binding must be there, and no RUNPATH. Its control-flow protection check is
#   left out: no program linked on Debian 12 passes it, since Debian 12's own start files
#   (Scrt1.o, crti.o) are built without that protection.
# - flatpak-builder --show-manifest reads the Flatpak manifest (building the Flatpak needs the
#   KDE runtime, which only the store's build service downloads).
# - piuparts installs, removes and purges the package in a clean Debian 12 chroot that
#   debootstrap makes from the machine's configured apt mirror (2.5 to 4 minutes measured).
#
# OUT_DIR (default: build-deb) receives the packages.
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

extra=(lintian devscripts flatpak-builder)
if [ "$piuparts" = yes ]; then
    extra+=(piuparts debootstrap)
fi
./tools/install-deps.sh "${extra[@]}"

out=${OUT_DIR:-build-deb}
./tools/build-debian-package.sh "$out"
changes=$(ls "$out"/platewise_*.changes)
deb=$(ls "$out"/platewise_*.deb)

echo "== lintian $changes"
lintian --pedantic --display-info --fail-on error,warning \
    --suppress-tags initial-upload-closes-no-bugs "$changes"
echo "lintian: no errors, no warnings"

echo "== hardening-check"
unpacked="$out/unpacked"
rm -rf "$unpacked"
dpkg-deb -x "$deb" "$unpacked"
hardening-check --nocfprotection "$unpacked/usr/bin/platewise"
# platewise-decode is built with the same flags, but none of its memcpy, memmove and read
# calls has a size known when compiling, so FORTIFY has nothing to replace there and
# hardening-check would count that as missing.
hardening-check --nocfprotection --nofortify "$unpacked/usr/bin/platewise-decode"
for program in "$unpacked"/usr/bin/*; do
    if readelf -d "$program" | grep -E -q 'RUNPATH|RPATH'; then
        echo "the packaged $(basename "$program") has a RUNPATH" >&2
        exit 1
    fi
done
echo "hardening: all checks passed"

echo "== flatpak-builder --show-manifest"
flatpak-builder --show-manifest packaging/flatpak/io.github.platewise.platewise.json >/dev/null
echo "flatpak-builder: manifest read"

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
