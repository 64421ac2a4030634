#!/usr/bin/env bash
# Whole-process speed and memory of platewise-decode, as ratios measured in one run:
#   bench/platewise_decode_speed.sh [PROGRAM]      (default: build/cli/platewise-decode)
#
# - Speed (hyperfine): 1,000,000 VINs decoded to text, JSON and CSV, each against awk
#   cutting the same file into the same ten pieces and printing them (the awk command is
#   below). Output goes to /dev/null. Ratios of the mean times; text must be at most 1.0,
#   JSON at most 2.0.
# - Memory (/usr/bin/time -v): the peak resident set size for 1 GB of VINs, and for one
#   line of 1 GB, against one line of one VIN; each must be within 1 MB of it.
set -euo pipefail
cd "$(dirname "$0")/.."

program=$(realpath "${1:-build/cli/platewise-decode}")
for tool in hyperfine awk python3 /usr/bin/time; do
    command -v "$tool" >/dev/null || {
        echo "$tool is needed (apt-get install hyperfine time gawk python3)" >&2
        exit 1
    }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# 1,000,000 VINs of the Z32, the serial counting up and the coded positions varying.
awk 'BEGIN {
    srand(1); engines = "RC"; bodies = "467"; restraints = "SAH"; digits = "0123456789X"
    years = "LMNPRST"
    for (i = 0; i < 1000000; i++)
        printf "JN1%sZ2%s%s%s%sX%06d\n", substr(engines, 1 + int(rand() * 2), 1),
            substr(bodies, 1 + int(rand() * 3), 1), substr(restraints, 1 + int(rand() * 3), 1),
            substr(digits, 1 + int(rand() * 11), 1), substr(years, 1 + int(rand() * 7), 1), i
}' >"$work/vins.txt"

# The same ten pieces as the program cuts: 3, 1, 1, 1, 1, 1, 1, 1, 1 and 6 characters.
awk_cut='awk '\''{print substr($0,1,3), substr($0,4,1), substr($0,5,1), substr($0,6,1), substr($0,7,1), substr($0,8,1), substr($0,9,1), substr($0,10,1), substr($0,11,1), substr($0,12,6)}'\'''

hyperfine --warmup 1 --runs "${RUNS:-5}" --export-json "$work/times.json" \
    --command-name awk "$awk_cut $work/vins.txt" \
    --command-name text "$program < $work/vins.txt" \
    --command-name json "$program --json < $work/vins.txt" \
    --command-name csv "$program --csv < $work/vins.txt"

# The ratios of the mean times, by the clock and by the processor time used (user and
# system): on a machine shared with other work the second is the steadier.
python3 - "$work/times.json" <<'PYTHON'
import json, sys
results = {r["command"]: r for r in json.load(open(sys.argv[1]))["results"]}
def cpu(name):
    return results[name]["user"] + results[name]["system"]
for name in ("text", "json", "csv"):
    print(f"{name} / awk: {results[name]['mean'] / results['awk']['mean']:.2f} by the clock, "
          f"{cpu(name) / cpu('awk'):.2f} by processor time")
PYTHON

# Peak resident set size in kilobytes of the program reading what the command writes.
peak_rss() {
    "$@" | /usr/bin/time -f %M "$program" 2>"$work/rss" >/dev/null
    cat "$work/rss"
}
gigabyte=$((1 << 30))
one_line=$(peak_rss echo JN1RZ24S0LX000001)
many_vins=$(peak_rss bash -c "yes JN1RZ24S0LX000001 | head -c $gigabyte")
long_line=$(peak_rss bash -c "head -c $gigabyte /dev/zero | tr '\\0' J")
echo "peak RSS: one VIN ${one_line} KB, 1 GB of VINs ${many_vins} KB" \
    "($((many_vins - one_line)) KB more), one line of 1 GB ${long_line} KB" \
    "($((long_line - one_line)) KB more)"
if [ $((many_vins - one_line)) -gt 1024 ] || [ $((long_line - one_line)) -gt 1024 ]; then
    echo "memory grows with the input" >&2
    exit 1
fi
