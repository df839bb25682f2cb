#!/usr/bin/env bash
# Screenshots of the Preferences window's five pages at 100 % and 200 %, taken under Xvfb with
# the program driven by its keys (Ctrl+R, then Ctrl+Tab from page to page), into docs/screenshots
# as preferences-PAGE-100.png and -200.png, and the folder picker as preferences-select-folder-*.png.
# The 100 % pictures also go into
# docs/manual/pictures/ for the manual's Preferences page.
#
#   scripts/preferences-screenshots.sh [path/to/plotvane]     SCALES="1" picks some scales
#
# Needs a build (make build), xvfb, xdotool, x11-apps and imagemagick.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
program=${1:-$root/build/app/plotvane}
out=$root/docs/screenshots
mkdir -p "$out" "$root/docs/manual/pictures"
pages=(folder data-handling general wizard-defaults advanced)

# A home and settings of their own: the user's preferences stay out, the folders read plainly.
home=$(mktemp -d /var/tmp/home.XXXX)
cleanup() {
    [ -n "${app:-}" ] && kill "$app" 2>/dev/null || true
    [ -n "${xpid:-}" ] && kill "$xpid" 2>/dev/null || true
    rm -rf "$home"
}
trap cleanup EXIT
export HOME="$home" XDG_CONFIG_HOME="$home/.config"
mkdir -p "$home/Data" "$home/Charts" "$home/Plotvane" "$XDG_CONFIG_HOME/Plotvane"
cat >"$XDG_CONFIG_HOME/Plotvane/Plotvane.conf" <<EOF
[Options]
Default%20directory=$home/Data/
Save%20directory=$home/Charts/
Working%20directory=$home/Plotvane/
Chart%20output%20directory=$home/Charts/
EOF

for scale in ${SCALES:-1 2}; do
    display=":$(( 400 + RANDOM % 200 ))"
    Xvfb "$display" -screen 0 "$(( 1100 * scale ))x$(( 800 * scale ))x24" -nolisten tcp \
        >/dev/null 2>&1 & xpid=$!
    export DISPLAY=$display QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$scale
    for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

    "$program" >"$home/plotvane.log" 2>&1 & app=$!
    main=""
    for _ in $(seq 100); do
        main=$(xdotool search --onlyvisible --name '^Plotvane$' 2>/dev/null | head -1) &&
            [ -n "$main" ] && break
        sleep 0.1
    done
    [ -n "$main" ] || { echo "the main window did not appear" >&2; cat "$home/plotvane.log" >&2; exit 1; }
    # Without a window manager nothing gives the main window the keyboard but us.
    xdotool windowmove "$main" 0 0 mousemove 40 40 windowfocus "$main"
    sleep 1
    xdotool key ctrl+r
    window=""
    for _ in $(seq 50); do
        window=$(xdotool search --onlyvisible --name '^Preferences$' 2>/dev/null | head -1) &&
            [ -n "$window" ] && break
        sleep 0.1
    done
    [ -n "$window" ] || { echo "the Preferences window did not appear" >&2; exit 1; }
    sleep 1
    eval "$(xdotool getwindowgeometry --shell "$window")"
    for page in "${pages[@]}"; do
        shot="$out/preferences-$page-$(( scale * 100 )).png"
        xwd -root -silent | convert xwd:- -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage -strip "png:$shot"
        echo "$shot"
        xdotool key ctrl+Tab
        sleep 0.7
    done
    # Back on the folder page: the folder picker of its first "Browse" button.
    xdotool mousemove $(( X + WIDTH - 60 * scale )) $(( Y + 56 * scale )) click 1
    picker=""
    for _ in $(seq 50); do
        picker=$(xdotool search --onlyvisible --name '^Select a folder$' 2>/dev/null | head -1) &&
            [ -n "$picker" ] && break
        sleep 0.1
    done
    [ -n "$picker" ] || { echo "the folder picker did not appear" >&2; exit 1; }
    sleep 1.5
    eval "$(xdotool getwindowgeometry --shell "$picker")"
    shot="$out/preferences-select-folder-$(( scale * 100 )).png"
    xwd -root -silent | convert xwd:- -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage -strip "png:$shot"
    echo "$shot"
    kill "$app" 2>/dev/null || true
    kill "$xpid" 2>/dev/null || true
    wait 2>/dev/null || true
    app="" xpid=""
done

for page in "${pages[@]}" select-folder; do
    cp "$out/preferences-$page-100.png" "$root/docs/manual/pictures/"
done
