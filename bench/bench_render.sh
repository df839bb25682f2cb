#!/usr/bin/env bash
# Benchmark of loading and drawing surface worlds to pictures without a display.
#
#   bench/bench_render.sh [BUILD_DIR] [RUNS]
#
# Generates a 200 x 200 and a 500 x 500 surface world (an IndexedFaceSet of triangles over the
# grid points and an IndexedLineSet wire grid on the same coordinates, inside the usual world
# frame), then runs `plotvane-cli snapshot` RUNS times on each (default 7) and prints the median
# wall time, CPU time (all threads, user and system) and the peak memory of the whole process.
# On a busy machine the wall time grows while the CPU time stays. Build first, in Release:
#   cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release && cmake --build build --target plotvane-cli
set -euo pipefail

build=${1:-build}
runs=${2:-7}
cli="$build/cli/plotvane-cli"
if [ ! -x "$cli" ]; then
    echo "bench_render: $cli not found; build the plotvane-cli target first" >&2
    exit 1
fi
if [ ! -x /usr/bin/time ]; then
    echo "bench_render: /usr/bin/time (package time) is needed for the memory figure" >&2
    exit 1
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# generate N FILE: a surface of N x N points over a 10 x 10 floor, heights up to 5.
generate() {
    awk -v n="$1" 'BEGIN {
        ORS = "\r\n"
        w = 10; h = 5; d = 10
        print "#VRML V2.0 utf8"
        print "#BEGINSERIES"; print "#ENDSERIES"; print "#BEGINCOLORS"; print "#ENDCOLORS"
        print "#TITLE=Surface " n " x " n; print "#XHEADER="; print "#YHEADER="; print "#ZHEADER="
        print ""
        print "Group {"
        print "   children ["
        print "      Viewpoint {"
        printf "         position %.6g %.6g %.6g%s", 2.25 * w, 2.25 * d / 1.732, 2.25 * d, ORS
        print "         orientation -0.246283 0.959114 0.139443 1.06655"
        print "         description \"Top front right view\""
        print "      }"
        print "      Viewpoint {"
        printf "         position %.6g %.6g %.6g%s", 0.5 * w, 0.6 * h, 3 * d, ORS
        print "         description \"Front view\""
        print "      }"
        print "      Shape {"
        print "         appearance Appearance {"
        print "            material Material {"
        print "               diffuseColor 0.2 0.5 0.9"
        print "            }"
        print "         }"
        print "         geometry IndexedFaceSet {"
        print "            coord DEF SurfaceCoord Coordinate {"
        print "               point ["
        for (i = 0; i < n; ++i) {
            for (j = 0; j < n; ++j) {
                x = w * j / (n - 1); z = d * i / (n - 1)
                y = h * (0.5 + 0.25 * sin(x * 1.3) * cos(z * 0.9) + 0.2 * sin((x + z) * 0.4))
                printf "                  %.6g %.6g %.6g,%s", x, y, z, ORS
            }
        }
        print "               ]"
        print "            }"
        print "            coordIndex ["
        for (i = 0; i < n - 1; ++i) {
            for (j = 0; j < n - 1; ++j) {
                a = i * n + j; b = a + 1; c = a + n; e = c + 1
                printf "                  %d, %d, %d, -1, %d, %d, %d, -1,%s", a, c, b, b, c, e, ORS
            }
        }
        print "            ]"
        print "            solid FALSE"
        print "         }"
        print "      }"
        print "      Shape {"
        print "         appearance Appearance {"
        print "            material Material {"
        print "               diffuseColor 0 0 0"
        print "            }"
        print "         }"
        print "         geometry IndexedLineSet {"
        print "            coord USE SurfaceCoord"
        print "            coordIndex ["
        for (i = 0; i < n; ++i) {
            line = "                  "
            for (j = 0; j < n; ++j) line = line (i * n + j) ", "
            print line "-1,"
        }
        for (j = 0; j < n; ++j) {
            line = "                  "
            for (i = 0; i < n; ++i) line = line (i * n + j) ", "
            print line "-1,"
        }
        print "            ]"
        print "         }"
        print "      }"
        print "      Background {"
        print "         skyColor [1 1 1]"
        print "      }"
        print "   ]"
        print "}"
    }' > "$2"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

status=0
for size_and_target in "200 0.25" "500 1.5"; do
    set -- $size_and_target
    n=$1
    target=$2
    world="$work/surface-$n.wrl"
    generate "$n" "$world"
    : > "$work/times"
    : > "$work/memory"
    : > "$work/cpu"
    for ((run = 1; run <= runs; ++run)); do
        start=$(date +%s%N)
        /usr/bin/time -f "%M %U %S" -o "$work/usage" "$cli" snapshot "$world" -o "$work/surface-$n.png" --size 1024x768
        end=$(date +%s%N)
        echo "$(( (end - start) / 1000 ))" >> "$work/times"
        awk '{ print $1 }' "$work/usage" >> "$work/memory"
        awk '{ print ($2 + $3) * 1e6 }' "$work/usage" >> "$work/cpu"
    done
    seconds=$(median < "$work/times" | awk '{ printf "%.3f", $1 / 1e6 }')
    cpu=$(median < "$work/cpu" | awk '{ printf "%.2f", $1 / 1e6 }')
    peak=$(sort -n "$work/memory" | tail -1 | awk '{ printf "%.0f", $1 / 1024 }')
    verdict=ok
    if awk -v s="$seconds" -v t="$target" -v m="$peak" 'BEGIN { exit !(s > t || m > 300) }'; then
        verdict="OVER TARGET"
        status=1
    fi
    printf "render %dx%d surface (%s MB world): median %s s wall, %s s CPU over %d runs (target %s s), peak %s MB (target 300 MB): %s\n" \
        "$n" "$n" "$(du -m "$world" | cut -f1)" "$seconds" "$cpu" "$runs" "$target" "$peak" "$verdict"
done
exit $status
