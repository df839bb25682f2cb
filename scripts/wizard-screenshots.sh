#!/usr/bin/env bash
# Screenshots of the wizard's steps 0-6 at 100 % and 200 %, taken under Xvfb, into
# docs/screenshots/wizard-step-N-100.png and -200.png (and step 0 of a chart begun from a
# definition file as wizard-step-0-open-*.png); the 100 % pictures also into docs/manual/pictures/
# for the manual's step pages. Run from the repository root after
# building wizard-demo:  scripts/wizard-screenshots.sh [path/to/wizard-demo]
set -euo pipefail
demo=${1:-build/app/wizard/wizard-demo}
xshot=${XSHOT:-/work/shared/tools/xshot}
out=docs/screenshots
mkdir -p "$out" docs/manual/pictures
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export HOME="$scratch" XDG_CONFIG_HOME="$scratch/.config"
for step in 0 0-open 1 2 3 4 5 6; do
    for scale in 1 2; do
        shot="$out/wizard-step-$step-$((scale * 100)).png"
        "$xshot" --scale "$scale" --wait 3 "$scratch/screen.png" -- "$demo" "$step" examples >/dev/null
        # The main window stands at the screen's top left corner without a frame.
        convert "$scratch/screen.png" -crop "$((760 * scale))x$((480 * scale))+0+0" +repage -strip \
            "$shot"
        echo "$shot"
    done
    # The manual shows the 100 % picture of each step.
    cp "$out/wizard-step-$step-100.png" docs/manual/pictures/
done
