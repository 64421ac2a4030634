#!/usr/bin/env bash
# The bash completion of platewise-decode offers its options, and "vin" or "model" as the
# first word that is not an option, and nothing for the codes.
#   completion_test.sh COMPLETION_SCRIPT
set -euo pipefail
# shellcheck source=/dev/null
source "$1"

failures=0
expect() {
    local wanted=$1
    shift
    COMP_WORDS=("$@")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMPREPLY=()
    _platewise_decode
    local got="${COMPREPLY[*]:-}"
    if [ "$got" != "$wanted" ]; then
        echo "for '${COMP_WORDS[*]}': got '$got', wanted '$wanted'" >&2
        failures=$((failures + 1))
    fi
}

expect "vin model" platewise-decode ""
expect "model" platewise-decode --json m
expect "--json" platewise-decode --j
expect "--json --csv --help --version --" platewise-decode --
expect "" platewise-decode vin ""
expect "" platewise-decode JN1RZ24S0LX000001 ""
expect "" platewise-decode -- ""
expect "--csv" platewise-decode model --c
[ "$(complete -p platewise-decode)" = "complete -F _platewise_decode platewise-decode" ] ||
    { echo "platewise-decode has no completion" >&2; failures=$((failures + 1)); }

echo "$((8 + 1 - failures)) passed, $failures failed"
[ "$failures" -eq 0 ]
