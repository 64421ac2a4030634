#!/usr/bin/env bash
# Lighthouse's scores of the served page, on a phone and on a desktop, against Debian's
# Chromium. Lighthouse is not among the page's locked test tools: npx fetches it from the npm
# registry into its own cache the first time.
#   web/tools/lighthouse.sh [site folder]    (default: build-web/site)
set -euo pipefail
cd "$(dirname "$0")/../.."
site=${1:-build-web/site}
out=$(mktemp -d)
python3 -m http.server --bind 127.0.0.1 -d "$site" 8765 >/dev/null 2>&1 &
server=$!
trap 'kill "$server"; rm -rf "$out"' EXIT
sleep 1
flags="--headless --no-sandbox --disable-gpu --no-first-run --disable-background-networking"
flags+=" --disable-component-update --disable-sync"
for form in mobile desktop; do
    preset=()
    if [ "$form" = desktop ]; then
        preset=(--preset=desktop)
    fi
    CHROME_PATH=${CHROME_PATH:-/usr/bin/chromium} npx --yes lighthouse@12 http://127.0.0.1:8765/ \
        "${preset[@]}" --only-categories=performance,accessibility,best-practices \
        --chrome-flags="$flags" --output=json --output-path="$out/$form.json" --quiet
    node -e '
        const report = require(process.argv[1]);
        const scores = Object.values(report.categories)
            .map((c) => `${c.title} ${Math.round(c.score * 100)}`).join(", ");
        console.log(`${process.argv[2]}: ${scores}`);' "$out/$form.json" "$form"
done
