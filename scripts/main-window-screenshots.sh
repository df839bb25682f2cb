#!/usr/bin/env bash
# Screenshots of the main window at its first start with three chart windows cascaded in it, at
# 100 % and 200 % on the same 1920 x 1080 screen (960 x 540 logical pixels at 200 %), taken under
# Xvfb into docs/screenshots as main-window-100.png and main-window-200.png (the whole screen, so
# that the window's place on it shows); the 100 % window alone becomes the README's
# main-window.png. The charts are opened as a user would: Ctrl+E, the path, Return.
#   scripts/main-window-screenshots.sh [BUILD_DIR]      (default build)
# Needs xvfb, xdotool, x11-apps and imagemagick.
set -euo pipefail
# shellcheck source=scripts/lib/screenshots.sh
source "$(dirname "$0")/lib/screenshots.sh"
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
out=$root/docs/screenshots
mkdir -p "$out"
scratch=$(mktemp -d)
shots_begin "$scratch"
mkdir -m 700 "$scratch/runtime"
export XDG_RUNTIME_DIR="$scratch/runtime" SOURCE_DATE_EPOCH=1700000000
for chart in column surface pie; do
    HOME="$scratch" XDG_CONFIG_HOME="$scratch/.config" \
        "$build/cli/plotvane-cli" render "$root/examples/$chart.vrd" -o "$scratch/$chart.wrl" >/dev/null
done

for scale in 1 2; do
    # A first start each time: settings of its own.
    rm -rf "${scratch:?}/home" && mkdir -p "$scratch/home"
    export HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/home/.config"
    shots_x_start 1920x1080 "$scale"
    shots_app_start "$scratch/plotvane.log" "$build/app/plotvane"
    shots_answer_first_start
    window=$(shots_window_wait Plotvane "the main window")
    for chart in column surface pie; do
        # Without a window manager the keyboard goes where it is sent.
        xdotool windowfocus --sync "$window"
        xdotool key ctrl+e
        sleep 1.5
        xdotool type --delay 5 "$scratch/$chart.wrl"
        xdotool key Return
        sleep 3
    done
    xdotool mousemove 5 5
    sleep 1
    shots_screen "$out/main-window-$((scale * 100)).png"
    [ "$scale" = 1 ] && shots_window "$out/main-window.png" "$window"
    shots_stop
done
