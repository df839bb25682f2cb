#!/usr/bin/env bash
# Writes the example chart definitions again from their data files. Run from the repository
# root after a change to what the definitions record: examples/regenerate.sh [path/to/plotvane-cli]
set -euo pipefail
cli=${1:-build/cli/plotvane-cli}
export SOURCE_DATE_EPOCH=1700000000
# Keep the user's own preferences and recent files out of the examples.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export HOME="$scratch" XDG_CONFIG_HOME="$scratch/.config"
mkdir -p out

make_chart() {
    local name=$1
    shift
    "$cli" create "$@" -o "out/$name.wrl" --vrd "examples/$name.vrd" >/dev/null
}

make_chart area examples/rainfall.prn --breaks 8,16,24 --heading-rows 1-1 --type area \
    --option "Both Grids" --title "Monthly rainfall (mm)" --x-header Month --y-header mm \
    --width 15 --height 7.5
make_chart column examples/sales.csv --heading-rows 1-1 --type column \
    --title "Sales by region" --x-header Quarter --y-header "k EUR" --z-header Region --width 10
make_chart pie examples/sales.csv --heading-rows 1-1 --type pie --option "With Percent" \
    --rows --title "Sales by quarter"
make_chart ribbon examples/temperatures.txt --heading-rows 1-1 --type ribbon \
    --option "Both Grids" --title "Mean temperature" --y-header "deg C" --width 15 --font sans
make_chart surface examples/terrain.txt --heading-rows 1-1 --type surface \
    --option "Gradient Color" --title "Terrain" --width 10 --depth 10
make_chart scatter examples/temperatures.txt --heading-rows 1-1 --type scatter \
    --option "Vertical Grid" --title "Mean temperature" --width 15 --font typewriter
make_chart fogcity examples/stores.csv --heading-rows 1-1 --split --type "fog city" \
    --option "Fog 2nd Data" --title "Revenue under the margin"
make_chart lobsterbuoy examples/stores.csv --heading-rows 1-1 --split --type "lobster buoy" \
    --option "Water 2nd Data" --title "Revenue over the margin"
make_chart tankfarm examples/stores.csv --heading-rows 1-1 --split --type "tank farm" \
    --option "Height 2nd Data" --title "Revenue, tank heights by margin"
make_chart dualsurface examples/terrain.txt --heading-rows 1-1 --split --type "dual surface" \
    --option "Both Grids" --title "Two halves of the terrain"
