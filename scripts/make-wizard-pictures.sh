#!/usr/bin/env bash
# Draws the pictures of the wizard's chart type and chart option steps with the program's own
# chart builders and picture code: every type and every option of it is made from the example
# data, written as a world and photographed. Run from the repository root after a change to
# what a chart looks like:  scripts/make-wizard-pictures.sh [path/to/plotvane-cli]
#
# The pictures are drawn at twice their size on the wizard (96 x 72), so that they stay sharp
# on screens at 200 %.
set -euo pipefail
cli=${1:-build/cli/plotvane-cli}
size=192x144
out=app/wizard/pictures
export SOURCE_DATE_EPOCH=1700000000
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# Keep the user's own preferences and recent files out of the pictures.
export HOME="$scratch" XDG_CONFIG_HOME="$scratch/.config"
mkdir -p "$out/types" "$out/options"

# type number | name as the tool knows it | data for the options that read one data set |
# data for the options that read the second data set as well (split into two halves)
types=(
    "0|area|examples/rainfall.prn --breaks 8,16,24 --heading-rows 1-1|"
    "1|column|examples/sales.csv --heading-rows 1-1|examples/stores.csv --heading-rows 1-1 --split"
    "2|pie|examples/sales.csv --heading-rows 1-1 --rows|examples/stores.csv --heading-rows 1-1 --split"
    "3|ribbon|examples/temperatures.txt --heading-rows 1-1|"
    "4|surface|examples/terrain.txt --heading-rows 1-1|examples/terrain.txt --heading-rows 1-1 --split"
    "5|scatter|examples/temperatures.txt --heading-rows 1-1|"
    "6|fog city|examples/stores.csv --heading-rows 1-1 --split|examples/stores.csv --heading-rows 1-1 --split"
    "7|lobster buoy|examples/stores.csv --heading-rows 1-1 --split|examples/stores.csv --heading-rows 1-1 --split"
    "8|tank farm|examples/stores.csv --heading-rows 1-1 --split|examples/stores.csv --heading-rows 1-1 --split"
    "9|dual surface||examples/terrain.txt --heading-rows 1-1 --split"
)

# The options of type $1 as `plotvane-cli types` lists them: one line each, "split" for those
# that read the second data set, "single" for the others.
options_of() {
    "$cli" types | awk -F'\t' -v t="$1" '$1 != "" { current = $1; next }
        current == t { print ($5 == "" ? "single" : "split") }'
}

# Drawn at twice the size, the chart cut free of the empty sky around it and fitted into the
# picture (ImageMagick).
picture() {  # world, png
    "$cli" snapshot "$1" -o "$scratch/large.png" --size 384x288 >/dev/null
    convert "$scratch/large.png" -trim +repage -resize 180x132 -background black -gravity center \
        -extent "$size" -strip "$2"
}

for entry in "${types[@]}"; do
    IFS='|' read -r number name single split <<<"$entry"
    index=-1
    for kind in $(options_of "$number"); do
        index=$((index + 1))
        data=$single
        [ "$kind" = split ] && data=$split
        world="$scratch/type-$number-option-$index.wrl"
        # shellcheck disable=SC2086
        "$cli" create $data --type "$name" --option "$index" --no-legend -o "$world" >/dev/null
        picture "$world" "$out/options/type-$number-option-$index.png"
        if [ "$index" = 0 ]; then
            cp "$out/options/type-$number-option-$index.png" "$out/types/type-$number.png"
        fi
    done
done
# The pictures at the top of the steps, 80 x 80: a data sheet for the file steps, a chart of the
# program's own for the chart steps.
mkdir -p "$out/steps"
sheet() {  # output, extra drawing
    convert -size 80x80 xc:none -fill white -stroke '#555555' -strokewidth 2 \
        -draw "polygon 14,4 52,4 66,18 66,76 14,76 14,4" \
        -fill '#dddddd' -draw "polygon 52,4 52,18 66,18" \
        -stroke '#7a7a7a' -strokewidth 2 \
        -draw "line 22,28 58,28" -draw "line 22,38 58,38" -draw "line 22,48 58,48" \
        -draw "line 22,58 58,58" -draw "line 22,68 46,68" "$@"
}
chart() {  # type picture, output, extra drawing
    local picture=$1 output=$2
    shift 2
    convert "$picture" -gravity center -crop 144x144+0+0 +repage -resize 80x80 "$@" "$output"
}
sheet -stroke '#1d7a1d' -strokewidth 7 -draw "line 60,50 60,76" -draw "line 47,63 73,63" \
    "$out/steps/new-chart.png"
convert "$out/types/type-1.png" -gravity center -crop 144x144+0+0 +repage -resize 44x44 \
    -bordercolor '#555555' -border 1 "$scratch/small.png"
sheet "$scratch/small.png" -gravity southeast -geometry +0+0 -composite "$out/steps/open-chart.png"
convert -size 80x80 xc:white -fill none -stroke '#555555' -strokewidth 2 \
    -draw "rectangle 4,8 75,71" -stroke '#9a9a9a' -strokewidth 1 \
    -draw "line 4,24 75,24" -draw "line 4,40 75,40" -draw "line 4,56 75,56" \
    -draw "line 26,8 26,71" -draw "line 50,8 50,71" -fill '#c8d8f0' -stroke none \
    -draw "rectangle 5,9 74,23" -draw "rectangle 5,9 25,70" "$out/steps/data.png"
chart "$out/types/type-1.png" "$out/steps/chart-type.png"
convert -size 80x80 xc:white -stroke '#555555' -strokewidth 1 \
    -fill '#d03030' -draw "rectangle 6,8 24,72" -fill '#30a030' -draw "rectangle 31,8 49,72" \
    -fill '#3050d0' -draw "rectangle 56,8 74,72" "$out/steps/attributes.png"
chart "$out/types/type-4.png" "$out/steps/preview.png"
chart "$out/types/type-1.png" "$out/steps/finished.png" -stroke '#2ec02e' -strokewidth 9 \
    -fill none -draw "polyline 14,44 32,62 68,18"
echo "Pictures written to $out"
