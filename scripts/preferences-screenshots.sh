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
# shellcheck source=scripts/lib/screenshots.sh
source "$(dirname "$0")/lib/screenshots.sh"
root=$(cd "$(dirname "$0")/.." && pwd)
program=${1:-$root/build/app/plotvane}
out=$root/docs/screenshots
mkdir -p "$out" "$root/docs/manual/pictures"
pages=(folder data-handling general wizard-defaults advanced)

# A home and settings of their own: the user's preferences stay out, the folders read plainly.
home=$(mktemp -d /var/tmp/home.XXXX)
shots_begin "$home"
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
    shots_x_start "$(( 1100 * scale ))x$(( 800 * scale ))" "$scale"
    shots_app_start "$home/plotvane.log" "$program"
    shots_answer_first_start
    main=$(shots_window_wait Plotvane "the main window")
    # Without a window manager nothing gives the main window the keyboard but us.
    xdotool windowmove "$main" 0 0 mousemove 40 40 windowfocus "$main"
    sleep 1
    xdotool key ctrl+r
    window=$(shots_window_wait Preferences)
    sleep 1
    for page in "${pages[@]}"; do
        shots_window "$out/preferences-$page-$(( scale * 100 )).png" "$window"
        xdotool key ctrl+Tab
        sleep 0.7
    done
    # Back on the folder page: the folder picker of its first "Browse" button.
    xdotool mousemove $(( X + WIDTH - 60 * scale )) $(( Y + 56 * scale )) click 1
    picker=$(shots_window_wait "Select a folder" "the folder picker")
    sleep 1.5
    shots_window "$out/preferences-select-folder-$(( scale * 100 )).png" "$picker"
    shots_stop
done

for page in "${pages[@]}" select-folder; do
    cp "$out/preferences-$page-100.png" "$root/docs/manual/pictures/"
done
