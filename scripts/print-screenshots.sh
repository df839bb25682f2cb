#!/usr/bin/env bash
# Screenshots of the printing and picture commands at 100 % and 200 %, taken under Xvfb by driving
# the program through its File menu: the Page Setup dialog, the print preview and the Save
# Picture As dialog (docs/screenshots/page-setup-*.png, print-preview-*.png, save-picture-*.png),
# and a page printed to a PDF file, as a picture (docs/screenshots/printed-page.png). The printed
# page and the 100 % Save Picture As dialog also go into the manual's pictures. Run from the repository root after a build:
#   scripts/print-screenshots.sh [BUILD]        (default build)
# SCALES picks some of the scales, e.g. SCALES=1. Needs xvfb, xdotool, x11-apps, imagemagick and
# poppler-utils.
set -euo pipefail
# shellcheck source=scripts/lib/screenshots.sh
source "$(dirname "$0")/lib/screenshots.sh"
build=${1:-build}
out=docs/screenshots
mkdir -p "$out" docs/manual/pictures
work=$(mktemp -d)
shots_begin "$work"
export HOME="$work" XDG_CONFIG_HOME="$work/.config" SOURCE_DATE_EPOCH=1700000000
"$build/cli/plotvane-cli" render examples/column.vrd -o "$work/sales.wrl" >/dev/null

# start SCALE: the program on a fresh display with the chart open, its main window at the top
# left corner.
start() {
    scale=$1
    shots_x_start "$(( 1280 * scale ))x$(( 900 * scale ))" "$scale"
    shots_app_start "$work/plotvane.log" "$build/app/plotvane" "$work/sales.wrl"
    shots_window_wait Plotvane "the main window" >/dev/null
    # The first window of that title may be the splash.
    sleep 2
    window=$(shots_window_wait Plotvane "the main window")
    xdotool windowmove "$window" 0 0
    sleep 1
}
# file_menu KEY: File, then the entry with that access key.
file_menu() {
    xdotool mousemove $(( 20 * scale )) $(( 10 * scale )) click 1
    sleep 0.8
    xdotool key "$1"
    sleep 2.5
}
# shoot NAME TITLE: the window with that title, as NAME.
shoot() {
    local id
    id=$(shots_window_wait "$2")
    shots_window "$1" "$id"
}

for scale in ${SCALES:-1 2}; do
    start "$scale"
    percent=$(( scale * 100 ))
    file_menu u
    shoot "$out/page-setup-$percent.png" "Page Setup"
    xdotool key Escape
    sleep 1
    file_menu v
    shoot "$out/print-preview-$percent.png" "Print Preview"
    xdotool key Escape
    sleep 1
    file_menu i
    shoot "$out/save-picture-$percent.png" "Save Picture As"
    [ "$scale" = 1 ] && cp "$out/save-picture-100.png" docs/manual/pictures/
    xdotool key Escape
    sleep 1
    if [ "$scale" = 1 ]; then
        # Page Setup's proposal, a PDF file in the home folder, then Print.
        file_menu u
        xdotool key Return
        sleep 1
        file_menu p
        sleep 2
        pdftoppm -r 72 -png -singlefile "$work/print.pdf" "$work/printed-page"
        convert "$work/printed-page.png" -bordercolor '#999999' -border 1 -strip \
            "$out/printed-page.png"
        cp "$out/printed-page.png" docs/manual/pictures/
        echo "$out/printed-page.png"
    fi
    shots_stop
done
