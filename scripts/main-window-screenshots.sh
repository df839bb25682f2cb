#!/usr/bin/env bash
# Screenshots of the main window at its first start with three chart windows cascaded in it, at
# 100 % and 200 % on the same 1920 x 1080 screen (960 x 540 logical pixels at 200 %), taken under
# Xvfb into docs/screenshots as main-window-100.png and main-window-200.png (the whole screen, so
# that the window's place on it shows); the 100 % window alone becomes the README's
# main-window.png. The charts are opened as a user would: Ctrl+E, the path, Return.
#   scripts/main-window-screenshots.sh [BUILD_DIR]      (default build)
# Needs xvfb, xdotool, x11-apps and imagemagick.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
out=$root/docs/screenshots
mkdir -p "$out"
scratch=$(mktemp -d)
cleanup() {
    [ -n "${app:-}" ] && kill "$app" 2>/dev/null || true
    [ -n "${xpid:-}" ] && kill "$xpid" 2>/dev/null || true
    rm -rf "$scratch"
}
trap cleanup EXIT
mkdir -m 700 "$scratch/runtime"
export XDG_RUNTIME_DIR="$scratch/runtime" SOURCE_DATE_EPOCH=1700000000
for chart in column surface pie; do
    HOME="$scratch" XDG_CONFIG_HOME="$scratch/.config" \
        "$build/cli/plotvane-cli" render "$root/examples/$chart.vrd" -o "$scratch/$chart.wrl" >/dev/null
done

for scale in 1 2; do
    # A first start each time: settings of its own.
    rm -rf "$scratch/home" && mkdir -p "$scratch/home"
    export HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/home/.config"
    display=":$((500 + RANDOM % 200))"
    Xvfb "$display" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
    xpid=$!
    export DISPLAY=$display QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$scale
    for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
    "$build/app/plotvane" >"$scratch/plotvane.log" 2>&1 &
    app=$!
    # After the splash's two seconds it asks what to do first: "None" (right, then down), Enter.
    sleep 3.5
    xdotool key Right Down Return
    sleep 1.5
    window=$(xdotool search --onlyvisible --name '^Plotvane$' | head -1)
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
    picture=$out/main-window-$((scale * 100)).png
    xwd -root -silent | convert xwd:- -strip "png:$picture"
    echo "$picture"
    if [ "$scale" = 1 ]; then
        eval "$(xdotool getwindowgeometry --shell "$window")"
        xwd -root -silent | convert xwd:- -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage -strip \
            "png:$out/main-window.png"
        echo "$out/main-window.png"
    fi
    kill "$app" "$xpid"
    wait "$app" "$xpid" 2>/dev/null || true
    app="" xpid=""
done
