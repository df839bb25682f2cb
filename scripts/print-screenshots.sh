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
build=${1:-build}
out=docs/screenshots
mkdir -p "$out" docs/manual/pictures
work=$(mktemp -d)
cleanup() {
    [ -n "${app:-}" ] && kill "$app" 2>/dev/null || true
    [ -n "${xpid:-}" ] && kill "$xpid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
export HOME="$work" XDG_CONFIG_HOME="$work/.config" SOURCE_DATE_EPOCH=1700000000
"$build/cli/plotvane-cli" render examples/column.vrd -o "$work/sales.wrl" >/dev/null

# start SCALE: the program on a fresh display with the chart open, its main window at the top
# left corner.
start() {
    scale=$1
    # The server picks a free display and writes its number once it is ready.
    rm -f "$work/display"
    Xvfb -displayfd 3 -screen 0 "$(( 1280 * scale ))x$(( 900 * scale ))x24" -nolisten tcp \
        3>"$work/display" >/dev/null 2>&1 & xpid=$!
    for _ in $(seq 300); do [ -s "$work/display" ] && break; sleep 0.1; done
    export DISPLAY=":$(head -1 "$work/display")" QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$scale
    "$build/app/plotvane" "$work/sales.wrl" >"$work/plotvane.log" 2>&1 & app=$!
    window=""
    for _ in $(seq 100); do
        window=$(xdotool search --onlyvisible --name '^Plotvane$' 2>/dev/null | head -1) &&
            [ -n "$window" ] && break
        sleep 0.1
    done
    [ -n "$window" ] || { echo "the main window did not appear" >&2; cat "$work/plotvane.log" >&2; exit 1; }
    sleep 2
    window=$(xdotool search --onlyvisible --name '^Plotvane$' | head -1)
    xdotool windowmove "$window" 0 0
    sleep 1
}
stop() {
    kill "$app" 2>/dev/null || true
    wait "$app" 2>/dev/null || true
    kill "$xpid" 2>/dev/null || true
    wait "$xpid" 2>/dev/null || true
    app="" xpid=""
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
    id=$(xdotool search --onlyvisible --name "^$2\$" | head -1)
    eval "$(xdotool getwindowgeometry --shell "$id")"
    xwd -root -silent | convert xwd:- -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage -strip "png:$1"
    echo "$1"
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
    stop
done
