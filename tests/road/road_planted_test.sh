#!/usr/bin/env bash
# The road check on a planted project that reaches an internal error (its settings file forces a device
# that does not exist, a developer's switch the device selection stops on): the check must exit 1, name
# the fault with its variant's seed and keep the project where --keep says.
#   road_planted_test.sh <source folder> <build folder> <work folder>
set -uo pipefail
source_dir="$1"
build="$2"
work="$3"
rm -rf "$work"
mkdir -p "$work"
out="$work/output.txt"
bash "$source_dir/scripts/road-check.sh" --build "$build" --projects "$source_dir/tests/road/planted" \
    --no-generated --seed 5 --count 1 --keep "$work/keep" >"$out" 2>&1
status=$?
cat "$out"
fail() {
    echo "FAILED: $1"
    exit 1
}
[[ $status -eq 1 ]] || fail "the check exits 1 on a fault (it exited $status)"
grep -q '^FAULT seed 5 variant 0 (forced_internal_error, asis: as shipped): fit: internal: Internal Error: ' "$out" ||
    fail "the fault is printed with the variant's seed and the internal error's text"
grep -q 'road-check: seed 5, 1 variants of 1 projects, 1 faults' "$out" || fail "the summary counts the fault"
kept="$work/keep/5.0-forced_internal_error-asis"
[[ -f "$kept/project.json" ]] || fail "the faulting project is kept in $kept"
grep -q 'rerun: scripts/road-check.sh --seed 5 --only 0' "$kept/road-variant.txt" ||
    fail "the kept project says how to run its variant again"
echo "road.planted_fault: passed"
