#!/usr/bin/env bash
# The road check: well-formed variants of every project under examples/ and of zen_gen_project designs,
# each through the single-command fit, the assembler host and the block netlist (the staged flow for
# one in ten). A refusal in one line is fine; an internal error, a crash, a sanitizer report, a hang or
# a failure without a message is a fault: the check prints the variant's seed, keeps its project and
# exits 1.
#
#   scripts/road-check.sh [--quick] [--seed S] [--count N] [--keep DIR] [--build DIR] [--jobs J]
#                         [--only I] [--projects DIR] [--domains FILE] [--open-faults FILE]
#
# --quick        one variant of each project (under a minute); the default is every kind on every project
# --seed S       the seed of the variants (1); variant I of seed S is the same project on every run
# --count N      N variants, spread over the projects in turn
# --keep DIR     where faulting variants are kept (./road-check-faults)
# --build DIR    the build to check (build/release when it is built, else build/dev)
# --only I       runs variant I of the seed alone (to reproduce a fault)
# --projects DIR varies the projects of DIR instead of examples/
# --domains FILE the setting-domain listing whose values the "setting" variants try (by default the one
#                `zen_project_info --domains` of the build prints)
# --open-faults FILE  fault texts known and still open (step, outcome, text; tab-separated): counted
#                apart, they do not fail the run; any other fault does
#
# Exit status: 0 no fault, 1 a fault (or more), 2 a wrong command line or no build.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"

build=""
args=()
while [[ $# -gt 0 ]]; do
    case "$1" in
        --build)
            [[ $# -ge 2 ]] || { echo "road-check: --build needs a folder" >&2; exit 2; }
            build="$2"; shift 2 ;;
        -h|--help)
            sed -n '2,23p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
        *)
            args+=("$1"); shift ;;
    esac
done
if [[ -z "$build" ]]; then
    for candidate in "$root/build/release" "$root/build/dev"; do
        if [[ -x "$candidate/bin/zen_assemble" && -f "$candidate/lib/pkgIndex.tcl" ]]; then
            build="$candidate"
            break
        fi
    done
fi
if [[ -z "$build" || ! -x "$build/bin/zen_assemble" ]]; then
    echo "road-check: no build found; build the release or the dev preset first" >&2
    exit 2
fi

# A plain tclsh loading sanitized libraries needs the sanitizer runtime, and the C++ runtime with it.
if grep -q '^ZEN_SANITIZE:BOOL=ON' "$build/CMakeCache.txt" 2>/dev/null && [[ -z "${LD_PRELOAD:-}" ]]; then
    compiler="$(sed -n 's/^CMAKE_CXX_COMPILER:FILEPATH=//p' "$build/CMakeCache.txt")"
    export LD_PRELOAD="$("${compiler:-c++}" -print-file-name=libasan.so):$("${compiler:-c++}" -print-file-name=libstdc++.so)"
    export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}"
fi

exec python3 "$root/scripts/road_check.py" --build "$build" ${args[@]+"${args[@]}"}
