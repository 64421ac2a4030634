#!/usr/bin/env bash
# Authenticode-signs a Windows program file in place with osslsigncode, when a certificate is
# configured; otherwise leaves it unsigned and says so. CPack's build calls it for
# platewise.exe and platewise-decode.exe (sign_programs.cmake), and makensis for the
# uninstaller and the installer (!uninstfinalize and !finalize in NSIS.template.in).
#
#   sign.sh SETTINGS FILE            signs FILE
#   sign.sh SETTINGS --verify FILE   checks FILE's signature and integrity against the
#                                    certificate(s) in the PKCS#12 file
#
# The certificate is a PKCS#12 file and its password, from the environment variables
# PLATEWISE_SIGN_PKCS12 and PLATEWISE_SIGN_PASSWORD or else from the CMake cache variables of
# the same names, which the build writes into SETTINGS (readable by its owner only).
# PLATEWISE_SIGN_TIMESTAMP_URL (environment or cache), when set, names an RFC 3161 time-stamp
# server, so that the signature stays valid after the certificate expires.
set -euo pipefail

settings=$1
shift
env_pkcs12=${PLATEWISE_SIGN_PKCS12-}
env_password=${PLATEWISE_SIGN_PASSWORD-}
env_timestamp=${PLATEWISE_SIGN_TIMESTAMP_URL-}
PLATEWISE_SIGN_PKCS12="" PLATEWISE_SIGN_PASSWORD="" PLATEWISE_SIGN_TIMESTAMP_URL=""
PLATEWISE_SIGN_INFO_URL=""
# shellcheck source=/dev/null
[ ! -f "$settings" ] || . "$settings"
pkcs12=${env_pkcs12:-$PLATEWISE_SIGN_PKCS12}
password=${env_password:-$PLATEWISE_SIGN_PASSWORD}
timestamp=${env_timestamp:-$PLATEWISE_SIGN_TIMESTAMP_URL}
if [ -n "$env_pkcs12" ]; then
    password=$env_password
fi

if [ -z "$pkcs12" ]; then
    if [ "${1:-}" = --verify ]; then
        echo "sign.sh: no certificate configured, nothing to verify against" >&2
        exit 2
    fi
    echo "Note: $(basename "$1") is not signed: no certificate configured (PLATEWISE_SIGN_PKCS12)."
    exit 0
fi
[ -f "$pkcs12" ] || { echo "sign.sh: no PKCS#12 file $pkcs12" >&2; exit 1; }
command -v osslsigncode >/dev/null || { echo "sign.sh: osslsigncode is missing (apt-get install osslsigncode)" >&2; exit 1; }

if [ "${1:-}" = --verify ]; then
    file=$2
    certificates=$(mktemp)
    trap 'rm -f "$certificates"' EXIT
    printf '%s' "$password" | openssl pkcs12 -in "$pkcs12" -passin stdin -nokeys -out "$certificates"
    osslsigncode verify -in "$file" -CAfile "$certificates"
    exit
fi

file=$1
signed=$file.signed
options=(-pkcs12 "$pkcs12" -readpass - -h sha256 -n Platewise -i "$PLATEWISE_SIGN_INFO_URL")
if [ -n "$timestamp" ]; then
    options+=(-ts "$timestamp")
fi
rm -f "$signed"
printf '%s' "$password" | osslsigncode sign "${options[@]}" -in "$file" -out "$signed" >/dev/null
mv -f "$signed" "$file"
echo "Signed $(basename "$file") with $(basename "$pkcs12")${timestamp:+, time-stamped by $timestamp}"
