#!/bin/sh
# The benchmarks that compare the two backends, run one after the other at one size (with the claims'
# history), headless (the lists also drawn by Qt, for their first page on the screen), and their side-by-side
# tables gathered: the main window's lists (first page and whole), compute and save, tagging, the transmittal
# look-ups and the eClaims file.
#   bench/side_by_side.sh [N=100000] [BUILD=build]
# Each program's whole output goes to $MEDICARE_BENCH_DIR/side-by-side-N/ (by default under the temporary
# folder). The first run at a size generates the data set and copies it onto the benchmarks' server
# (minutes at 100,000 admissions); later runs reuse both.
set -u
N=${1:-100000}
BUILD=${2:-build}
OUT=${MEDICARE_BENCH_DIR:-${TMPDIR:-/tmp}/medicare-bench}/side-by-side-$N
mkdir -p "$OUT"
export QT_QPA_PLATFORM=offscreen

run() {
    name=$1
    shift
    start=$(date +%s)
    "$BUILD/bench/$name" "$@" > "$OUT/$name.txt" 2> "$OUT/$name.err"
    echo "$name: exit $?, $(( $(date +%s) - start )) s" >&2
}

run bench_lists --sizes="$N" --history=with --desktops=headless,qt --backends=both --peak-sizes=
run bench_compute --sizes="$N" --desktops=headless --backends=both
run bench_tagging --size="$N" --desktops=headless --backends=both
MEDICARE_BENCH_SIZES="$N" run bench_transmittal --backends=both

for name in bench_lists bench_compute bench_tagging bench_transmittal; do
    echo "== $name"
    awk 'tolower($0) ~ /on both backends/ { shown = 1 } shown' "$OUT/$name.txt"
done
