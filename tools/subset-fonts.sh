#!/usr/bin/env bash
# Makes the program's embedded faces from Liberation Sans (resources/fonts/): subsets of the
# Regular and Bold faces that keep only the characters the windows show, the printable
# characters of ISO 8859-1 (every text of the program's own, and the Latin text typed most),
# with every glyph, metric, hint, kerning pair and layout feature of those characters as
# they are. Anything else typed is drawn by the system's fonts, as before.
#
# A modified font may not carry the reserved name "Liberation" (SIL Open Font License,
# section 3), so the subsets are named "Platewise Sans"; they stay under the same licence.
#
# Usage: tools/subset-fonts.sh    (run after changing a text of the program beyond ISO 8859-1)
# Needs: fonttools (Debian's package; installed on demand).
set -euo pipefail
cd "$(dirname "$0")/../resources/fonts"
../../tools/install-deps.sh fonttools

for weight in Regular Bold; do
    pyftsubset "LiberationSans-$weight.ttf" \
        --unicodes="U+0020-007E,U+00A0-00FF" \
        --layout-features='*' --glyph-names --notdef-outline --hinting --legacy-kern \
        --name-IDs='*' --name-languages='*' --name-legacy --no-prune-unicode-ranges \
        --drop-tables+=FFTM \
        --output-file="PlatewiseSans-$weight.ttf"
    /usr/bin/python3 - "PlatewiseSans-$weight.ttf" <<'PY'
import sys
from fontTools.ttLib import TTFont

path = sys.argv[1]
font = TTFont(path, recalcTimestamp=False)
# The font's own names; the copyright and trademark notices stay as they are.
names = {1, 3, 4, 6, 16, 17, 18, 21, 22}
for record in font["name"].names:
    if record.nameID not in names:
        continue
    text = record.toUnicode()
    renamed = text.replace("LiberationSans", "PlatewiseSans").replace("Liberation", "Platewise")
    if renamed != text:
        record.string = renamed
font.save(path, reorderTables=True)
PY
done
