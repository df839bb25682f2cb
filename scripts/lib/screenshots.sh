# shellcheck shell=bash
# What the scripts/*-screenshots.sh share, sourced by them: a private X server for each scale, the
# program on it, its windows found by their titles and photographed. Needs xvfb, xdotool, x11-apps
# and imagemagick.
#
#   shots_begin DIR                  at exit the program and the server end and DIR goes
#   shots_x_start WxH SCALE          a fresh X server of that size as DISPLAY, Qt drawing at SCALE
#   shots_app_start LOG COMMAND...   COMMAND on it, its output in LOG, its process in `app`
#   shots_stop                       ends the program and the server
#   shots_window_wait TITLE [WHAT]   prints the visible window of that title once it is there
#   shots_answer_first_start         answers the first-start choice with "None"
#   shots_window PNG WINDOW          that window alone; leaves its X, Y, WIDTH and HEIGHT set
#   shots_screen PNG [OPTIONS...]    the whole screen, through these convert options

shots_begin() {
    shots_dir=$1
    app="" xpid=""
    trap 'shots_stop; rm -rf "$shots_dir"' EXIT
}

shots_x_start() {
    # The server picks a free display and writes its number once it takes connections.
    local number=$shots_dir/.x-display
    rm -f "$number"
    Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp 3>"$number" >/dev/null 2>&1 &
    xpid=$!
    for _ in $(seq 300); do [ -s "$number" ] && break; sleep 0.1; done
    [ -s "$number" ] || { echo "Xvfb did not start" >&2; exit 1; }
    DISPLAY=":$(head -1 "$number")"
    export DISPLAY QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$2
}

shots_app_start() {
    shots_log=$1
    shift
    "$@" >"$shots_log" 2>&1 &
    app=$!
}

shots_stop() {
    local pid
    for pid in ${app:-} ${xpid:-}; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    app="" xpid=""
}

shots_window_wait() {
    local id=""
    for _ in $(seq 100); do
        id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1) && [ -n "$id" ] &&
            break
        sleep 0.1
    done
    if [ -z "$id" ]; then
        echo "${2:-the $1 window} did not appear" >&2
        [ -s "${shots_log:-}" ] && cat "$shots_log" >&2
        return 1
    fi
    echo "$id"
}

# Started without a file, the program asks what to do first once its splash has stood for two
# seconds; "None" is right of the first option and down. The main window comes after it.
shots_answer_first_start() {
    sleep 3.5
    xdotool key Right Down Return
    sleep 1.5
}

shots_window() {
    eval "$(xdotool getwindowgeometry --shell "$2")"
    shots_screen "$1" -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage
}

shots_screen() {
    local png=$1
    shift
    xwd -root -silent | convert xwd:- "$@" -strip "png:$png"
    echo "$png"
}
