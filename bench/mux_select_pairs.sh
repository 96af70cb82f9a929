#!/bin/sh
# Paired runs of the bit-write kernel (bench_asmcc_mux_select): this tree's release build against the
# release build of an older commit, in turns, so that both see the same load.
#
#   bench/mux_select_pairs.sh [-c COMMIT] [-b BASE_BUILD] [-n NEW_BUILD] [-r RUNS] [-s "SIZES"] [-p CPU] [-k]
#
#   -c COMMIT      the older commit (default 57bee2d); built as a release in a git worktree of its own
#                  under a temporary folder, removed at the end unless -k is given
#   -b BASE_BUILD  a build folder of the older commit that already holds bin/bench_asmcc_mux_select;
#                  nothing is built then
#   -n NEW_BUILD   this tree's build folder (default build/release, built here if its benchmark is missing)
#   -r RUNS        pairs per size (default 5)
#   -s "SIZES"     atom counts (default "10000 100000 1000000")
#   -p CPU         pin both runs to this CPU (taskset)
#   -k             keep the temporary folder (worktree and build) and print its path
#
# Prints, per size, each pair's writes per second (older, this tree), their ratio (this tree / older) and
# the medians. Only the temporary folder and the build folders are written (the worktree's entry in the
# repository's worktree list comes and goes with it).
set -eu

commit=57bee2d
base_build=
root=$(cd "$(dirname "$0")/.." && pwd)
new_build=$root/build/release
runs=5
sizes="10000 100000 1000000"
cpu=
keep=0
while getopts c:b:n:r:s:p:k opt; do
    case $opt in
    c) commit=$OPTARG ;;
    b) base_build=$OPTARG ;;
    n) new_build=$OPTARG ;;
    r) runs=$OPTARG ;;
    s) sizes=$OPTARG ;;
    p) cpu=$OPTARG ;;
    k) keep=1 ;;
    *) sed -n '2,20p' "$0" >&2; exit 2 ;;
    esac
done
case $runs in '' | *[!0-9]* | 0) echo "mux_select_pairs: runs must be a positive number: $runs" >&2; exit 2 ;; esac

bench=bin/bench_asmcc_mux_select
tmp=$(mktemp -d "${TMPDIR:-/tmp}/mux_select_pairs.XXXXXX")
worktree=
cleanup() {
    if [ "$keep" = 1 ]; then
        echo "kept $tmp (remove with: git -C $root worktree remove --force $tmp/src; rm -rf $tmp)"
        return
    fi
    if [ -n "$worktree" ]; then git -C "$root" worktree remove --force "$worktree" >/dev/null 2>&1 || true; fi
    rm -rf "$tmp"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

release_build() { # <source folder> <build folder>
    cmake -S "$1" -B "$2" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZEN_SANITIZE=OFF \
        -DZEN_BUILD_TESTS=OFF -DZEN_BUILD_BENCH=ON >"$tmp/configure.log" 2>&1 ||
        { cat "$tmp/configure.log" >&2; echo "mux_select_pairs: configuring $1 failed" >&2; exit 1; }
    cmake --build "$2" -j 4 --target bench_asmcc_mux_select >"$tmp/build.log" 2>&1 ||
        { tail -40 "$tmp/build.log" >&2; echo "mux_select_pairs: building $1 failed" >&2; exit 1; }
}

if [ -z "$base_build" ]; then
    worktree=$tmp/src
    git -C "$root" worktree add --detach "$worktree" "$commit" >/dev/null 2>&1 ||
        { echo "mux_select_pairs: cannot check out $commit" >&2; exit 1; }
    base_build=$tmp/build
    echo "building $commit in $base_build"
    release_build "$worktree" "$base_build"
fi
[ -x "$base_build/$bench" ] || { echo "mux_select_pairs: no $bench in $base_build" >&2; exit 1; }
if [ ! -x "$new_build/$bench" ]; then
    echo "building this tree in $new_build"
    release_build "$root" "$new_build"
fi

pin=
if [ -n "$cpu" ]; then pin="taskset -c $cpu"; fi

# writes per second of one run: <build folder> <size>
figure() {
    $pin "$1/$bench" --benchmark_filter="/$2\$" --benchmark_min_time=0.5 --benchmark_format=json \
        >"$tmp/run.json" 2>"$tmp/run.err" ||
        { cat "$tmp/run.err" >&2; echo "mux_select_pairs: $1/$bench failed" >&2; exit 1; }
    python3 -c 'import json, sys
runs = [b for b in json.load(open(sys.argv[1]))["benchmarks"] if "writes_per_second" in b]
print("%.0f" % runs[0]["writes_per_second"])' "$tmp/run.json"
}

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

if [ -n "$worktree" ]; then echo "older: $base_build ($commit)"; else echo "older: $base_build"; fi
echo "this:  $new_build"
echo "load:  $(uptime)"
for size in $sizes; do
    : >"$tmp/old" && : >"$tmp/new" && : >"$tmp/ratio"
    for i in $(seq 1 "$runs"); do
        # turns: the older build first in odd pairs, second in even ones
        if [ $((i % 2)) = 1 ]; then
            old=$(figure "$base_build" "$size"); new=$(figure "$new_build" "$size")
        else
            new=$(figure "$new_build" "$size"); old=$(figure "$base_build" "$size")
        fi
        ratio=$(awk -v a="$new" -v b="$old" 'BEGIN { printf "%.3f", a / b }')
        echo "$old" >>"$tmp/old" && echo "$new" >>"$tmp/new" && echo "$ratio" >>"$tmp/ratio"
        awk -v s="$size" -v i="$i" -v a="$old" -v b="$new" -v r="$ratio" -v l="$(cut -d' ' -f1 /proc/loadavg)" \
            'BEGIN { printf "size %8d pair %d: older %6.1f M/s  this %6.1f M/s  ratio %s  (load %s)\n", s, i, a / 1e6, b / 1e6, r, l }'
    done
    awk -v s="$size" -v a="$(median <"$tmp/old")" -v b="$(median <"$tmp/new")" -v r="$(median <"$tmp/ratio")" \
        'BEGIN { printf "size %8d median: older %6.1f M/s  this %6.1f M/s  ratio %.3f\n", s, a / 1e6, b / 1e6, r }'
done
echo "load:  $(uptime)"
