#!/usr/bin/env bash
# Screenshots of the wizard's steps at 100 % and 200 %, taken under Xvfb, into docs/screenshots:
# steps 0-6 as wizard-step-N-100.png and -200.png (and step 0 of a chart begun from a definition
# file as wizard-step-0-open-*.png), steps 7-11 for a Column chart (sales example) and a Surface
# chart (terrain example) as wizard-step-N-column-100.png and so on; steps 1 and 4 once more with
# a weather station's export (a comment line, semicolons, decimal commas, an empty field and a
# column of text) as wizard-step-1-found-*.png and wizard-step-4-series-*.png. The 100 % pictures
# also go into docs/manual/pictures/ for the manual's step pages. Run from the repository root
# after building wizard-demo:  scripts/wizard-screenshots.sh [path/to/wizard-demo]
# STEPS and SCALES pick some of them, e.g. STEPS="7 8" SCALES=1.
set -euo pipefail
# shellcheck source=scripts/lib/screenshots.sh
source "$(dirname "$0")/lib/screenshots.sh"
demo=${1:-build/app/wizard/wizard-demo}
out=docs/screenshots
mkdir -p "$out" docs/manual/pictures
scratch=$(mktemp -d)
shots_begin "$scratch"
export HOME="$scratch" XDG_CONFIG_HOME="$scratch/.config"

# shoot STEP NAME WAIT [DEMO-ARGUMENTS...]: the step at each scale as wizard-step-NAME-*.png.
shoot() {
    local step=$1 name=$2 wait=$3
    shift 3
    for scale in ${SCALES:-1 2}; do
        shots_x_start 1600x1000 "$scale"
        shots_app_start "$scratch/wizard-demo.log" "$demo" "$step" examples "$@"
        sleep "$wait"
        # The main window stands at the screen's top left corner without a frame.
        shots_screen "$out/wizard-step-$name-$((scale * 100)).png" \
            -crop "$((760 * scale))x$((480 * scale))+0+0" +repage
        shots_stop
    done
    # The manual shows the 100 % picture of each step.
    cp "$out/wizard-step-$name-100.png" docs/manual/pictures/
}

printf '%s\r\n' "# Daily readings, station 18700 Oslo-Blindern" \
    "Date;Temp (C);Rain (mm);Wind (m/s);Quality" "2024-01-01;-4,3;0,0;3,1;ok" \
    "2024-01-02;-5,1;1,2;;ok" "2024-01-03;-2,0;4,6;5,2;checked" "2024-01-04;0,4;7,9;6,0;ok" \
    "2024-01-05;1,2;2,2;4,4;ok" >"$scratch/oslo-blindern.csv"

for step in ${STEPS:-0 0-open 1 1-found 2 3 4 4-series 5 6 7 8 9 10 11}; do
    case $step in
        7 | 8 | 9 | 10 | 11)
            shoot "$step" "$step-column" 4 1
            shoot "$step" "$step-surface" 4 4
            ;;
        1-found | 4-series) shoot "${step%%-*}" "$step" 3 1 "$scratch/oslo-blindern.csv" ;;
        *) shoot "$step" "$step" 3 ;;
    esac
done
