#!/usr/bin/env bash
# Screenshots of the splash and of the first-start choice at 100 % and 200 %, taken under Xvfb,
# into docs/screenshots as splash-100.png, splash-200.png, first-start-100.png and
# first-start-200.png; the 100 % pictures also go to docs/manual/pictures for the manual. Run from
# the repository root after building the program:  scripts/startup-screenshots.sh [path/to/plotvane]
# Needs xvfb, xdotool, x11-apps and imagemagick.
set -euo pipefail
program=${1:-build/app/plotvane}
out=docs/screenshots
mkdir -p "$out" docs/manual/pictures
scratch=$(mktemp -d)
cleanup() {
    [ -n "${app:-}" ] && kill "$app" 2>/dev/null || true
    [ -n "${xpid:-}" ] && kill "$xpid" 2>/dev/null || true
    rm -rf "$scratch"
}
trap cleanup EXIT
mkdir -m 700 "$scratch/runtime"
export HOME="$scratch" XDG_CONFIG_HOME="$scratch/.config" XDG_RUNTIME_DIR="$scratch/runtime"

# shot NAME SCALE: the splash window as it stands now, as NAME-(SCALE*100).png.
shot() {
    local window
    window=$(xdotool search --onlyvisible --name '^Plotvane$' | head -1)
    eval "$(xdotool getwindowgeometry --shell "$window")"
    xwd -root -silent | convert xwd:- -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage -strip \
        "png:$out/$1-$(($2 * 100)).png"
    echo "$out/$1-$(($2 * 100)).png"
}

for scale in 1 2; do
    display=":$((500 + RANDOM % 200))"
    Xvfb "$display" -screen 0 "$((1000 * scale))x$((700 * scale))x24" -nolisten tcp >/dev/null 2>&1 &
    xpid=$!
    export DISPLAY=$display QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$scale
    for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
    "$program" >"$scratch/plotvane.log" 2>&1 &
    app=$!
    sleep 1           # the splash, during its two seconds
    shot splash "$scale"
    sleep 2.5         # then the first-start choice
    shot first-start "$scale"
    kill "$app" "$xpid"
    wait "$app" "$xpid" 2>/dev/null || true
    app="" xpid=""
done
cp "$out/first-start-100.png" docs/manual/pictures/
