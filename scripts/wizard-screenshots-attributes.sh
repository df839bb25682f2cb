#!/usr/bin/env bash
# Screenshots of the wizard's steps 7-11 for a Column chart (sales example) and a Surface chart
# (terrain example) at 100 % and 200 %, taken under Xvfb, into
# docs/screenshots/wizard-step-N-column-100.png and so on; the 100 % pictures also into
# docs/manual/pictures/ for the manual's step pages. Run from the repository root after
# building wizard-demo:  scripts/wizard-screenshots-attributes.sh [path/to/wizard-demo]
set -euo pipefail
demo=${1:-build/app/wizard/wizard-demo}
xshot=${XSHOT:-/work/shared/tools/xshot}
out=docs/screenshots
mkdir -p "$out" docs/manual/pictures
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export HOME="$scratch" XDG_CONFIG_HOME="$scratch/.config"
for chart in column:1 surface:4; do
    name=${chart%%:*}
    type=${chart##*:}
    for step in ${STEPS:-7 8 9 10 11}; do
        for scale in ${SCALES:-1 2}; do
            shot="$out/wizard-step-$step-$name-$((scale * 100)).png"
            "$xshot" --scale "$scale" --wait 4 "$scratch/screen.png" -- "$demo" "$step" examples \
                "$type" >/dev/null
            # The main window stands at the screen's top left corner without a frame.
            convert "$scratch/screen.png" -crop "$((760 * scale))x$((480 * scale))+0+0" +repage \
                -strip "$shot"
            echo "$shot"
        done
        # The manual shows the 100 % picture of each step.
        cp "$out/wizard-step-$step-$name-100.png" docs/manual/pictures/
    done
done
