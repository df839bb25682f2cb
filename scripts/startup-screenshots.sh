#!/usr/bin/env bash
# Screenshots of the splash and of the first-start choice at 100 % and 200 %, taken under Xvfb,
# into docs/screenshots as splash-100.png, splash-200.png, first-start-100.png and
# first-start-200.png; the 100 % pictures also go to docs/manual/pictures for the manual. Run from
# the repository root after building the program:  scripts/startup-screenshots.sh [path/to/plotvane]
# Needs xvfb, xdotool, x11-apps and imagemagick.
set -euo pipefail
# shellcheck source=scripts/lib/screenshots.sh
source "$(dirname "$0")/lib/screenshots.sh"
program=${1:-build/app/plotvane}
out=docs/screenshots
mkdir -p "$out" docs/manual/pictures
scratch=$(mktemp -d)
shots_begin "$scratch"
mkdir -m 700 "$scratch/runtime"
export HOME="$scratch" XDG_CONFIG_HOME="$scratch/.config" XDG_RUNTIME_DIR="$scratch/runtime"

# shot NAME SCALE: the splash window as it stands now, as NAME-(SCALE*100).png.
shot() {
    local window
    window=$(shots_window_wait Plotvane "the splash")
    shots_window "$out/$1-$(($2 * 100)).png" "$window"
}

for scale in 1 2; do
    shots_x_start "$((1000 * scale))x$((700 * scale))" "$scale"
    shots_app_start "$scratch/plotvane.log" "$program"
    sleep 1           # the splash, during its two seconds
    shot splash "$scale"
    sleep 2.5         # then the first-start choice
    shot first-start "$scale"
    shots_stop
done
cp "$out/first-start-100.png" docs/manual/pictures/
