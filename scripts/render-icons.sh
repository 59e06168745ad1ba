#!/bin/sh
# Renders the program's icon, drawn as SVG, to the PNG sizes kept beside it:
# the window takes its icon from these, and desktops without an SVG loader too.
# Run after changing the SVG; needs rsvg-convert (librsvg2-bin). The sizes are
# AW_ICON_SIZES in CMakeLists.txt, which installs them and builds them in.
set -eu
cd "$(dirname "$0")/.."
sizes=$(sed -n 's/^set(AW_ICON_SIZES \(.*\))$/\1/p' CMakeLists.txt)
[ -n "$sizes" ] || { echo "AW_ICON_SIZES not found in CMakeLists.txt" >&2; exit 1; }
cd data/icons/hicolor
for size in $sizes; do
    mkdir -p "${size}x${size}/apps"
    rsvg-convert -w "$size" -h "$size" scalable/apps/algebra-workbench.svg -o "${size}x${size}/apps/algebra-workbench.png"
done
