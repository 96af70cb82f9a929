#!/usr/bin/env bash
# Builds the release preset and runs the main job on the shipped sample project: the single-command
# fitter flow through tclsh, which writes the fitter report into examples/sample/output.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
cmake --preset release
cmake --build --preset release
./build/release/bin/zen_project_info examples/sample
tclsh scripts/fit_sample.tcl build/release/lib examples/sample
